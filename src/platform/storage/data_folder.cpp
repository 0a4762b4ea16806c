/*
 * Accepts a folder that is already there, otherwise creates it and looks again before returning
 * true.
 */
#include "platform/storage/data_folder.hpp"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

namespace ff {

bool makeDataFolder(const std::string& path, std::string& why) {
  if (path.empty()) {
    why = "no folder named";
    return false;
  }
  struct stat st {};
  // A link to a folder passes, since stat follows links; any stat failure goes on to creation.
  if (::stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return true;
    why = "it is not a folder";
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (ec) {
    why = ec.message();
    return false;
  }
  // Creation without an error is not taken as proof; st is filled afresh here.
  if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    why = "it is not a folder";
    return false;
  }
  return true;
}

}  // namespace ff
