#include "platform/sdl/png_file.hpp"

#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace ff::sdl {
namespace {

// The PNG in memory: room for the raw pixels and more, which no PNG of them outgrows.
bool encode(SDL_Surface* picture, std::vector<unsigned char>& png, std::string& why) {
  png.resize(size_t(picture->h) * size_t(picture->pitch) * 2 + 65536);
  SDL_RWops* out = SDL_RWFromMem(png.data(), int(png.size()));
  if (!out) {
    why = SDL_GetError();
    return false;
  }
  bool ok = IMG_SavePNG_RW(picture, out, 0) == 0;
  Sint64 size = SDL_RWtell(out);
  SDL_RWclose(out);
  if (!ok || size <= 0) {
    why = std::string("cannot encode the picture: ") + SDL_GetError();
    return false;
  }
  png.resize(size_t(size));
  return true;
}

bool writeAll(int fd, const std::vector<unsigned char>& data, std::string& why) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      why = n < 0 ? std::strerror(errno) : "nothing could be written";
      return false;
    }
    done += size_t(n);
  }
  return true;
}

}  // namespace

bool writePng(SDL_Surface* picture, const std::string& path, std::string& why) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    why = "not a regular file";
    return false;
  }
  std::vector<unsigned char> png;
  if (!encode(picture, png, why)) return false;
  // A fresh file beside the target (same folder, so the rename cannot cross devices), made here
  // and nowhere else: never a file or link that was there before.
  std::string temp;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    temp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  bool ok = writeAll(fd, png, why);
  if (::close(fd) != 0 && ok) {
    why = std::strerror(errno);
    ok = false;
  }
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    why = std::strerror(errno);
    ok = false;
  }
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

}  // namespace ff::sdl
