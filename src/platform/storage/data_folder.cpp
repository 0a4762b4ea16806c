/*
 * Creates a folder path one level at a time, after checking what already stands there. An existing
 * folder is accepted at once, with its mode unchanged and below not looked at.
 */
#include "platform/storage/data_folder.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace ff {
namespace {

// Follows links, so a link to a folder counts as one.
bool isFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

bool makeDataFolder(const std::string& path, std::string& why, const std::string& below) {
  if (path.empty()) {
    why = "no folder named";
    return false;
  }
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return true;
    why = "it is not a folder";
    return false;
  }
  if (!below.empty() && !isFolder(below)) {
    why = below + (::stat(below.c_str(), &st) == 0 ? " is not a folder" : " is not there");
    return false;
  }
  // Each missing folder from the top down, below `below` only, made for its user alone: 0700
  // whatever the umask.
  for (size_t at = below.empty() ? 1 : below.size() + 1; at <= path.size(); ++at) {
    at = path.find('/', at);
    if (at == std::string::npos) at = path.size();
    std::string part = path.substr(0, at);
    // Skips doubled or trailing slashes: "/a/b//c" below "/a" tries "/a/b", passes over "/a/b/",
    // then makes "/a/b//c".
    if (part.empty() || part.back() == '/') continue;
    if (::mkdir(part.c_str(), 0700) == 0) {
      ::chmod(part.c_str(), 0700);
    } else if (errno != EEXIST) {
      why = part == path ? std::string(std::strerror(errno)) : part + ": " + std::strerror(errno);
      // Folders made before the failure stay.
      return false;
    } else if (!isFolder(part)) {
      why = part == path ? std::string("it is not a folder") : part + ": " + std::strerror(ENOTDIR);
      return false;
    }
  }
  if (!isFolder(path)) {
    why = "it is not a folder";
    return false;
  }
  return true;
}

}  // namespace ff
