#pragma once
// The small interfaces through which the game reaches the device. Each has a headless twin
// (recorded effects, simulated storage) and a desktop one.
#include <optional>
#include <string>
#include <string_view>

namespace ff {

enum class Key { Back, Menu, Home };
std::string_view keyName(Key key);

class Sound {
 public:
  virtual ~Sound() = default;
  // Plays a file shipped beside the game; a file that cannot be loaded plays nothing.
  virtual void play(std::string_view file, int loops, double volume) = 0;
  virtual void stopAll() = 0;
  // Loads a file ahead of its first play, so that the play need not wait for it. Nothing is
  // heard; a file that cannot be loaded is left out.
  virtual void prepare(std::string_view file) = 0;
};

// Named slots ("lvl1".."lvl6"), each a few keys holding one number.
class SlotStore {
 public:
  virtual ~SlotStore() = default;
  virtual std::optional<double> read(std::string_view slot, std::string_view key) = 0;
  virtual void write(std::string_view slot, std::string_view key, double value) = 0;
  // Writes the slot to lasting storage. Returns false when the device refused; the value then
  // stays in memory until the app ends.
  virtual bool flush(std::string_view slot) = 0;
  // Reads the slot again from lasting storage when it could not be read before or when what
  // this run wrote to it is not stored; what this run wrote and did not store is then dropped,
  // so that the caller can weigh it against what is stored. Returns false when the slot still
  // cannot be read: it keeps what this run wrote, and a flush would not write over the slot.
  virtual bool refresh(std::string_view /*slot*/) { return true; }

  // What became of a best score handed to storeBest.
  enum class Outcome { Stored, Kept, Failed, Unreadable };
  // Stores a best score: the slot is read again from lasting storage and the value is written
  // only when the slot holds no value for the key or a lower one (a best score never goes down,
  // whatever another game on the same storage stored meanwhile). Kept: storage already holds as
  // much, and this run now sees that. Failed or Unreadable: the value stays in memory for the
  // run (unsaved() tells it) and is not stored.
  virtual Outcome storeBest(std::string_view slot, std::string_view key, double value) {
    std::optional<double> held = read(slot, key);
    if (held && !(*held < value)) return Outcome::Kept;
    write(slot, key, value);
    return flush(slot) ? Outcome::Stored : Outcome::Failed;
  }
  // The best score this run holds for the key that lasting storage does not have yet.
  virtual std::optional<double> unsaved(std::string_view /*slot*/, std::string_view /*key*/) { return std::nullopt; }
};

class Ads {
 public:
  virtual ~Ads() = default;
  virtual void showBanner(std::string_view bannerId, std::string_view appId) = 0;
  // The unit that the interstitial calls after it are about.
  virtual void useInterstitialUnit(std::string_view unitId) = 0;
  virtual bool interstitialReady() = 0;
  virtual void showInterstitial() = 0;
  virtual void requestInterstitial() = 0;
};

class Device {
 public:
  virtual ~Device() = default;
  // No key handler took the key: the system's own action happens.
  virtual void systemKey(Key key) = 0;
  virtual void exitApp() = 0;
};

class Random {
 public:
  virtual ~Random() = default;
  virtual double uniform() = 0;  // in [0, 1)
};

// Advertising identifiers are settings, never built into the code paths.
struct AdSettings {
  std::string appId;
  std::string bannerId;
  std::string interstitialId;
  // Reads FISHFARM_AD_APP_ID, FISHFARM_AD_BANNER_ID and FISHFARM_AD_INTERSTITIAL_ID, with
  // harmless test values where they are not set.
  static AdSettings fromEnvironment();
};

struct Platform {
  Sound* sound = nullptr;
  SlotStore* slots = nullptr;
  Ads* ads = nullptr;
  Device* device = nullptr;
  Random* random = nullptr;
  AdSettings adSettings;
};

}  // namespace ff
