#include "platform/headless/headless.hpp"

#include "platform/runtime/number.hpp"

namespace ff {

void EffectLog::add(std::string line) {
  // The listener comes before the filter and before the line is moved away. With the prefix
  // "store." it still hears "app.exit", which the log then drops.
  if (onLine) onLine(line);
  if (line.compare(0, kept_.size(), kept_) == 0) lines_.push_back(std::move(line));
}

void HeadlessSound::play(std::string_view file, int loops, double volume) {
  log_.add("sound.play " + std::string(file) + " loops=" + std::to_string(loops) + " volume=" + formatNumber(volume));
}

void HeadlessSound::stopAll() { log_.add("sound.stopall"); }

void HeadlessAds::showBanner(std::string_view bannerId, std::string_view appId) {
  log_.add("ad.banner " + std::string(bannerId) + " " + std::string(appId));
}

bool HeadlessAds::interstitialReady() {
  log_.add("ad.interstitial ready");
  return false;
}

void HeadlessAds::showInterstitial() { log_.add("ad.interstitial show"); }
void HeadlessAds::requestInterstitial() { log_.add("ad.interstitial request"); }

void HeadlessDevice::systemKey(Key key) { log_.add("key.system " + std::string(keyName(key))); }
void HeadlessDevice::exitApp() { log_.add("app.exit"); }

std::optional<double> RecordingSlotStore::read(std::string_view slot, std::string_view key) {
  return inner_.read(slot, key);
}

void RecordingSlotStore::write(std::string_view slot, std::string_view key, double value) {
  inner_.write(slot, key, value);
  // Each slot and key pair is listed once, so repeated writes give one line per flush, in order of
  // first writing.
  for (const auto& [s, k] : written_)
    if (s == slot && k == key) return;
  written_.emplace_back(std::string(slot), std::string(key));
}

// A flush is logged once it went through, as "store.flush"; one that failed is logged as
// "store.failed" with the values it could not store (the file store says on stderr why).
bool RecordingSlotStore::flush(std::string_view slot) {
  const bool stored = inner_.flush(slot);
  const std::string what = stored ? "store.flush " : "store.failed ";
  for (const auto& [s, k] : written_) {
    if (s != slot) continue;
    // The value is read back from the inner store, so the line shows what that store holds after
    // the flush.
    auto value = inner_.read(s, k);
    log_.add(what + s + " " + k + " " + (value ? formatNumber(*value) : std::string("absent")));
  }
  return stored;
}

// A best score logs "store.flush" once it is stored and "store.failed" when the store failed;
// one that storage already beat, or whose slot cannot be read, logs nothing.
SlotStore::Outcome RecordingSlotStore::storeBest(std::string_view slot, std::string_view key, double value) {
  const Outcome outcome = inner_.storeBest(slot, key, value);
  if (outcome == Outcome::Stored || outcome == Outcome::Failed) {
    auto now = inner_.read(slot, key);
    log_.add((outcome == Outcome::Stored ? "store.flush " : "store.failed ") + std::string(slot) + " " +
             std::string(key) + " " + (now ? formatNumber(*now) : std::string("absent")));
  }
  return outcome;
}

double ScriptedRandom::uniform() {
  // Queued values are returned as given, with no range check, and leave the engine's sequence
  // where it was.
  if (!queued_.empty()) {
    double v = queued_.front();
    queued_.pop_front();
    return v;
  }
  // The top 53 bits fill a double's precision exactly, giving values from 0 up to but not
  // including 1; an engine value of 2^63 becomes 2^52 * 2^-53 = 0.5.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

HeadlessPlatform::HeadlessPlatform(std::string dataFolder) : files(std::move(dataFolder)) {
  platform = Platform{&sound, &slots, &ads, &device, &random, AdSettings::fromEnvironment()};
}

}  // namespace ff
