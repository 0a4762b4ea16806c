// fishfarm-script: runs scenario scripts against the real game on the headless platform.
#include <cstdio>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "game.hpp"
#include "platform/storage/data_folder.hpp"
#include "scenario/monkey.hpp"
#include "scenario/runner.hpp"

using namespace ff;
using namespace ff::scenario;

namespace {

// usage() prints this on stderr after a mistake on the command line; --help prints it on stdout,
// followed by kOptions.
constexpr const char* kUsage =
    "usage: fishfarm-script [--data DIR] [--trace] FILE.scn...\n"
    "       fishfarm-script --monkey SEED --events N [--data DIR] [--trace]\n"
    "       fishfarm-script --replay SEED:EVENT [--trace] > case.scn\n";

// The exit statuses in this text have to agree with the literals in play() and usage() and with
// the numeric values of Outcome, which run() casts to its result.
constexpr const char* kOptions =
    "\n"
    "  FILE.scn...          run each scenario file on the headless game, each from empty storage\n"
    "  --data DIR           keep the best-score slots in DIR (made when missing) instead\n"
    "  --trace              print the game's effects (sounds, ads, stores) as they happen\n"
    "  --monkey SEED        random play over every level, checking the game's invariants\n"
    "  --events N           how many random events --monkey plays\n"
    "  --replay SEED:EVENT  print the random play up to EVENT as a scenario file\n"
    "  --help               this text\n"
    "\n"
    "Exit status: 0 every check held, 1 a check failed, 2 a file or the command line is broken.\n"
    "The language of the files: docs/scenarios.md.\n";

// Returns the status for a broken command line, so that run() can report and leave in one
// statement.
int usage(const char* message) {
  std::cerr << "fishfarm-script: " << message << "\n" << kUsage;
  return 2;
}

// Takes digits only, so a sign or a space is refused and a result is never negative. The limit of
// 18 digits keeps the largest value, 999999999999999999, inside long long, so stoll cannot
// overflow. On false, out is left as it was.
bool readWhole(const std::string& text, long long& out) {
  if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  out = std::stoll(text);
  return true;
}

// A --data folder is made when missing; anything else in its place is an error.
bool usableDataFolder(const std::string& data) {
  std::string why;
  if (makeDataFolder(data, why)) return true;
  std::cerr << "fishfarm-script: cannot use " << data << " as the --data folder: " << why << "\n";
  return false;
}

// Random play (--monkey), or a replay of it up to an event printed as a scenario (--replay).
int play(MonkeyOptions options, bool replay) {
  // Installed before the game is built, so a crash during the build is reported too.
  installCrashReport();
  KindLibrary library;
  buildGame(library);
  MonkeyResult r = runMonkey(library, options);
  std::cout.flush();
  // No event failed, yet the run is not ok: it could not begin, because the temporary folder could
  // not be made or the game did not launch. That is status 2, not a broken invariant.
  if (r.failedAt < 0 && !r.ok) {
    std::cerr << "fishfarm-script: " << r.violation << "\n";
    return 2;
  }
  if (!r.ok) {
    std::cerr << "random play: seed " << options.seed << " event " << r.failedAt << ": " << r.violation << "\n";
    if (!replay)
      std::cerr << "replay it as a scenario: fishfarm-script --replay " << options.seed << ":" << r.failedAt
                << " --trace > case.scn\n";
    return 1;
  }
  // A replay that ends well adds no summary; its result is the script on stdout.
  if (!replay)
    std::cerr << "random play: seed " << options.seed << ": " << r.events << " events, " << r.launches << " launches, "
              << r.frames << " frames, " << r.stepsVisited << " of 21 steps seen, every invariant held\n";
  return 0;
}

}  // namespace

static int run(int argc, char** argv) {
  std::string data;
  bool trace = false;
  std::vector<std::string> files;
  // -1 means the option was not given; readWhole never yields a negative number, so 0 stays a
  // usable seed or event.
  long long monkeySeed = -1, events = -1, replaySeed = -1, replayEvent = -1;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::cout << kUsage << kOptions;
      return 0;
    }
    if (a == "--data") {
      if (++i >= argc) return usage("--data needs a folder");
      data = argv[i];
    } else if (a == "--monkey") {
      if (++i >= argc || !readWhole(argv[i], monkeySeed)) return usage("--monkey needs a seed (a whole number)");
    } else if (a == "--events") {
      if (++i >= argc || !readWhole(argv[i], events)) return usage("--events needs a whole number");
    } else if (a == "--replay") {
      // A missing value becomes an empty string, which has no colon and so ends in the usage
      // message below.
      std::string v = ++i < argc ? argv[i] : "";
      size_t colon = v.find(':');
      // "12:345" gives seed 12 and event 345. "12:" fails on the empty half, and "1:2:3" fails
      // because "2:3" is not all digits.
      if (colon == std::string::npos || !readWhole(v.substr(0, colon), replaySeed) ||
          !readWhole(v.substr(colon + 1), replayEvent))
        return usage("--replay needs SEED:EVENT");
    } else if (a == "--trace") {
      trace = true;
    } else if (a.size() > 1 && a[0] == '-') {
      // A lone "-" does not get here; it is taken as a file name.
      return usage(("unknown option " + a).c_str());
    } else {
      files.push_back(a);
    }
  }
  if (monkeySeed >= 0 || replaySeed >= 0) {
    if (!files.empty() || (monkeySeed >= 0 && replaySeed >= 0)) return usage("random play takes no scenario files");
    if (monkeySeed >= 0 && events < 0) return usage("--monkey needs --events N");
    MonkeyOptions options;
    options.dataFolder = data;
    if (replaySeed >= 0) {
      options.seed = static_cast<uint64_t>(replaySeed);
      // Events are numbered from 0 but options.events is a count: replaying up to event 345 plays
      // 346 events.
      options.events = replayEvent + 1;
      options.script = &std::cout;
    } else {
      options.seed = static_cast<uint64_t>(monkeySeed);
      options.events = events;
      // Effects are traced as comments within the script, so --trace has to turn the script on as
      // well.
      if (trace) options.script = &std::cout;
    }
    options.traceEffects = trace;
    if (!data.empty() && !usableDataFolder(data)) return 2;
    return play(options, replaySeed >= 0);
  }
  // Reached only when neither --monkey nor --replay was given.
  if (events >= 0) return usage("--events goes with --monkey");
  if (files.empty()) return usage("no scenario file given");
  if (!data.empty() && !usableDataFolder(data)) return 2;

  // Built once and shared by every scenario file; only the storage differs from file to file.
  KindLibrary library;
  buildGame(library);

  Outcome outcome = Outcome::Passed;
  for (const auto& file : files) {
    // Without --data, every file starts from empty storage of its own.
    std::optional<TempFolder> temp;
    // emplace runs only when --data is absent; otherwise temp stays empty and tested as false
    // below. An empty path means the folder could not be made.
    if (data.empty() && temp.emplace().path().empty()) {
      std::cerr << "fishfarm-script: " << temp->error() << "\n";
      return 2;
    }
    const std::string& folder = temp ? temp->path() : data;
    // A failed file does not end the loop: the later ones still run, and their outcomes are merged
    // into one exit status.
    outcome = worse(outcome, runFile(library, file, folder, std::cerr, trace ? &std::cout : nullptr, std::cout));
  }
  std::cout.flush();
  return static_cast<int>(outcome);
}

// Out of memory (a limit on the process, say): said, and the temporary folder goes with the
// objects that hold it as the stack unwinds.
int main(int argc, char** argv) {
  // Catching here matters for the cleanup: with no matching handler, C++ may end the program
  // without unwinding the stack, and the destructors in run() would not be sure to run.
  try {
    return run(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "%s: out of memory\n", "fishfarm-script");
    return 2;
  }
}
