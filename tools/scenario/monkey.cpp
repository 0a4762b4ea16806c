#include "scenario/monkey.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

#include <signal.h>
#include <unistd.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include "data/instance_names.hpp"
#include "data/pond_fields.hpp"
#include "platform/runtime/number.hpp"
#include "platform/storage/file_slots.hpp"
#include "scenario/runner.hpp"

namespace ff::scenario {
namespace {

constexpr int kLastStep = 21;
constexpr double kPresetScore = -100000;
const char* const kSlots[] = {"lvl1", "lvl2", "lvl3", "lvl4", "lvl5", "lvl6"};
const char* const kKeys[] = {"l1", "l2", "l3", "l4", "l5", "l6"};
const std::string kMoneyPath = std::string("farm/") + data::kMoney;
const std::string kDayPath = std::string("farm/") + data::names::kDayDial + "/" + data::names::kDayText;

// A crash names the seed and event, so the run can be replayed. The line is made before each
// event, since a signal handler may only write it.
char gCrashLine[200] = "random play: the game crashed before the first event\n";
size_t gCrashLength = sizeof "random play: the game crashed before the first event\n" - 1;

void setCrashEvent(uint64_t seed, int64_t event) {
  int n = std::snprintf(gCrashLine, sizeof gCrashLine,
                        "random play: seed %llu event %lld: the game crashed (replay: fishfarm-script --replay "
                        "%llu:%lld --trace)\n",
                        static_cast<unsigned long long>(seed), static_cast<long long>(event),
                        static_cast<unsigned long long>(seed), static_cast<long long>(event));
  gCrashLength = n > 0 ? std::min(static_cast<size_t>(n), sizeof gCrashLine - 1) : 0;
}

void writeCrashLine() {
  ssize_t ignored = ::write(2, gCrashLine, gCrashLength);
  (void)ignored;
}

[[maybe_unused]] void onCrashSignal(int sig) {
  writeCrashLine();
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

// Writes every line through it to `out` as a scenario comment.
class CommentBuf : public std::streambuf {
 public:
  explicit CommentBuf(std::ostream& out) : out_(out) {}

 protected:
  int overflow(int ch) override {
    if (ch == traits_type::eof()) return 0;
    if (lineStart_) out_ << "# ";
    out_.put(static_cast<char>(ch));
    lineStart_ = ch == '\n';
    return ch;
  }

 private:
  std::ostream& out_;
  bool lineStart_ = true;
};

struct Candidate {
  Clip* clip;
  std::string path;
};

// What a player could touch right now, each with the path a script would use for it.
struct Touchables {
  std::vector<Candidate> buttons, handles, zones, dropZones;
};

bool onStage(const Stage& stage, const Clip& c) {
  Rect b = stage.bounds(c);
  return !b.empty() && b.overlaps(Rect{0, 0, kStageWidth, kStageHeight});
}

bool looksLikeDropZone(std::string_view name) { return name.substr(0, 6) == "target" || name.substr(0, 5) == "kolam"; }

// Walks the shown part of the tree. Only clips a script can name are listed: every ancestor
// named, and the first of its siblings with its name.
void collect(const Stage& stage, Clip& c, const std::string& path, Touchables& out) {
  std::vector<std::string_view> seen;
  for (const auto& child : c.children()) {
    Clip& ch = *child;
    if (!ch.alive() || !ch.visible()) continue;
    const std::string& name = ch.name();
    if (name.empty() || std::find(seen.begin(), seen.end(), name) != seen.end()) continue;
    seen.push_back(name);
    std::string p = path.empty() ? name : path + "/" + name;
    if (ch.kind().button) {
      if (stage.clickable(ch)) out.buttons.push_back({&ch, p});
    } else if (ch.hasPressHandler()) {
      if (onStage(stage, ch)) out.handles.push_back({&ch, p});
    } else if (onStage(stage, ch)) {
      out.zones.push_back({&ch, p});
      if (looksLikeDropZone(name)) out.dropZones.push_back({&ch, p});
    }
    collect(stage, ch, p, out);
  }
}

Command plain(Command::Kind kind) {
  Command c;
  c.kind = kind;
  return c;
}

std::string describe(const Clip& c) {
  return c.name().empty() ? "an unnamed " + c.kind().id : c.name() + " (" + c.kind().id + ")";
}

// Watches the game for the invariants of random play. The first violation is kept.
class Watch {
 public:
  std::string violation;
  void flag(std::string v) {
    if (violation.empty()) violation = std::move(v);
  }

  // A script, timer or pointer handler is about to run: its clip must be alive and attached.
  void acting(const Stage& stage, const Clip& c) {
    for (const Clip* at = &c; at != &stage.root(); at = &at->parent()) {
      if (at->isNull() || !at->alive()) {
        flag(describe(c) + " acted after it was dropped");
        return;
      }
    }
  }

  void checkStep(const Stage& stage) {
    if (!stage.launched()) return;
    int step = stage.root().frame();
    if (step < 1 || step > kLastStep) flag("the root is on step " + std::to_string(step));
  }

  // Every farm field the game wrote reads as a number (a field that started as a word is no
  // farm field).
  void checkFields(const Clip& c, const std::string& path) {
    for (const auto& child : c.children()) {
      const Clip& ch = *child;
      if (!ch.alive()) continue;
      std::string p = path + "/" + (ch.name().empty() ? "(" + ch.kind().id + ")" : ch.name());
      if (ch.kind().textField && ch.textVersion() > 0) {
        const Placement* pl = ch.placement();
        const std::string& start = pl && pl->text ? *pl->text : ch.kind().startText;
        if (std::isfinite(readNumber(start)) && !std::isfinite(ch.number()))
          flag("farm field " + p + " holds " + quote(ch.text()) + ", not a number");
      }
      checkFields(ch, p);
    }
  }

  // Stored best scores only grow. The flushes are read once, then forgotten.
  void checkFlushes(EffectLog& log) {
    for (const std::string& line : log.lines()) {
      std::istringstream in(line);
      std::string word, slot, key, value;
      in >> word >> slot >> key >> value;
      if (word != "store.flush" || value == "absent") continue;
      noteStored(slot, key, readNumber(value));
    }
    log.mark();
  }

  void noteStored(const std::string& slot, const std::string& key, double v) {
    auto [it, fresh] = best.emplace(slot + " " + key, v);
    if (fresh) return;
    if (!(v >= it->second))
      flag("the stored best score " + slot + " " + key + " fell from " + formatNumber(it->second) + " to " +
           formatNumber(v));
    else
      it->second = v;
  }

  std::map<std::string, double> best;
};

class Monkey {
 public:
  Monkey(const KindLibrary& library, const MonkeyOptions& options)
      : library_(library), options_(options), rng_(options.seed ^ 0x5DEECE66DULL) {
    if (options_.script && options_.traceEffects) {
      commentBuf_ = std::make_unique<CommentBuf>(*options_.script);
      comments_ = std::make_unique<std::ostream>(commentBuf_.get());
    }
  }

  MonkeyResult run();

 private:
  uint64_t below(uint64_t n) { return n ? rng_() % n : 0; }
  void print(const std::string& line) {
    if (options_.script) *options_.script << line << "\n";
  }
  bool start(const std::string& folder);
  // Runs a command, printing it as the script line given ("" prints nothing).
  void perform(Command c, const std::string& line);
  void event();
  void idle();
  void drag(const Touchables& t);
  void release(const std::string& line);
  double money() const;
  void printFinalState();
  // The steps of run().
  void presetSlots(const std::string& folder);
  void relaunch(const std::string& folder);
  bool playEvent(int64_t i);

  const KindLibrary& library_;
  const MonkeyOptions& options_;
  std::mt19937_64 rng_;
  std::unique_ptr<CommentBuf> commentBuf_;
  std::unique_ptr<std::ostream> comments_;
  std::unique_ptr<HeadlessGame> game_;
  std::unique_ptr<Runner> runner_;
  std::ostringstream runnerReport_;
  Watch watch_;
  MonkeyResult result_;
  bool visited_[kLastStep + 1] = {};
};

bool Monkey::start(const std::string& folder) {
  runner_.reset();
  game_ = std::make_unique<HeadlessGame>(library_, folder);
  Target t = game_->target(comments_.get());
  t.afterStep = [this] { ++result_.frames; };
  runner_ = std::make_unique<Runner>(std::move(t), "random play", runnerReport_);
  Stage& stage = game_->stage;
  stage.setActWatcher([this, &stage](const Clip& c) {
    watch_.acting(stage, c);
    runner_->noteStep();
    if (&c == &stage.root() && c.frame() >= 1 && c.frame() <= kLastStep) visited_[c.frame()] = true;
  });
  // The invariants read only the store's flushes; the trace still sees every line.
  game_->platform.log.keepOnly("store.flush ");
  ++result_.launches;
  Command seed;
  seed.kind = Command::Kind::Seed;
  seed.seed = options_.seed;
  perform(seed, "seed " + std::to_string(options_.seed));
  perform(plain(Command::Kind::Launch), "launch");
  return stage.launched();
}

void Monkey::perform(Command c, const std::string& line) {
  if (!line.empty()) print(line);
  runnerReport_.str("");
  Outcome o = runner_->runCommand(c);
  // A refused drag (its zone went with the press) is play; a broken command is the driver's fault.
  if (o == Outcome::Broken) watch_.flag("the driver could not run " + runnerReport_.str());
}

double Monkey::money() const {
  Clip* m = resolve(game_->stage, kMoneyPath);
  return m ? m->number() : kNaN;
}

// Ends a printed run with checks of where it arrived, so that replaying the script proves the
// replay exact; a failure's checks are the place to start a test from.
void Monkey::printFinalState() {
  if (!options_.script) return;
  const Stage& stage = game_->stage;
  print("# Where the run arrived:");
  if (!stage.launched()) return;
  print("expect step == " + std::to_string(stage.root().frame()));
  if (Clip* m = resolve(stage, kMoneyPath)) print("expect " + kMoneyPath + " text == " + quote(m->text()));
  if (Clip* d = resolve(stage, kDayPath)) print("expect " + kDayPath + " text == " + quote(d->text()));
  for (int i = 0; i < 6; ++i) {
    auto v = game_->stored(kSlots[i], kKeys[i]);
    print(std::string("expect slot ") + kSlots[i] + " " + kKeys[i] + (v ? " == " + formatNumber(*v) : " absent"));
  }
}

void Monkey::idle() {
  uint64_t r = below(100);
  int64_t n = r < 70   ? 1 + static_cast<int64_t>(below(24))
              : r < 95 ? 25 + static_cast<int64_t>(below(216))
                       : 241 + static_cast<int64_t>(below(2160));
  Command c;
  c.kind = Command::Kind::Frames;
  c.count = n;
  perform(c, "frames " + std::to_string(n));
}

void Monkey::drag(const Touchables& t) {
  const Candidate& handle = t.handles[below(t.handles.size())];
  uint64_t r = below(100);
  if (r < 85 && (!t.dropZones.empty() || !t.zones.empty())) {
    const auto& pool = r < 60 && !t.dropZones.empty() ? t.dropZones : t.zones.empty() ? t.dropZones : t.zones;
    const Candidate& zone = pool[below(pool.size())];
    // The drag in its single steps, so that a zone the press takes away is no failed drag: the
    // script says drag only when the zone is still there to carry the handle to.
    Command press;
    press.kind = Command::Kind::Press;
    press.path = handle.path;
    perform(press, "");
    if (resolve(game_->stage, zone.path)) {
      print("drag " + handle.path + " " + zone.path);
      Command move;
      move.kind = Command::Kind::MoveTo;
      move.path = zone.path;
      perform(move, "");
      release("");
    } else {
      print("press " + handle.path);
      release("release");
    }
  } else if (r < 92 && !t.zones.empty()) {
    // Held while time passes (the dialog may move on or leave meanwhile), then let go over a
    // zone if it is still there.
    const Candidate& zone = t.zones[below(t.zones.size())];
    Command press;
    press.kind = Command::Kind::Press;
    press.path = handle.path;
    perform(press, "press " + handle.path);
    idle();
    if (resolve(game_->stage, zone.path)) {
      Command move;
      move.kind = Command::Kind::MoveTo;
      move.path = zone.path;
      perform(move, "moveto " + zone.path);
    }
    release("release");
  } else {
    Command press;
    press.kind = Command::Kind::Press;
    press.path = handle.path;
    perform(press, "press " + handle.path);
    Command move;
    move.kind = Command::Kind::MoveBy;
    move.dx = static_cast<double>(below(1201)) - 600;
    move.dy = static_cast<double>(below(801)) - 400;
    perform(move, "moveby " + formatNumber(move.dx) + " " + formatNumber(move.dy));
    release("release");
  }
}

// A purchase is made when the handle is let go on its zone: the money may not fall below 0 then.
void Monkey::release(const std::string& line) {
  double before = money();
  perform(plain(Command::Kind::Release), line);
  double after = money();
  if (after < before && after < 0)
    watch_.flag("a purchase took the money below 0: " + std::string(data::kMoney) + " from " + formatNumber(before) +
                " to " + formatNumber(after));
}

void Monkey::event() {
  Stage& stage = game_->stage;
  Touchables t;
  if (stage.launched()) collect(stage, stage.root(), "", t);
  uint64_t r = below(100);
  if (r < 38 && !t.buttons.empty()) {
    const Candidate& b = t.buttons[below(t.buttons.size())];
    Command c;
    c.kind = Command::Kind::Click;
    c.path = b.path;
    perform(c, "click " + b.path);
  } else if (r < 60 && !t.handles.empty()) {
    drag(t);
  } else if (r >= 60 && r < 64) {
    static const std::pair<Key, const char*> keys[] = {
        {Key::Back, "back"}, {Key::Menu, "menu"}, {Key::Home, "home"}, {Key::Menu, "menu"}};
    const auto& k = keys[below(4)];
    Command c;
    c.kind = Command::Kind::Key;
    c.hardKey = k.first;
    perform(c, std::string("key ") + k.second);
  } else if (r >= 64 && r < 65) {
    perform(plain(Command::Kind::Deactivate), "deactivate");
  } else {
    idle();
  }
}

// Every level open: each empty slot gets a score far below any the game gives, so that every
// real final result is stored and the store rule is played too.
void Monkey::presetSlots(const std::string& folder) {
  FileSlotStore disk(folder);
  for (int i = 0; i < 6; ++i) {
    std::optional<double> v = disk.read(kSlots[i], kKeys[i]);
    if (!v) {
      disk.write(kSlots[i], kKeys[i], kPresetScore);
      disk.flush(kSlots[i]);
      v = kPresetScore;
    }
    print(std::string("slot ") + kSlots[i] + " " + kKeys[i] + " " + formatNumber(*v));
    watch_.noteStored(kSlots[i], kKeys[i], *v);
  }
}

// The player left the app: it starts again on the same phone, its slots kept.
void Monkey::relaunch(const std::string& folder) {
  print("# The app exited; the run goes on from a fresh launch with the same --data folder:");
  print("# ---- next file ----");
  FileSlotStore disk(folder);
  for (int k = 0; k < 6; ++k)
    if (auto v = disk.read(kSlots[k], kKeys[k])) watch_.noteStored(kSlots[k], kKeys[k], *v);
  start(folder);
}

// One random event and the invariants after it; false when one broke.
bool Monkey::playEvent(int64_t i) {
  print("# event " + std::to_string(i));
  try {
    event();
  } catch (const std::exception& e) {
    watch_.flag(std::string("the game threw: ") + e.what());
  } catch (...) {
    watch_.flag("the game threw");
  }
  Stage& stage = game_->stage;
  watch_.checkStep(stage);
  if (Clip* farm = resolve(stage, "farm")) watch_.checkFields(*farm, "farm");
  EffectLog& log = game_->platform.log;
  result_.peakEffectLines = std::max<int64_t>(result_.peakEffectLines, static_cast<int64_t>(log.lines().size()));
  watch_.checkFlushes(log);
  result_.events = i + 1;
  if (watch_.violation.empty()) return true;
  result_.ok = false;
  result_.failedAt = i;
  result_.violation = watch_.violation;
  return false;
}

// A hang is an event that never ends: while it lives, a watchdog reports one with the seed and
// the event's index, and ends the program.
class HangWatch {
 public:
  HangWatch(uint64_t seed, int hangSeconds) : seed_(seed), hangSeconds_(hangSeconds) {
    started_ = nowMs();
    thread_ = std::thread([this] { watch(); });
  }
  ~HangWatch() {
    {
      std::lock_guard<std::mutex> lock(doneLock_);
      done_ = true;
    }
    doneSignal_.notify_all();
    thread_.join();
  }
  HangWatch(const HangWatch&) = delete;
  HangWatch& operator=(const HangWatch&) = delete;
  // An event begins.
  void begin(int64_t event) {
    current_ = event;
    started_ = nowMs();
  }

 private:
  static int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  void watch() {
    std::unique_lock<std::mutex> lock(doneLock_);
    while (!doneSignal_.wait_for(lock, std::chrono::milliseconds(200), [&] { return done_; })) {
      if (nowMs() - started_ > hangSeconds_ * 1000LL) {
        std::fprintf(stderr, "random play: seed %llu event %lld: no progress for %d seconds (a hang)\n",
                     static_cast<unsigned long long>(seed_), static_cast<long long>(current_.load()), hangSeconds_);
        std::fflush(stderr);
        std::_Exit(1);
      }
    }
  }

  uint64_t seed_;
  int hangSeconds_;
  std::atomic<int64_t> current_{0};
  std::atomic<int64_t> started_{0};
  std::mutex doneLock_;
  std::condition_variable doneSignal_;
  bool done_ = false;
  std::thread thread_;
};

MonkeyResult Monkey::run() {
  std::optional<TempFolder> temp;
  if (options_.dataFolder.empty() && temp.emplace().path().empty()) {
    result_.ok = false;
    result_.violation = temp->error();
    return result_;
  }
  const std::string& folder = temp ? temp->path() : options_.dataFolder;
  print("# Random play, seed " + std::to_string(options_.seed) + ".");
  presetSlots(folder);
  if (!start(folder)) {
    result_.ok = false;
    result_.violation = "the game has no root sequence to launch";
    return result_;
  }
  {
    HangWatch hangs(options_.seed, options_.hangSeconds);
    for (int64_t i = 0; i < options_.events; ++i) {
      hangs.begin(i);
      setCrashEvent(options_.seed, i);
      if (game_->stage.exited()) relaunch(folder);
      if (!playEvent(i)) break;
    }
  }
  printFinalState();
  for (bool v : visited_) result_.stepsVisited += v;
  runner_.reset();
  game_.reset();
  return result_;
}

}  // namespace

void installCrashReport() {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizers report the fault themselves; the line follows their report.
  __sanitizer_set_death_callback(writeCrashLine);
#else
  for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) ::signal(sig, onCrashSignal);
#endif
}

MonkeyResult runMonkey(const KindLibrary& library, const MonkeyOptions& options) {
  Monkey monkey(library, options);
  return monkey.run();
}

}  // namespace ff::scenario
