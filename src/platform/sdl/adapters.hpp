#pragma once
// The desktop's side of the platform interfaces: SDL_mixer sound, the local ad stand-in, the
// window as the device, and a random source seeded from the system.
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/platform.hpp"

namespace ff::sdl {

// Sound files live in a folder beside the game. The menu and level tunes are music (one at a
// time, looped as asked, at the asked volume); every other file is an effect played once at
// full volume. With no audio device everything is silent. A file that is missing, is not a
// regular file or does not decode plays as silence, said once on stderr.
class MixerSound : public Sound {
 public:
  explicit MixerSound(std::vector<std::string> folders);
  ~MixerSound() override;
  MixerSound(const MixerSound&) = delete;
  MixerSound& operator=(const MixerSound&) = delete;
  void play(std::string_view file, int loops, double volume) override;
  void stopAll() override;
  void prepare(std::string_view file) override;
  bool open() const { return open_; }
  static bool isMusic(std::string_view file);
  // Only plain file names of our own sounds reach a path.
  static bool safeName(std::string_view file);

 private:
  // The file opened from the first folder that has it; null (and said on stderr) when it is
  // missing everywhere or cannot be used.
  SDL_RWops* openFile(std::string_view file) const;
  static void sayUnplayable(std::string_view file);
  // Loaded once, on first use; nullptr for a file that cannot be loaded.
  Mix_Music* music(std::string_view file);
  Mix_Chunk* chunk(std::string_view file);
  template <class Loaded, class Load>
  Loaded* loadOnce(std::map<std::string, Loaded*, std::less<>>& loaded, std::string_view file, Load load);
  std::vector<std::string> folders_;
  bool open_ = false;
  std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
  std::map<std::string, Mix_Music*, std::less<>> music_;
};

// No network on the desktop: the banner is a quiet placeholder strip and an interstitial is
// never ready.
class StandInAds : public Ads {
 public:
  void showBanner(std::string_view bannerId, std::string_view appId) override;
  void useInterstitialUnit(std::string_view unitId) override { interstitialId_ = unitId; }
  const std::string& interstitialUnit() const { return interstitialId_; }
  bool interstitialReady() override { return false; }
  void showInterstitial() override {}
  void requestInterstitial() override {}
  bool bannerShown() const { return banner_; }

 private:
  bool banner_ = false;
  std::string interstitialId_;
};

// The window as the device. A key that no handler takes does what a desktop would do with it:
// Home minimises the window; Back and Menu do nothing. Exit ends the main loop.
class WindowDevice : public Device {
 public:
  explicit WindowDevice(SDL_Window* window) : window_(window) {}
  void systemKey(Key key) override;
  void exitApp() override { exitRequested_ = true; }
  bool exitRequested() const { return exitRequested_; }

 private:
  SDL_Window* window_;
  bool exitRequested_ = false;
};

class SystemRandom : public Random {
 public:
  SystemRandom() : engine_(std::random_device{}()) {}
  double uniform() override { return double(engine_() >> 11) * 0x1.0p-53; }

 private:
  std::mt19937_64 engine_;
};

// The folders searched for the sound files: FISHFARM_SOUNDS, beside the executable, and the
// source tree the game was built from.
std::vector<std::string> soundFolders();

// The per-user folder for best scores, made when missing: $XDG_DATA_HOME/fishfarm/fishfarm, or
// ~/.local/share/fishfarm/fishfarm without it (SDL's preference folder). Empty, with the reason
// in why, when there is none to be had: no HOME, an XDG_DATA_HOME that is not a folder, a folder
// that cannot be made or written. Never the current folder.
std::string userDataFolder(std::string& why);

// Best scores kept for the session only, where no folder can hold them: nothing reaches lasting
// storage, so every flush is refused.
class SessionSlots : public SlotStore {
 public:
  std::optional<double> read(std::string_view slot, std::string_view key) override;
  void write(std::string_view slot, std::string_view key, double value) override;
  bool flush(std::string_view) override { return false; }

 private:
  std::map<std::string, double, std::less<>> values_;  // "slot/key"
};

}  // namespace ff::sdl
