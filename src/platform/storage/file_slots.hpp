#pragma once
// Best-score slots kept as one small text file per slot in a folder. Each write replaces the
// file atomically (temporary file in the same folder, flushed and synced, renamed over the old
// one), so a crash leaves either the old or the new content. A missing, empty, oversized or
// unreadable file reads as an empty slot.
#include <functional>
#include <map>
#include <string>

#include "platform/runtime/platform.hpp"

namespace ff {

class FileSlotStore : public SlotStore {
 public:
  explicit FileSlotStore(std::string folder);
  std::optional<double> read(std::string_view slot, std::string_view key) override;
  void write(std::string_view slot, std::string_view key, double value) override;
  bool flush(std::string_view slot) override;

  // Only the game's own slot names ever reach a path.
  static bool validSlotName(std::string_view slot);
  // Parses a slot file's content; anything unexpected is left out.
  static std::map<std::string, double, std::less<>> parse(std::string_view content);
  static std::string serialise(const std::map<std::string, double, std::less<>>& keys);
  std::string pathOf(std::string_view slot) const;

  // Test hook: called before each step of a write ("open", "write", "sync", "rename",
  // "dirsync"); returning false makes that step fail as the device would (a failed "dirsync"
  // leaves the new file in place, as a device that cannot sync folders does).
  std::function<bool(std::string_view step)> faultHook;

 private:
  std::map<std::string, double, std::less<>>& load(std::string_view slot);
  std::string folder_;
  std::map<std::string, std::map<std::string, double, std::less<>>, std::less<>> slots_;
};

}  // namespace ff
