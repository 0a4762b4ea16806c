#include "platform/storage/file_slots.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>

#include "platform/runtime/number.hpp"

namespace ff {
namespace {

constexpr size_t kMaxSlotFile = 4096;

bool keyChar(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }

bool writeAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

FileSlotStore::FileSlotStore(std::string folder) : folder_(std::move(folder)) {}

bool FileSlotStore::validSlotName(std::string_view slot) {
  return slot.size() == 4 && slot.substr(0, 3) == "lvl" && slot[3] >= '1' && slot[3] <= '6';
}

std::string FileSlotStore::pathOf(std::string_view slot) const { return folder_ + "/" + std::string(slot) + ".slot"; }

std::map<std::string, double, std::less<>> FileSlotStore::parse(std::string_view content) {
  std::map<std::string, double, std::less<>> keys;
  if (content.size() > kMaxSlotFile) return keys;
  size_t at = 0;
  while (at < content.size()) {
    size_t end = content.find('\n', at);
    std::string_view line = content.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    at = end == std::string_view::npos ? content.size() : end + 1;
    size_t space = line.find(' ');
    if (space == 0 || space == std::string_view::npos || space > 16) continue;
    std::string_view key = line.substr(0, space);
    bool ok = true;
    for (char c : key) ok = ok && keyChar(c);
    if (!ok) continue;
    double value = readNumber(line.substr(space + 1));
    if (!std::isfinite(value) || line.substr(space + 1).find_first_not_of(" \t\r") == std::string_view::npos) continue;
    keys[std::string(key)] = value;
  }
  return keys;
}

std::string FileSlotStore::serialise(const std::map<std::string, double, std::less<>>& keys) {
  std::string out;
  for (const auto& [key, value] : keys) out += key + " " + formatNumber(value) + "\n";
  return out;
}

std::map<std::string, double, std::less<>>& FileSlotStore::load(std::string_view slot) {
  auto it = slots_.find(slot);
  if (it != slots_.end()) return it->second;
  auto& keys = slots_[std::string(slot)];
  if (!validSlotName(slot)) return keys;
  int fd = ::open(pathOf(slot).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return keys;
  std::string content;
  char buffer[1024];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      content.clear();  // unreadable: an empty slot, never a part of the file
      break;
    }
    if (n == 0) break;
    content.append(buffer, static_cast<size_t>(n));
    if (content.size() > kMaxSlotFile) break;
  }
  ::close(fd);
  keys = parse(content);
  return keys;
}

std::optional<double> FileSlotStore::read(std::string_view slot, std::string_view key) {
  auto& keys = load(slot);
  auto it = keys.find(key);
  if (it == keys.end()) return std::nullopt;
  return it->second;
}

void FileSlotStore::write(std::string_view slot, std::string_view key, double value) {
  if (!std::isfinite(value)) return;
  load(slot)[std::string(key)] = value;
}

bool FileSlotStore::flush(std::string_view slot) {
  if (!validSlotName(slot)) return false;
  auto step = [this](std::string_view name) { return !faultHook || faultHook(name); };
  std::string content = serialise(load(slot));
  std::string path = pathOf(slot);
  std::string temp = path + ".tmp";
  if (!step("open")) return false;
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = step("write") && writeAll(fd, content);
  ok = ok && step("sync") && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok || !step("rename") || ::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  // The new file is in place; syncing the folder makes the rename itself last.
  if (!step("dirsync")) return true;
  int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace ff
