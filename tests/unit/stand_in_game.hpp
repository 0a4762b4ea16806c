#pragma once
// Helpers for unit tests that run scenario scripts on the real shell with stand-in screens.
#include <sstream>
#include <string>

#include "platform/runtime/kind.hpp"
#include "scenario/runner.hpp"

namespace ff::testing {

// Runs the script on a fresh game; the slots live in `folder` across runs. Returns "" when
// every line held, else the driver's report.
inline std::string runScript(const KindLibrary& lib, const scenario::TempFolder& folder, const std::string& name,
                             const std::string& script) {
  scenario::HeadlessGame game(lib, folder.path());
  std::ostringstream report;
  scenario::Runner runner(game.target(nullptr), name, report);
  scenario::Outcome outcome = runner.run(scenario::parse(script));
  return outcome == scenario::Outcome::Passed ? "" : report.str() + "(outcome " + std::to_string(int(outcome)) + ")";
}

// From launch into level N's play screen, with the slots that unlock it.
inline std::string enterLevel(int level) {
  const char* unlock[] = {"",
                          "slot lvl2 l2 30\n",
                          "slot lvl2 l2 30\nslot lvl3 l3 60\n",
                          "slot lvl2 l2 30\nslot lvl3 l3 60\nslot lvl4 l4 550\n",
                          "slot lvl2 l2 30\nslot lvl3 l3 60\nslot lvl4 l4 550\nslot lvl5 l5 1600\n",
                          "slot lvl2 l2 30\nslot lvl3 l3 60\nslot lvl4 l4 550\nslot lvl5 l5 1600\nslot lvl6 l6 3100\n"};
  std::string n = std::to_string(level);
  return std::string(unlock[level - 1]) + "launch\nuntil step == 3\nclick mainmenu/level" + n +
         "btn\nuntil step == " + std::to_string(3 * level + 2) + "\n";
}

}  // namespace ff::testing
