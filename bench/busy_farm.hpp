#pragma once
// A level's farm screen as busy as it gets: reached from the main menu as a player would, then
// every buildable pond stocked and every schedule holder running.
#include <memory>
#include <string>

#include "platform/runtime/kind.hpp"
#include "scenario/runner.hpp"

namespace ff::bench {

const KindLibrary& gameLibrary();

class BusyFarm {
 public:
  explicit BusyFarm(int level);
  // The farm that a scenario file leads to (bench/busy_level6.scn: the desktop's own busiest).
  explicit BusyFarm(const std::string& scenarioFile);
  Stage& stage() { return game_.stage; }

 private:
  scenario::TempFolder folder_;
  scenario::HeadlessGame game_;
};

}  // namespace ff::bench
