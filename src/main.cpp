// The desktop game: the game's kinds on the SDL adapters.
//
//   fishfarm [--fullscreen] [--data DIR] [--verbose]
//   fishfarm --frames N --screenshot FILE.png      run N frames headless-fast, write the picture
//   fishfarm --script FILE.scn [--screenshot FILE.png]
//   fishfarm --start FILE.scn [--data DIR]        play the file's lines at full speed, then hand over
//   fishfarm --gallery [--frames N] [--screenshot FILE.png]   every picture on one board (with a
//                                                   screenshot alone: one frame, then it ends)
//   fishfarm --help
//   --screenshot-size WxH: the screenshot shows a window of this size (1600x900 when not given)
//
// Keys: Escape or Backspace = Back, F1 = Menu, F2 = Home, F11 = full screen.
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "desktop/gallery.hpp"
#include "desktop/scene_look.hpp"
#include "game.hpp"
#include "platform/sdl/app.hpp"
#include "platform/sdl/display_check.hpp"
#include "platform/sdl/watched_run.hpp"

#ifdef FISHFARM_WITH_SCENARIO
#include <iostream>

#include "scenario/runner.hpp"
#endif

namespace {

constexpr const char* kUsage =
    "usage: fishfarm [--fullscreen] [--data DIR] [--verbose] [--frames N] [--screenshot FILE.png]\n"
    "       fishfarm --script FILE.scn [--data DIR] [--screenshot FILE.png]\n"
    "       fishfarm --start FILE.scn [--data DIR] [--fullscreen] [--verbose]\n"
    "       fishfarm --gallery [--frames N] [--screenshot FILE.png]\n"
    "       (with --screenshot, --screenshot-size WxH: the size of window it shows)\n";

constexpr const char* kOptions =
    "\n"
    "  --fullscreen       start full screen (F11 switches)\n"
    "  --data DIR         keep best scores in DIR (made when missing) instead of the per-user folder\n"
    "  --verbose          name the renderer at the start, the step spacing and drawing cost at the end\n"
    "  --frames N         play N frames as fast as they go, then end\n"
    "  --screenshot FILE  write the last frame to FILE as PNG (a watched game: when it ends)\n"
    "  --screenshot-size WxH  the screenshot shows a window of this size (1600x900 when not given)\n"
    "  --script FILE.scn  run a scenario file through the window (the driver's exit status)\n"
    "  --start FILE.scn   play the file's lines at full speed, then hand the game to the player\n"
    "  --gallery          every drawing on one board\n"
    "  --help             this text\n"
    "\n"
    "Keys: Escape or Backspace = Back, F1 = Menu, F2 = Home, F11 = full screen.\n"
    "Without a display it ends at once and says so, unless SDL_VIDEODRIVER names a driver\n"
    "(SDL_VIDEODRIVER=dummy draws in memory) or the run ends on its own (--script, --frames,\n"
    "--gallery --screenshot).\n";

int usage() {
  std::fputs(kUsage, stderr);
  return 2;
}

// A scenario run by the driver's runner on its own recorded platform, watched in the window:
// the driver's exit status (0 all checks held, 1 a check failed, 2 a broken file), or 1 when
// everything held but the screenshot could not be written.
int runScript(const std::string& file, const ff::sdl::DesktopOptions& options) {
#ifdef FISHFARM_WITH_SCENARIO
  ff::sdl::WatchedRun watched(ff::desktop::gameLook(), options);
  if (!watched.ok()) return 2;
  ff::scenario::RunOptions run;
  run.dataFolder = options.dataFolder;
  run.trace = &watched.effects();
  run.afterStep = [&](ff::Stage& stage) { watched.afterStep(stage); };
  bool shotWritten = true;
  run.atEnd = [&](ff::Stage& stage) { shotWritten = watched.finish(stage); };
  int status = ff::scenario::runScenarioFile(file, run);
  return status == 0 && !shotWritten ? 1 : status;
#else
  (void)options;
  std::fprintf(stderr, "fishfarm: scenario runs need the scenario driver library (%s)\n", file.c_str());
  return 2;
#endif
}

#ifdef FISHFARM_WITH_SCENARIO
// The lines of a scenario file played on the window's own game, as fast as they go, before the
// player takes over: a way to open the game on a given farm (the desktop benchmark's busy farm).
// The game's effects go to the real sound and ads, not to a log: `expect event` finds none.
// The driver's status when a line fails or the file is broken, with the reason printed.
int playOpening(const std::string& file, ff::Stage& stage, ff::SlotStore& slots) {
  std::string text, why;
  if (!ff::scenario::readScenarioFile(file, text, why)) {
    std::fprintf(stderr, "fishfarm: cannot read the opening %s: %s\n", file.c_str(), why.c_str());
    return 2;
  }
  ff::scenario::Scenario script = ff::scenario::parse(text);
  ff::EffectLog log;
  ff::scenario::Target target;
  target.stage = &stage;
  target.log = &log;
  target.presets = &slots;
  target.stored = [&slots](std::string_view slot, std::string_view key) { return slots.read(slot, key); };
  ff::scenario::Runner runner(std::move(target), file, std::cerr);
  return static_cast<int>(runner.run(script));
}
#endif

}  // namespace

static int run(int argc, char** argv) {
  ff::sdl::DesktopOptions options;
  std::string script, opening;
  bool gallery = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      std::fputs(kOptions, stdout);
      return 0;
    }
    if (a == "--script" && value(script)) continue;
    if (a == "--start" && value(opening)) continue;
    if (a == "--screenshot" && value(options.screenshot)) continue;
    if (a == "--screenshot-size" && value(v)) {
      int w = 0, h = 0;
      char tail = 0;
      if (std::sscanf(v.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 16 || h < 16 || w > 7680 || h > 4320)
        return usage();
      options.shotW = w;
      options.shotH = h;
      continue;
    }
    if (a == "--data" && value(options.dataFolder)) continue;
    if (a == "--frames" && value(v)) {
      char* end = nullptr;
      long n = std::strtol(v.c_str(), &end, 10);
      if (!end || *end || n < 0 || n > 10000000) return usage();
      options.frames = int(n);
      continue;
    }
    if (a == "--fullscreen") {
      options.fullscreen = true;
      continue;
    }
    if (a == "--verbose") {
      options.verbose = true;
      continue;
    }
    if (a == "--gallery") {
      gallery = true;
      continue;
    }
    return usage();
  }
  if (!script.empty()) return runScript(script, options);
  // A watched game needs a display; a run that ends on its own does not (the gallery's picture
  // alone is one frame).
  const bool endsAlone = options.frames >= 0 || (gallery && !options.screenshot.empty());
  if (!endsAlone && !ff::sdl::windowCanBeSeen(argv[0])) return 1;
  if (!opening.empty()) {
#ifdef FISHFARM_WITH_SCENARIO
    options.opening = [opening](ff::Stage& stage, ff::SlotStore& slots) { return playOpening(opening, stage, slots); };
#else
    std::fprintf(stderr, "fishfarm: --start needs the scenario driver library (%s)\n", opening.c_str());
    return 2;
#endif
  }
  // A best score that could not be stored is tried once more; one that still cannot is named.
  options.atQuit = [](ff::SlotStore& slots) {
    for (const std::string& line : ff::storeUnsavedScoresAtQuit(slots))
      std::fprintf(stderr, "fishfarm: quitting: %s\n", line.c_str());
  };
  ff::KindLibrary library;
  if (gallery) {
    // Nothing on the board moves: asked for its picture alone, it draws one frame and ends.
    if (!options.screenshot.empty() && options.frames < 0) options.frames = 1;
    ff::desktop::buildGallery(library);
    library.link(false);
    options.rootKind = "gallery";
  } else {
    ff::buildGame(library);
  }
  return ff::sdl::playDesktop(library, ff::desktop::gameLook(), options);
}

// Out of memory (a limit on the process, say): said, and the temporary folder goes with the
// objects that hold it as the stack unwinds.
int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "%s: out of memory\n", "fishfarm");
    return 2;
  }
}
