#include "platform/sdl/png_file.hpp"

#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ff::sdl {
namespace {

// A stream that the encoder writes into a file descriptor as it goes: the PNG is never held in
// memory whole. The first write error is kept, and every write after it fails.
struct FileSink {
  int fd = -1;
  int error = 0;  // errno of the first failed write; -1 when a write wrote nothing
};

size_t writeToSink(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  auto* sink = static_cast<FileSink*>(stream->hidden.unknown.data1);
  const auto* bytes = static_cast<const unsigned char*>(data);
  const size_t total = size * count;
  size_t done = 0;
  while (sink->error == 0 && done < total) {
    ssize_t n = ::write(sink->fd, bytes + done, total - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      sink->error = n < 0 ? errno : -1;
      break;
    }
    done += size_t(n);
  }
  return size ? done / size : 0;
}

// The encoder only ever writes forwards; it may ask where it is.
Sint64 seekInSink(SDL_RWops* stream, Sint64 offset, int whence) {
  auto* sink = static_cast<FileSink*>(stream->hidden.unknown.data1);
  if (whence != RW_SEEK_CUR || offset != 0) return SDL_SetError("the PNG stream only goes forwards");
  return ::lseek(sink->fd, 0, SEEK_CUR);
}

int closeSink(SDL_RWops* stream) {
  SDL_FreeRW(stream);  // the descriptor is closed by its owner
  return 0;
}

bool encodeInto(SDL_Surface* picture, int fd, std::string& why) {
  FileSink sink{fd, 0};
  SDL_RWops* stream = SDL_AllocRW();
  if (!stream) {
    why = SDL_GetError();
    return false;
  }
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->write = writeToSink;
  stream->seek = seekInSink;
  stream->close = closeSink;
  stream->hidden.unknown.data1 = &sink;
  const bool encoded = IMG_SavePNG_RW(picture, stream, 1) == 0;
  if (sink.error != 0) {
    why = sink.error > 0 ? std::strerror(sink.error) : "nothing could be written";
    return false;
  }
  if (!encoded) {
    why = std::string("cannot encode the picture: ") + SDL_GetError();
    return false;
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
  bool ok = encodeInto(picture, fd, why);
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
