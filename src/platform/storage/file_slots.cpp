#include "platform/storage/file_slots.hpp"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/runtime/number.hpp"

namespace ff {
namespace {

// A slot file is a few bytes; of anything larger only this much is read.
constexpr size_t kMaxSlotFile = 4 << 20;
constexpr size_t kMaxKey = 16;
constexpr int kMaxKeptAside = 100;
constexpr int kMaxTemporaries = 100;
// A temporary file this old was left by a writer that died: no live store takes so long.
constexpr time_t kStaleTemporarySeconds = 10 * 60;

bool keyChar(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }

bool isKey(std::string_view word) {
  if (word.empty() || word.size() > kMaxKey) return false;
  for (char c : word)
    if (!keyChar(c)) return false;
  return true;
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// What stands at a path instead of a file, for the line that says so.
std::string notAFile(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a folder, not a file";
  if (S_ISFIFO(mode)) return "it is a FIFO, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
  if (S_ISSOCK(mode)) return "it is a socket, not a file";
  return "it is not a regular file";
}

std::string errorText(int error) { return std::strerror(error); }

bool writeAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = ENOSPC;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// base, then base.2, base.3, ...: the n-th name tried for a file kept aside or a temporary file.
std::string numbered(const std::string& base, int n) {
  std::string name = base;
  if (n > 1) {
    name += '.';
    name += std::to_string(n);
  }
  return name;
}

std::string baseName(const std::string& path) { return path.substr(path.rfind('/') + 1); }
std::string folderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// Holds the data folder's lock while it lives: the stores of every game on the folder take turns.
// Where the folder cannot be locked the store goes on unlocked, as it did alone.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder) : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ >= 0)
      while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
      }
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_;
};

// Removes a temporary file at path when it is old enough to have been left by a writer that
// died; a fresh one may be another writer's and is left alone.
void removeIfStale(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return;
  if (st.st_mtime + kStaleTemporarySeconds < std::time(nullptr)) ::unlink(path.c_str());
}

}  // namespace

FileSlotStore::FileSlotStore(std::string folder) : folder_(std::move(folder)) {}

bool FileSlotStore::validSlotName(std::string_view slot) {
  return slot.size() == 4 && slot.substr(0, 3) == "lvl" && slot[3] >= '1' && slot[3] <= '6';
}

std::string FileSlotStore::pathOf(std::string_view slot) const { return folder_ + "/" + std::string(slot) + ".slot"; }

std::string FileSlotStore::ownKey(std::string_view slot) {
  return validSlotName(slot) ? "l" + std::string(slot.substr(3)) : std::string();
}

std::optional<FileSlotStore::Keys> FileSlotStore::parse(std::string_view content, std::string_view ownKey) {
  Keys keys;
  if (content.substr(0, 3) == "\xEF\xBB\xBF") content.remove_prefix(3);
  bool blank = true;
  std::map<std::string, bool, std::less<>> unclear;  // other keys given with differing values
  size_t at = 0;
  while (at < content.size()) {
    size_t end = content.find('\n', at);
    std::string_view line =
        trimmed(content.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    at = end == std::string_view::npos ? content.size() : end + 1;
    if (line.empty()) continue;
    blank = false;
    size_t gap = line.find_first_of(" \t");
    std::string_view key = line.substr(0, gap);
    if (!isKey(key)) continue;  // a note or stray bytes, no key line
    bool own = !ownKey.empty() && key == ownKey;
    double value = gap == std::string_view::npos ? std::nan("") : readNumber(line.substr(gap));
    if (!std::isfinite(value)) {
      if (own) return std::nullopt;  // the slot's own score is not clear
      continue;                      // another line with no clear value: not the slot's business
    }
    auto [it, fresh] = keys.emplace(key, value);
    if (fresh || it->second == value) continue;
    if (own) return std::nullopt;
    unclear[std::string(key)] = true;
  }
  for (const auto& [key, _] : unclear) keys.erase(key);
  if (!blank && keys.empty()) return std::nullopt;
  return keys;
}

std::string FileSlotStore::serialise(const Keys& keys) {
  std::string out;
  for (const auto& [key, value] : keys) out += key + " " + formatNumber(value) + "\n";
  return out;
}

bool FileSlotStore::step(std::string_view name) const {
  if (!faultHook || faultHook(name)) return true;
  errno = EIO;
  return false;
}

void FileSlotStore::say(const std::string& line) const {
  std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, line.c_str());
  std::fflush(stderr);
}

FileSlotStore::Held FileSlotStore::readFile(std::string_view slot) {
  Held h;
  std::string path = pathOf(slot);
  auto unreadable = [&](std::string reason) {
    h.found = Found::Unreadable;
    h.reason = std::move(reason);
    return h;
  };
  // The path is looked at before it is opened: a FIFO or a device is never opened at all.
  struct stat st {};
  if (!step("read") || ::lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return h;  // no file yet: an empty slot
    return unreadable(errorText(errno));
  }
  // A link is read through; one that leads nowhere (a drive not mounted, say) is not an empty
  // slot: what it led to may come back.
  if (S_ISLNK(st.st_mode) && ::stat(path.c_str(), &st) != 0)
    return unreadable(errno == ENOENT ? "it is a link to something that is not there" : errorText(errno));
  if (!S_ISREG(st.st_mode)) return unreadable(notAFile(st.st_mode));
  // Should it change into something else meanwhile, opening does not wait on it either.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return unreadable(errno == ENOENT ? "it went away while it was read" : errorText(errno));
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    std::string why = S_ISREG(st.st_mode) ? errorText(errno) : notAFile(st.st_mode);
    ::close(fd);
    return unreadable(why);
  }
  std::string content;
  char buffer[4096];
  while (content.size() < kMaxSlotFile) {
    ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, kMaxSlotFile - content.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      std::string why = errorText(errno);
      ::close(fd);
      return unreadable(why);
    }
    if (n == 0) break;
    content.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  // Of a file cut at the limit, the line the cut went through is not read.
  bool cut = content.size() >= kMaxSlotFile;
  if (cut) content.erase(content.rfind('\n') + 1);
  std::optional<Keys> keys = parse(content, ownKey(slot));
  if (!keys || (cut && keys->empty())) {
    h.found = Found::Damaged;
    h.reason = "it holds no readable best score";
    return h;
  }
  h.found = Found::Read;
  h.keys = std::move(*keys);
  return h;
}

void FileSlotStore::note(std::string_view slot, Held& h) {
  if (h.found != Found::Unreadable && h.found != Found::Damaged) {
    h.saidOf.reset();
    return;
  }
  if (h.saidOf == h.found) return;
  h.saidOf = h.found;
  if (h.found == Found::Unreadable)
    say("cannot read " + pathOf(slot) + ": " + h.reason +
        " (the file is left as it is; a best score made there is kept for this run only)");
  else
    say("cannot read " + pathOf(slot) + ": " + h.reason + " (it is kept as " + baseName(pathOf(slot)) +
        ".bad when a new best score is stored there)");
}

FileSlotStore::Held& FileSlotStore::held(std::string_view slot) {
  auto it = slots_.find(slot);
  if (it != slots_.end()) return it->second;
  Held& h = slots_[std::string(slot)];
  if (!validSlotName(slot)) return h;
  h = readFile(slot);
  note(slot, h);
  return h;
}

std::optional<double> FileSlotStore::read(std::string_view slot, std::string_view key) {
  const Keys& keys = held(slot).keys;
  auto it = keys.find(key);
  if (it == keys.end()) return std::nullopt;
  return it->second;
}

void FileSlotStore::write(std::string_view slot, std::string_view key, double value) {
  if (!std::isfinite(value)) return;
  Held& h = held(slot);
  h.keys[std::string(key)] = value;
  h.unsaved = true;
}

bool FileSlotStore::refresh(std::string_view slot) {
  if (!validSlotName(slot)) return false;
  bool loaded = slots_.find(slot) != slots_.end();
  Held& h = held(slot);
  if (!loaded || (h.found != Found::Unreadable && !h.unsaved)) return h.found != Found::Unreadable;
  Held fresh = readFile(slot);
  if (fresh.found == Found::Unreadable) {
    h.found = Found::Unreadable;
    h.reason = fresh.reason;
    note(slot, h);
    return false;
  }
  fresh.saidOf = h.saidOf;
  h = std::move(fresh);
  note(slot, h);
  return true;
}

// Keeps a damaged slot file under the first free name of lvlN.slot.bad, lvlN.slot.bad.2, ...:
// linked, so that the slot's own name keeps it until the new file replaces it, or moved where
// the file system has no links (done then says so).
bool FileSlotStore::keepAside(const std::string& path, std::string& why, std::string& done) {
  if (!step("aside")) {
    why = "keeping it aside: " + errorText(errno);
    return false;
  }
  struct stat file {};
  if (::stat(path.c_str(), &file) != 0) {
    if (errno == ENOENT) return true;  // gone meanwhile: nothing left to keep
    why = "keeping it aside: " + errorText(errno);
    return false;
  }
  for (int n = 1; n <= kMaxKeptAside; ++n) {
    std::string aside = numbered(path + ".bad", n);
    struct stat there {};
    if (::stat(aside.c_str(), &there) == 0 && there.st_dev == file.st_dev && there.st_ino == file.st_ino)
      return true;  // kept by an earlier try whose write then failed
    if (::link(path.c_str(), aside.c_str()) == 0) {
      say("kept the unreadable " + path + " as " + aside);
      return true;
    }
    if (errno != EEXIST && ::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
      say("kept the unreadable " + path + " as " + aside);
      done = baseName(path) + " is now " + baseName(aside);
      return true;
    }
    if (errno == ENOENT) return true;  // gone meanwhile: nothing left to keep
    if (errno != EEXIST) {
      why = "keeping it aside as " + baseName(aside) + ": " + errorText(errno);
      return false;
    }
  }
  why = "keeping it aside: every name up to " + baseName(path) + ".bad." + std::to_string(kMaxKeptAside) + " is taken";
  return false;
}

std::string FileSlotStore::failedLine(std::string_view slot, const std::string& why, const std::string& done) const {
  std::string path = pathOf(slot);
  return "could not store " + path + ": " + why + " (" + (done.empty() ? baseName(path) + " is left as it was" : done) +
         "; the score is kept for this run and tried again at the next store and at quit)";
}

bool FileSlotStore::writeSlot(std::string_view slot, const Keys& keys, bool keepOldAside, std::string& why,
                              std::string& done) {
  std::string path = pathOf(slot);
  // A slot that is a link is stored through it: its target is replaced, in the target's folder.
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) {
      why = "following the link: " + errorText(errno);
      return false;
    }
    path = real;
    ::free(real);
  }
  if (keepOldAside && !keepAside(path, why, done)) return false;
  // A temporary file of its own: made new, never opened where something stands already (a link
  // planted there included). One left by a writer that died is removed once it is old.
  std::string temp;
  int fd = -1;
  for (int n = 1; n <= kMaxTemporaries && fd < 0; ++n) {
    temp = numbered(path + ".tmp", n);
    if (!step("open")) break;
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) break;
    removeIfStale(temp);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) break;
  }
  if (fd < 0) {
    why = "creating " + baseName(temp) + ": " + errorText(errno);
    return false;
  }
  std::string content = serialise(keys);
  if (!step("write") || !writeAll(fd, content))
    why = "writing " + baseName(temp) + ": " + errorText(errno);
  else if (!step("sync") || ::fsync(fd) != 0)
    why = "syncing " + baseName(temp) + ": " + errorText(errno);
  bool closeFailed = why.empty() && !step("close");
  int closeError = errno;
  if (::close(fd) != 0) {
    closeFailed = true;
    closeError = errno;
  }
  if (why.empty() && closeFailed) why = "closing " + baseName(temp) + ": " + errorText(closeError);
  if (why.empty() && (!step("rename") || ::rename(temp.c_str(), path.c_str()) != 0))
    why = "renaming " + baseName(temp) + " to " + baseName(path) + ": " + errorText(errno);
  if (!why.empty()) {
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT)
      done += (done.empty() ? baseName(path) + " is left as it was, " : ", ") + baseName(temp) +
              " is left behind (removing it: " + errorText(errno) + ")";
    return false;
  }
  // The new file is in place; syncing the folder makes the rename itself last.
  if (!step("dirsync")) return true;
  int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

bool FileSlotStore::flush(std::string_view slot) {
  if (!validSlotName(slot)) return false;
  Held& h = held(slot);
  if (h.found == Found::Unreadable) return false;  // never written over; said when it was found
  FolderLock lock(folder_);
  std::string why, done;
  if (!writeSlot(slot, h.keys, h.found == Found::Damaged, why, done)) {
    say(failedLine(slot, why, done));
    return false;
  }
  h.found = Found::Read;
  h.saidOf.reset();
  h.unsaved = false;
  h.pending.clear();
  return true;
}

FileSlotStore::Outcome FileSlotStore::storeBest(std::string_view slot, std::string_view key, double value) {
  if (!validSlotName(slot) || !std::isfinite(value)) return Outcome::Failed;
  Held& h = held(slot);
  auto pending = h.pending.find(key);
  double best = pending == h.pending.end() ? value : std::max(value, pending->second);
  // Read again under the lock: what another game stored meanwhile is weighed, and no other
  // store of ours comes between this reading and the replacing.
  FolderLock lock(folder_);
  Held now = readFile(slot);
  now.saidOf = h.saidOf;
  now.pending = h.pending;
  now.pending[std::string(key)] = best;
  if (now.found == Found::Unreadable) {
    // Never written over: the run keeps the best of what it saw and this score.
    now.keys = h.keys;
    now.keys[std::string(key)] = std::max(best, h.keys.count(key) ? h.keys.find(key)->second : best);
    h = std::move(now);
    note(slot, h);
    return Outcome::Unreadable;
  }
  auto stored = now.keys.find(key);
  if (now.found == Found::Read && stored != now.keys.end() && !(stored->second < best)) {
    now.pending.erase(std::string(key));
    h = std::move(now);
    note(slot, h);
    return Outcome::Kept;
  }
  h = std::move(now);
  note(slot, h);
  Keys keys = h.found == Found::Read ? h.keys : Keys{};
  keys[std::string(key)] = best;
  std::string why, done;
  bool written = writeSlot(slot, keys, h.found == Found::Damaged, why, done);
  h.keys = keys;
  if (!written) {
    say(failedLine(slot, why, done));
    return Outcome::Failed;
  }
  h.found = Found::Read;
  h.saidOf.reset();
  h.pending.erase(std::string(key));
  return Outcome::Stored;
}

std::optional<double> FileSlotStore::unsaved(std::string_view slot, std::string_view key) {
  auto it = slots_.find(slot);
  if (it == slots_.end()) return std::nullopt;
  auto value = it->second.pending.find(key);
  if (value == it->second.pending.end()) return std::nullopt;
  return value->second;
}

}  // namespace ff
