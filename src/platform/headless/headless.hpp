#pragma once
// The headless platform: every effect is recorded as one line of text, time is simulated by
// the caller stepping the stage, and the random source can be seeded and fed exact values.
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/runtime/platform.hpp"
#include "platform/storage/file_slots.hpp"

namespace ff {

// Every effect line is told to onLine as it happens; the log keeps the lines logged since the
// last mark(), which is all that a check of effects reads, so a mark forgets the rest.
class EffectLog {
 public:
  void add(std::string line);
  const std::vector<std::string>& lines() const { return lines_; }
  void mark() { lines_.clear(); }
  // Keeps only the lines that start with `prefix` from now on ("" keeps every line); the others
  // are still told to onLine.
  void keepOnly(std::string prefix) { kept_ = std::move(prefix); }
  std::function<void(const std::string&)> onLine;  // --trace

 private:
  std::vector<std::string> lines_;
  std::string kept_;
};

class HeadlessSound : public Sound {
 public:
  explicit HeadlessSound(EffectLog& log) : log_(log) {}
  void play(std::string_view file, int loops, double volume) override;
  void stopAll() override;
  // Loading leaves no effect line; the files asked for are kept, in order.
  void prepare(std::string_view file) override { prepared_.emplace_back(file); }
  const std::vector<std::string>& prepared() const { return prepared_; }

 private:
  EffectLog& log_;
  std::vector<std::string> prepared_;
};

class HeadlessAds : public Ads {
 public:
  explicit HeadlessAds(EffectLog& log) : log_(log) {}
  void showBanner(std::string_view bannerId, std::string_view appId) override;
  // Kept without an effect line: the lines name the calls, not the unit.
  void useInterstitialUnit(std::string_view unitId) override { interstitialUnit_ = unitId; }
  const std::string& interstitialUnit() const { return interstitialUnit_; }
  bool interstitialReady() override;  // never ready
  void showInterstitial() override;
  void requestInterstitial() override;

 private:
  EffectLog& log_;
  std::string interstitialUnit_;
};

class HeadlessDevice : public Device {
 public:
  explicit HeadlessDevice(EffectLog& log) : log_(log) {}
  void systemKey(Key key) override;
  void exitApp() override;

 private:
  EffectLog& log_;
};

// Slots in a folder, with every flush that went through recorded, once it has: a flush that
// failed stores nothing and logs no line (the folder's store says why it failed).
class RecordingSlotStore : public SlotStore {
 public:
  RecordingSlotStore(SlotStore& inner, EffectLog& log) : inner_(inner), log_(log) {}
  std::optional<double> read(std::string_view slot, std::string_view key) override;
  void write(std::string_view slot, std::string_view key, double value) override;
  bool flush(std::string_view slot) override;
  bool refresh(std::string_view slot) override { return inner_.refresh(slot); }
  Outcome storeBest(std::string_view slot, std::string_view key, double value) override;
  std::optional<double> unsaved(std::string_view slot, std::string_view key) override {
    return inner_.unsaved(slot, key);
  }

 private:
  SlotStore& inner_;
  EffectLog& log_;
  std::vector<std::pair<std::string, std::string>> written_;  // keys written per slot
};

class ScriptedRandom : public Random {
 public:
  explicit ScriptedRandom(uint64_t seed = 1) : engine_(seed) {}
  void seed(uint64_t s) { engine_.seed(s); }
  void queue(double value) { queued_.push_back(value); }
  double uniform() override;

 private:
  std::mt19937_64 engine_;
  std::deque<double> queued_;
};

// A whole headless platform in one object.
struct HeadlessPlatform {
  explicit HeadlessPlatform(std::string dataFolder);
  EffectLog log;
  HeadlessSound sound{log};
  HeadlessAds ads{log};
  HeadlessDevice device{log};
  FileSlotStore files;
  RecordingSlotStore slots{files, log};
  ScriptedRandom random;
  Platform platform;
};

}  // namespace ff
