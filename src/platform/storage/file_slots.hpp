#pragma once
// Best-score slots kept as one small text file per slot in a folder, `lvlN.slot`, one
// "key value" line per key.
//
// Reading: only a missing file is an empty slot. A file that cannot be opened or read, a link
// that leads nowhere, or what is not a regular file (a folder, a FIFO, a device: refused at once,
// never opened or waited on), makes the slot unknown: the file is never written over, what this
// run writes to the slot stays in memory, and refresh() tries the read again. A file that was
// read but holds no clear value is damaged: it reads as an empty slot and is kept aside as
// `lvlN.slot.bad` (never over an older one) before a new value replaces it. Only the first
// 4 MiB of a file are read.
//
// Writing: each store replaces the file atomically (a temporary file of its own in the same
// folder, made new, written, synced and closed, then renamed over the old one), so a crash leaves
// either the old or the new content, and a store that fails at any step leaves the old file as
// it was. A slot that is a link to a file is stored through: the target is replaced, in its own
// folder, and the link stays. Writers take turns: the folder is locked while a store reads the
// slot again and replaces it, so two games on one folder never undo each other's best score.
//
// Every problem is said on stderr as one line naming the file, the reason and what became of
// the slot: an unreadable or damaged file once, each failed store at once.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/runtime/platform.hpp"

namespace ff {

class FileSlotStore : public SlotStore {
 public:
  using Keys = std::map<std::string, double, std::less<>>;

  explicit FileSlotStore(std::string folder);
  std::optional<double> read(std::string_view slot, std::string_view key) override;
  void write(std::string_view slot, std::string_view key, double value) override;
  bool flush(std::string_view slot) override;
  bool refresh(std::string_view slot) override;
  Outcome storeBest(std::string_view slot, std::string_view key, double value) override;
  std::optional<double> unsaved(std::string_view slot, std::string_view key) override;

  // Only the game's own slot names ever reach a path.
  static bool validSlotName(std::string_view slot);
  // Reads a slot file's content. Blank content is an empty slot. What a text editor leaves is
  // taken as it is meant: a byte-order mark, tabs or several blanks between key and value,
  // blanks around a line, Windows line ends, lines that do not start with a key, and any other
  // line that holds no clear value (`name Ana`, `version 2.1.0`), wherever the slot's own key
  // line stands. Nothing comes back when the content holds no clear key line at all, or when
  // the own key's value is not one finite number or is given twice with different values.
  static std::optional<Keys> parse(std::string_view content, std::string_view ownKey = {});
  // The key a slot keeps its best score under: "l4" for "lvl4".
  static std::string ownKey(std::string_view slot);
  static std::string serialise(const Keys& keys);
  std::string pathOf(std::string_view slot) const;

  // Test hook: called before each step of a read ("read") and of a write ("aside", keeping a
  // damaged file aside; "open", "write", "sync", "close", "rename", "dirsync"); returning false
  // makes that step fail as the device would, with an input/output error (a failed "dirsync"
  // leaves the new file in place, as a device that cannot sync folders does).
  std::function<bool(std::string_view step)> faultHook;

 private:
  enum class Found { Missing, Read, Damaged, Unreadable };
  struct Held {
    Keys keys;  // what this run sees: what was read, with this run's writes over it
    Found found = Found::Missing;
    std::string reason;           // why the file is unreadable or damaged
    bool unsaved = false;         // written since the last flush that went through
    std::optional<Found> saidOf;  // the problem already said for this slot
    Keys pending;                 // best scores this run could not store
  };
  Held& held(std::string_view slot);
  Held readFile(std::string_view slot);
  // Says the slot's problem unless it was said already.
  void note(std::string_view slot, Held& h);
  bool keepAside(const std::string& path, std::string& why, std::string& done);
  // Replaces the slot's file with the keys (keeping a damaged one aside first). On failure, why
  // says which step failed and how, and done what became of the files.
  bool writeSlot(std::string_view slot, const Keys& keys, bool keepOldAside, std::string& why, std::string& done);
  std::string failedLine(std::string_view slot, const std::string& why, const std::string& done) const;
  bool step(std::string_view name) const;
  void say(const std::string& line) const;

  std::string folder_;
  std::map<std::string, Held, std::less<>> slots_;
};

}  // namespace ff
