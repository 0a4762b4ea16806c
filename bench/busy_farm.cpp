/*
 * Brings a headless game to a busy farm screen by playing a scenario, built here for a level or
 * read from a file. Both constructors throw with the runner's report unless it passes. The level
 * constructor then stocks the ponds itself and steps the stage on; the file constructor adds
 * nothing.
 */
#include "busy_farm.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "data/farm_layout.hpp"
#include "data/pond_fields.hpp"
#include "game.hpp"

namespace ff::bench {

const KindLibrary& gameLibrary() {
  // Built on the first call and then shared, so later farms skip the build.
  static const KindLibrary library = [] {
    KindLibrary lib;
    buildGame(lib);
    return lib;
  }();
  return library;
}

namespace {

std::string reachLevel(int level) {
  std::ostringstream s;
  // Every slot set: all six level buttons show.
  for (int slot = 1; slot <= 6; ++slot) s << "slot lvl" << slot << " l" << slot << " 20000\n";
  s << "launch\nframes 219\nclick mainmenu/level" << level << "btn\n";
  // Waits for step 5 on level 1 and step 20 on level 6.
  s << "until step == " << 3 * level + 2 << " max 400\nframes 2\n";
  return s.str();
}

void stockPond(Clip& farm, const char* suffix) {
  std::string sfx = suffix;
  farm.child("jmlikan" + sfx).setText("3000");
  farm.child("brtikan" + sfx).setText("120");
  for (const char* holder : {"statlapar", "statair", "statsakit"}) farm.child(holder + sfx).play();
}

}  // namespace

// folder_ is declared before game_, so its path exists when the game takes it.
BusyFarm::BusyFarm(int level) : game_(gameLibrary(), folder_.path()) {
  std::ostringstream report;
  scenario::Runner runner(game_.target(nullptr), "busy-farm", report);
  if (runner.run(scenario::parse(reachLevel(level))) != scenario::Outcome::Passed)
    throw std::runtime_error("cannot reach level " + std::to_string(level) + ": " + report.str());
  Clip& farm = game_.stage.find("farm");
  for (int pond = 1; pond <= data::farmLevel(level).buildable; ++pond) stockPond(farm, data::pondNames(pond).suffix);
  for (int i = 0; i < 48; ++i) game_.stage.step();  // holders under way, first clocks counting
}

BusyFarm::BusyFarm(const std::string& scenarioFile) : game_(gameLibrary(), folder_.path()) {
  std::ifstream in(scenarioFile, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // Catches a file that failed to open; an empty one passes, since only text is marked failed.
  if (!in) throw std::runtime_error("cannot read " + scenarioFile);
  std::ostringstream report;
  scenario::Runner runner(game_.target(nullptr), scenarioFile, report);
  if (runner.run(scenario::parse(text.str())) != scenario::Outcome::Passed)
    throw std::runtime_error("cannot play " + scenarioFile + ": " + report.str());
}

}  // namespace ff::bench
