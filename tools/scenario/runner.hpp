#pragma once
// Runs a scenario script against a stage. The headless driver hands it a fresh headless game per
// file; the desktop game can hand it its own stage and draw in the step hook.
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "platform/headless/headless.hpp"
#include "platform/runtime/scene.hpp"
#include "scenario/checks.hpp"
#include "scenario/parser.hpp"

namespace ff::scenario {

// The exit status of a run: every check held, a check failed, or the script is broken
// (malformed line, unknown command, path that does not resolve where it must).
enum class Outcome { Passed = 0, Failed = 1, Broken = 2 };
Outcome worse(Outcome a, Outcome b);

struct Target {
  Stage* stage = nullptr;
  EffectLog* log = nullptr;
  // Where `slot` set-up lines are written and flushed (no store.flush is logged for them);
  // null makes such lines an error.
  SlotStore* presets = nullptr;
  // What `expect slot` reads: lasting storage, as the phone would find it after a restart.
  StoredReader stored;
  // Where `seed` and `random` set-up lines go; null makes such lines an error.
  ScriptedRandom* random = nullptr;
  std::function<void()> afterStep;   // after every step of the clock (the desktop draws here)
  std::function<void()> afterInput;  // after every click, press, move, release, key, deactivation
  std::ostream* trace = nullptr;     // every effect line and root step change, as they happen
  std::ostream* dump = nullptr;      // where `dump` writes (the report stream when null)
};

class Runner {
 public:
  // Failures and errors are printed to report as FILE:LINE: ...
  Runner(Target target, std::string fileName, std::ostream& report);
  ~Runner();
  Runner(const Runner&) = delete;
  Runner& operator=(const Runner&) = delete;

  Outcome run(const Scenario& script);
  // Runs a single command (the monkey and the desktop use this); returns its outcome.
  Outcome runCommand(const Command& c);

  // One step of the clock with the hooks and the trace.
  void step();
  // Notes a root step change in the trace (called after every step and input).
  void noteStep();

 private:
  Outcome fail(int line, const std::string& expected, const std::string& saw);
  Outcome broken(int line, const std::string& message);
  Clip* need(int line, const std::string& path, Outcome& outcome);
  void afterInput();
  void moveToCentre(const Clip& c);
  Outcome runUntil(const Command& c);
  // The steps of runCommand, one per kind of line.
  Outcome runSetUp(const Command& c);
  Outcome runLaunch(const Command& c);
  Outcome runExpect(const Command& c);
  Outcome runDump(const Command& c);
  Outcome runInput(const Command& c);
  Outcome runClick(const Command& c);
  Outcome runPressOrDrag(const Command& c);
  Outcome runSet(const Command& c);

  Target t_;
  std::string file_;
  std::ostream& report_;
  std::function<void(const std::string&)> previousOnLine_;
  int lastStep_ = 0;
};

// A fresh headless game: platform, stage, effect log, slots in a folder.
struct HeadlessGame {
  HeadlessGame(const KindLibrary& library, std::string dataFolder);
  std::string folder;
  HeadlessPlatform platform;
  Stage stage;
  // Reads lasting storage from a fresh view of the folder.
  std::optional<double> stored(std::string_view slot, std::string_view key) const;
  Target target(std::ostream* trace);
};

// The most a scenario file may hold: a replay of more than a million random events.
constexpr size_t kMaxScenarioBytes = size_t(64) << 20;
// Reads a whole scenario file. Returns false, with why saying what went wrong, for a file that
// is missing, a folder, larger than kMaxScenarioBytes, or whose reading failed at any point.
bool readScenarioFile(const std::string& path, std::string& text, std::string& why);

// Reads a file and runs it on a fresh headless game. A file that cannot be read is Broken.
Outcome runFile(const KindLibrary& library, const std::string& path, const std::string& dataFolder,
                std::ostream& report, std::ostream* trace, std::ostream& out,
                const std::function<void(Stage&)>& afterStep = {}, const std::function<void(Stage&)>& atEnd = {});

// Running one file with the real game, for front ends that watch it (the desktop game).
struct RunOptions {
  std::function<void(Stage&)> afterStep;  // after every step of the clock and every input command
  std::function<void(Stage&)> atEnd;      // once after the last line ran, while the stage lives
  std::string dataFolder;                 // like --data (made when missing); "" makes a fresh temporary folder
  std::ostream* trace = nullptr;          // like --trace
  std::ostream* report = nullptr;         // failures and errors (std::cerr when null)
  std::ostream* out = nullptr;            // dump output (std::cout when null)
};
// Builds the game and runs the file on a fresh headless game: the driver's exit status. A data
// folder or temporary folder that cannot be had is reported and makes the status 2.
int runScenarioFile(const std::string& path, const RunOptions& options);

// A fresh, empty temporary folder in TMPDIR (/tmp when unset), removed when the object goes, or
// when Ctrl-C, SIGTERM, SIGHUP, SIGQUIT or SIGPIPE ends the program first (one such folder lives at a time).
// When none can be made the path is empty and error() says why, naming the folder tried.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }
  const std::string& error() const { return error_; }

 private:
  std::string path_;
  std::string error_;
};

}  // namespace ff::scenario
