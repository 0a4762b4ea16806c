/*
 * Opens a path as a descriptor, checks it, then wraps it in a FILE and an SDL_RWops, each owning
 * the one below.
 */
#include "platform/sdl/plain_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace ff::sdl {

SDL_RWops* openPlainFile(const std::string& path, std::string& why, bool& missing) {
  missing = false;
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    missing = errno == ENOENT || errno == ENOTDIR;
    why = missing ? "missing" : std::strerror(errno);
    return nullptr;
  }
  struct stat st {};
  // Asking the descriptor rather than the path checks the very file that was opened, even if the
  // path changes meanwhile.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = "not a regular file";
    ::close(fd);
    return nullptr;
  }
  FILE* f = ::fdopen(fd, "rb");
  if (!f) {
    why = std::strerror(errno);
    ::close(fd);
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromFP(f, SDL_TRUE);
  if (!rw) {
    why = SDL_GetError();
    std::fclose(f);
  }
  return rw;
}

}  // namespace ff::sdl
