/*
 * Plays the game's sounds through SDL_mixer, works out where sounds and best scores live, and
 * holds scores in memory when no folder can. A sound's name goes from prepare or play through the
 * name check to one of two caches, music or effects; the cache opens and decodes the file at first
 * use and keeps the result, a null included, until the destructor. The flag open_ gates this:
 * without a device, play, prepare and stopAll return before they touch the mixer. The order of the
 * sound folders is the order of the search.
 */
#include "platform/sdl/adapters.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/sdl/plain_file.hpp"
#include "platform/storage/data_folder.hpp"

namespace ff::sdl {

namespace {

// While it lives, what the process writes to stderr goes nowhere: the sound libraries (ALSA)
// print lines of their own about every device they try and cannot open.
class QuietStderr {
 public:
  QuietStderr() {
#ifdef __unix__
    // Text still buffered belongs to the real stderr, so it is flushed before the descriptor is
    // redirected; the destructor flushes again before it switches back.
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && nowhere >= 0) ::dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) ::close(nowhere);
#endif
  }
  ~QuietStderr() {
#ifdef __unix__
    std::fflush(stderr);
    // Negative when dup failed: stderr was then never redirected, and there is nothing to restore.
    if (saved_ >= 0) {
      ::dup2(saved_, STDERR_FILENO);
      ::close(saved_);
    }
#endif
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

MixerSound::MixerSound(std::vector<std::string> folders) : folders_(std::move(folders)) {
  bool opened;
  std::string why;
  {
    // Lives only in this block, so that stderr is back before the failure is reported below.
    QuietStderr quiet;
    opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (opened) {
      Mix_Init(MIX_INIT_MP3);
      opened = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
      if (!opened) {
        // Copied before the subsystem is shut down, as later SDL calls may replace the error text.
        why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
      }
    } else {
      why = SDL_GetError();
    }
  }
  if (!opened) {
    std::fprintf(stderr, "fishfarm: no sound device (%s); the game plays silently\n", why.c_str());
    return;
  }
  Mix_AllocateChannels(16);
  open_ = true;
}

MixerSound::~MixerSound() {
  // Without a device the constructor has already given back what it started, and the caches are
  // empty.
  if (!open_) return;
  // Playback stops first and the sounds are freed while the mixer is still open; closing it before
  // that would leave them to be freed by a mixer that is gone.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [name, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  for (auto& [name, m] : music_)
    if (m) Mix_FreeMusic(m);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerSound::isMusic(std::string_view file) { return file == "mainmenu.mp3" || file == "lvl2.mp3"; }

bool MixerSound::safeName(std::string_view file) {
  // With no slash allowed below and no leading dot, a name can neither be ".." nor lead out of the
  // folder it is joined to. A name of exactly 64 bytes still passes.
  if (file.empty() || file.size() > 64 || file.front() == '.') return false;
  return std::all_of(file.begin(), file.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
  });
}

SDL_RWops* MixerSound::openFile(std::string_view file) const {
  // The first folder that has something of that name decides; what cannot be used there is
  // said once (the result is kept) and plays as silence.
  std::string why = "missing", tried;
  for (const auto& folder : folders_) {
    std::string path = folder + "/" + std::string(file);
    bool missing = false;
    if (SDL_RWops* rw = openPlainFile(path, why, missing)) return rw;
    if (!missing) {
      std::fprintf(stderr, "fishfarm: sound %.*s: %s (%s); it plays as silence\n", int(file.size()), file.data(),
                   why.c_str(), path.c_str());
      return nullptr;
    }
    tried += (tried.empty() ? "" : ", ") + folder;
  }
  std::fprintf(stderr, "fishfarm: sound %.*s: missing (looked in %s); it plays as silence\n", int(file.size()),
               file.data(), tried.empty() ? "no folder" : tried.c_str());
  return nullptr;
}

void MixerSound::sayUnplayable(std::string_view file) {
  std::fprintf(stderr, "fishfarm: sound %.*s: not a sound it can play (%s); it plays as silence\n", int(file.size()),
               file.data(), Mix_GetError());
}

template <class Loaded, class Load>
Loaded* MixerSound::loadOnce(std::map<std::string, Loaded*, std::less<>>& loaded, std::string_view file, Load load) {
  auto it = loaded.find(file);
  if (it == loaded.end()) {
    SDL_RWops* rw = openFile(file);
    Loaded* l = rw ? load(rw) : nullptr;
    if (rw && !l) sayUnplayable(file);
    // A null is stored too, so a file that failed is neither searched for nor reported again.
    it = loaded.emplace(std::string(file), l).first;
  }
  return it->second;
}

Mix_Music* MixerSound::music(std::string_view file) {
  // The 1 hands rw over to the mixer, which closes it even when loading fails; loadOnce must not
  // close it. The same holds for chunk.
  return loadOnce(music_, file, [](SDL_RWops* rw) { return Mix_LoadMUS_RW(rw, 1); });
}

Mix_Chunk* MixerSound::chunk(std::string_view file) {
  return loadOnce(chunks_, file, [](SDL_RWops* rw) { return Mix_LoadWAV_RW(rw, 1); });
}

void MixerSound::prepare(std::string_view file) {
  if (!open_ || !safeName(file)) return;
  if (isMusic(file))
    music(file);
  else
    chunk(file);
}

void MixerSound::play(std::string_view file, int loops, double volume) {
  if (!open_ || !safeName(file)) return;
  // NaN and both infinities count as full volume, since clamp would let a NaN through to lround.
  // With a maximum of 128, 0.5 gives 64, and 1.7 is clamped to 128.
  int vol = int(std::lround(std::clamp(std::isfinite(volume) ? volume : 1.0, 0.0, 1.0) * MIX_MAX_VOLUME));
  if (isMusic(file)) {
    Mix_Music* m = music(file);
    if (!m) return;
    Mix_VolumeMusic(vol);
    // The game asks for a number of plays; zero or less means once.
    Mix_PlayMusic(m, std::max(1, loops));
    return;
  }
  Mix_Chunk* c = chunk(file);
  if (!c) return;
  Mix_VolumeChunk(c, MIX_MAX_VOLUME);
  // Takes a free channel; when all 16 are busy the effect is dropped and those already playing go
  // on.
  Mix_PlayChannel(-1, c, 0);
}

void MixerSound::stopAll() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
}

void StandInAds::showBanner(std::string_view, std::string_view) { banner_ = true; }

void WindowDevice::systemKey(Key key) {
  if (key == Key::Home && window_) SDL_MinimizeWindow(window_);
}

std::vector<std::string> soundFolders() {
  std::vector<std::string> out;
  // Comes first, so a file here wins over one of the same name beside the game. An empty value
  // counts as unset.
  if (const char* env = std::getenv("FISHFARM_SOUNDS"); env && *env) out.emplace_back(env);
  if (char* base = SDL_GetBasePath()) {
    std::string b = base;
    // SDL hands over ownership of the string, so it is copied before it is freed. It ends in a
    // separator, hence none is added below.
    SDL_free(base);
    out.push_back(b + "assets/sounds");
    out.push_back(b + "../assets/sounds");
  }
#ifdef FISHFARM_SOURCE_DIR
  out.emplace_back(FISHFARM_SOURCE_DIR "/assets/sounds");
#endif
  return out;
}

std::string userDataFolder(std::string& why) {
  // Only absolute paths count: a relative one would name a folder below wherever the game was
  // started.
  auto absolute = [](const char* env) { return env && env[0] == '/' ? std::string(env) : std::string(); };
  // Only the game's own folders are made, below a HOME or XDG_DATA_HOME that is there.
  std::string base = absolute(std::getenv("XDG_DATA_HOME")), existing = base;
  if (!base.empty()) {
    struct stat st {};
    // Only something there that is not a folder is refused here; a path that stat cannot find goes
    // on to makeDataFolder.
    if (::stat(base.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) {
      why = "XDG_DATA_HOME (" + base + ") is not a folder";
      return {};
    }
  } else if (std::string home = absolute(std::getenv("HOME")); !home.empty()) {
    // HOME=/home/u gives /home/u/.local/share/fishfarm/fishfarm in the end, with /home/u as the
    // part that must already be there.
    base = home + "/.local/share";
    existing = home;
  } else {
    why = "neither HOME nor XDG_DATA_HOME names a folder";
    return {};
  }
  std::string folder = base + "/fishfarm/fishfarm";
  if (!makeDataFolder(folder, why, existing)) {
    why = folder + ": " + why;
    return {};
  }
  // A folder from an earlier run may have become read-only; making files in it takes both write
  // and search permission.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    why = folder + ": " + std::strerror(errno);
    return {};
  }
  return folder;
}

std::optional<double> SessionSlots::read(std::string_view slot, std::string_view key) {
  auto it = values_.find(std::string(slot) + "/" + std::string(key));
  // Nothing stored is told apart from a stored 0.
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void SessionSlots::write(std::string_view slot, std::string_view key, double value) {
  values_[std::string(slot) + "/" + std::string(key)] = value;
}

}  // namespace ff::sdl
