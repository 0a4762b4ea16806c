/*
 * Plays a parsed Scenario against a Stage and reports each failed check or broken line.
 * runScenarioFile picks the data folder and builds the library; runFile reads and parses the
 * script, wires a HeadlessGame's parts into a Target and hands that to a Runner. Runner::run
 * passes the commands one by one to runCommand, which enforces what is allowed before launch and
 * after exit. Every path that moves the game goes through step or afterInput, so trace and hooks
 * see the new state. TempFolder shares its path with signal handlers through globals, to remove
 * the folder even when a signal ends the program.
 */
#include "scenario/runner.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <iterator>

#include "game.hpp"

#include "platform/runtime/number.hpp"
#include "platform/storage/data_folder.hpp"
#include "platform/storage/file_slots.hpp"
#include "scenario/dump.hpp"

namespace ff::scenario {
namespace {

// The centre of a clip's shown bounds, or its position when it shows nothing.
void centreOf(const Stage& stage, const Clip& c, double& x, double& y) {
  Rect b = stage.bounds(c);
  x = b.empty() ? stage.globalX(c) : b.cx();
  y = b.empty() ? stage.globalY(c) : b.cy();
}

// What a report line shows of a text from a script: control bytes written as \xNN (never sent
// to the terminal as they are), and a word longer than kLongestWord cut, "..." after it.
constexpr size_t kLongestWord = 80;
// `word` counts the bytes since the last space, and a control byte counts as one although it
// prints as four characters. A word of 85 bytes shows its first 80, the 81st adds "..." and the
// rest are dropped.
std::string printable(std::string_view text) {
  std::string out;
  size_t word = 0;
  for (char ch : text) {
    auto byte = static_cast<unsigned char>(ch);
    word = ch == ' ' ? 0 : word + 1;
    if (word > kLongestWord) {
      if (word == kLongestWord + 1) out += "...";
      continue;
    }
    // The byte is compared as unsigned, since a plain char may be negative for bytes from 0x80 up
    // and would then pass for a control byte. Byte 0x1b is written as \x1b: 1 from the high half,
    // 11 or b from the low.
    if (byte < 0x20 || byte == 0x7f) {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += ch;
    }
  }
  return out;
}

}  // namespace

// Ranks by the numeric value of the enumerators, so reordering Outcome changes which result a run
// ends with, and also the number runScenarioFile returns.
Outcome worse(Outcome a, Outcome b) { return static_cast<int>(a) >= static_cast<int>(b) ? a : b; }

// Starting lastStep_ from a game that is already launched keeps the first trace line from
// reporting a step that was not entered during this run. With a trace, the log and the stage hold
// callbacks that capture `this`, so the Runner must stay at its address and end before they do.
Runner::Runner(Target target, std::string fileName, std::ostream& report)
    : t_(std::move(target)), file_(std::move(fileName)), report_(report) {
  if (t_.stage->launched()) lastStep_ = t_.stage->root().frame();
  if (t_.trace) {
    previousOnLine_ = t_.log->onLine;
    t_.log->onLine = [this](const std::string& line) {
      // The step is noted before the line is written, so an effect appears in the trace below the
      // step it happened in.
      noteStep();
      *t_.trace << line << "\n";
      if (previousOnLine_) previousOnLine_(line);
    };
    // A step change is seen the moment the root's script for it is about to run, even when the
    // root moves on again within the same clock step.
    t_.stage->setActWatcher([this](const Clip&) { noteStep(); });
  }
}

Runner::~Runner() {
  if (t_.trace) {
    t_.log->onLine = previousOnLine_;
    t_.stage->setActWatcher({});
  }
}

Outcome Runner::fail(int line, const std::string& expected, const std::string& saw) {
  report_ << printable(file_) << ":" << line << ": expected " << printable(expected) << " but saw " << printable(saw)
          << "\n";
  return Outcome::Failed;
}

Outcome Runner::broken(int line, const std::string& message) {
  report_ << printable(file_) << ":" << line << ": error: " << printable(message) << "\n";
  return Outcome::Broken;
}

// Writes `outcome` only when the path fails to resolve, so callers preset it to Passed and return
// it when they get null.
Clip* Runner::need(int line, const std::string& path, Outcome& outcome) {
  Clip* c = resolve(*t_.stage, path);
  if (!c) outcome = broken(line, "path " + path + " does not resolve");
  return c;
}

void Runner::noteStep() {
  if (!t_.stage->launched()) return;
  int s = t_.stage->root().frame();
  if (s == lastStep_) return;
  lastStep_ = s;
  if (t_.trace) *t_.trace << "step " << s << "\n";
}

// The hook comes last, so it sees the state after the clock step and its step change is already in
// the trace.
void Runner::step() {
  t_.stage->step();
  noteStep();
  if (t_.afterStep) t_.afterStep();
}

void Runner::moveToCentre(const Clip& c) {
  double x, y;
  centreOf(*t_.stage, c, x, y);
  t_.stage->pointerMove(x, y);
  afterInput();
}

void Runner::afterInput() {
  noteStep();
  if (t_.afterInput) t_.afterInput();
}

Outcome Runner::runUntil(const Command& c) {
  CheckContext cx{*t_.stage, *t_.log, t_.stored};
  // The condition is tested before the first step and again after the last. With "max 2" it is
  // evaluated at i = 0, 1 and 2 with two steps between, so a condition that comes true on the last
  // frame still passes, and "max 0" tests once without stepping.
  for (int64_t i = 0;; ++i) {
    Verdict v = evaluate(c.check, cx);
    if (v.holds()) return Outcome::Passed;
    if (v.kind == Verdict::Kind::Broken) return broken(c.line, v.saw);
    // An exited game ends the wait at once, as further steps could not be expected to change the
    // answer.
    if (i >= c.count || t_.stage->exited())
      return fail(c.line, c.check.source + " within " + std::to_string(c.count) + " frames", v.saw);
    step();
  }
}

Outcome Runner::runSetUp(const Command& c) {
  using K = Command::Kind;
  switch (c.kind) {
    case K::Slot:
      if (!t_.presets) return broken(c.line, "this run cannot preset slots");
      t_.presets->write(c.slot, c.key, c.number);
      // Written through to disk here, because stored() reads slots from the folder with a store of
      // its own.
      if (!t_.presets->flush(c.slot)) return broken(c.line, "could not store slot " + c.slot);
      return Outcome::Passed;
    case K::Seed:
      if (!t_.random) return broken(c.line, "this run cannot seed the random source");
      t_.random->seed(c.seed);
      return Outcome::Passed;
    case K::Random:
      if (!t_.random) return broken(c.line, "this run cannot feed the random source");
      for (double v : c.values) t_.random->queue(v);
      return Outcome::Passed;
    default: return Outcome::Passed;
  }
}

Outcome Runner::runLaunch(const Command& c) {
  Stage& stage = *t_.stage;
  if (stage.launched()) return broken(c.line, "the game is already launched");
  stage.launch();
  // launch() gives no result that is used here, so a second look at launched() tells whether there
  // was a root to start.
  if (!stage.launched()) return broken(c.line, "the game has no root sequence");
  afterInput();
  return Outcome::Passed;
}

Outcome Runner::runExpect(const Command& c) {
  Verdict v = evaluate(c.check, CheckContext{*t_.stage, *t_.log, t_.stored});
  if (v.holds()) return Outcome::Passed;
  if (v.kind == Verdict::Kind::Broken) return broken(c.line, v.saw);
  return fail(c.line, c.check.source, v.saw);
}

Outcome Runner::runDump(const Command& c) {
  Outcome o = Outcome::Passed;
  Clip* at = need(c.line, c.path, o);
  if (at) dumpJson(*t_.stage, *at, t_.dump ? *t_.dump : report_);
  return o;
}

Outcome Runner::runClick(const Command& c) {
  Stage& stage = *t_.stage;
  // A player cannot click a button that is not there: a failed check, not a broken script.
  Clip* b = resolve(stage, c.path);
  if (!b) return fail(c.line, c.path + " clickable", "no such clip");
  std::string why = whyNotClickable(stage, *b);
  if (!why.empty()) return fail(c.line, c.path + " clickable", why);
  stage.click(*b);
  afterInput();
  return Outcome::Passed;
}

// press HANDLE, and for a drag: carry it to the centre of the zone and release it there.
Outcome Runner::runPressOrDrag(const Command& c) {
  using K = Command::Kind;
  Stage& stage = *t_.stage;
  Outcome o = Outcome::Passed;
  Clip* handle = need(c.line, c.path, o);
  if (!handle) return o;
  // The zone is resolved before the press just to report a wrong path as a broken script while the
  // game is still untouched. The pointer is not kept, because the press may run scripts that
  // remove the clip.
  if (c.kind == K::Drag && !need(c.line, c.path2, o)) return o;
  if (!stage.press(*handle)) {
    afterInput();
    return fail(c.line, c.path + " to take a press",
                handle->shownOnScreen() ? std::string("nothing that takes presses") : std::string("hidden"));
  }
  afterInput();
  if (c.kind == K::Press) return o;
  // Resolved anew after the press. If the zone has gone, the handle is released before the failure
  // is reported; otherwise later commands would run with the press still held.
  Clip* zone = resolve(stage, c.path2);
  if (!zone) {
    stage.release();
    afterInput();
    return fail(c.line, c.path2 + " to exist after the press", "it dropped by the press");
  }
  moveToCentre(*zone);
  stage.release();
  afterInput();
  return o;
}

Outcome Runner::runSet(const Command& c) {
  Outcome o = Outcome::Passed;
  Clip* field = need(c.line, c.path, o);
  if (!field) return o;
  if (!field->kind().textField) return broken(c.line, c.path + " is not a text field");
  field->setText(c.text);
  afterInput();
  return o;
}

// The running commands other than until, on a launched game that has not exited.
Outcome Runner::runInput(const Command& c) {
  using K = Command::Kind;
  Stage& stage = *t_.stage;
  Outcome o = Outcome::Passed;
  switch (c.kind) {
    case K::Frames:
      // Frames returns without afterInput, since step() has already noted the step and called the
      // afterStep hook for each frame.
      for (int64_t i = 0; i < c.count && !stage.exited(); ++i) step();
      return o;
    case K::Click: return runClick(c);
    case K::Press:
    case K::Drag: return runPressOrDrag(c);
    case K::MoveTo: {
      Clip* at = need(c.line, c.path, o);
      if (at) moveToCentre(*at);
      return o;
    }
    // Relative to where the pointer is now: from (100, 50), "moveby 10 -5" moves it to (110, 45).
    case K::MoveBy: stage.pointerMove(stage.pointerX() + c.dx, stage.pointerY() + c.dy); break;
    case K::Release: stage.release(); break;
    case K::Key: stage.key(c.hardKey); break;
    case K::Deactivate: stage.deactivate(); break;
    case K::Set: return runSet(c);
    default: return o;
  }
  afterInput();
  return o;
}

Outcome Runner::runCommand(const Command& c) {
  using K = Command::Kind;
  Stage& stage = *t_.stage;
  // The order of the tests in this method is the rule book. Set-up must precede launch; mark,
  // expect and dump work at any time, even before launch or after exit; everything else needs a
  // launched game.
  if (c.isSetUp())
    return stage.launched() ? broken(c.line, "set-up lines (slot, seed, random) come before launch") : runSetUp(c);
  switch (c.kind) {
    case K::Launch: return runLaunch(c);
    case K::Mark: t_.log->mark(); return Outcome::Passed;
    case K::Expect: return runExpect(c);
    case K::Dump: return runDump(c);
    default: break;
  }
  // Running commands.
  if (!stage.launched()) return broken(c.line, "the game is not launched yet");
  // Until is handled before the exit test, so a condition is still judged on a game that has
  // exited instead of passing unseen.
  if (c.kind == K::Until) return runUntil(c);
  if (stage.exited()) return Outcome::Passed;  // the app has exited: nothing runs any more
  return runInput(c);
}

// With any parse error nothing is played, but every error is reported. While playing, a failed
// check lets the following commands run, so one run can report several failures; a broken line
// stops it.
Outcome Runner::run(const Scenario& script) {
  if (!script.errors.empty()) {
    for (const auto& e : script.errors) broken(e.line, e.message);
    return Outcome::Broken;
  }
  Outcome outcome = Outcome::Passed;
  for (const auto& c : script.commands) {
    outcome = worse(outcome, runCommand(c));
    if (outcome == Outcome::Broken) break;
  }
  return outcome;
}

// Members are initialized in the order the class declares them, not the order written here. The
// folder has to come before platform, and platform before stage, because each is built from the
// one before.
HeadlessGame::HeadlessGame(const KindLibrary& library, std::string dataFolder)
    : folder(std::move(dataFolder)), platform(folder), stage(library, platform.platform) {}

// A new store is opened on the folder for each question, so the answer comes from what was flushed
// and not from what platform.files holds in memory.
std::optional<double> HeadlessGame::stored(std::string_view slot, std::string_view key) const {
  FileSlotStore disk(folder);
  return disk.read(slot, key);
}

Target HeadlessGame::target(std::ostream* trace) {
  Target t;
  t.stage = &stage;
  t.log = &platform.log;
  t.presets = &platform.files;
  // The callback captures this HeadlessGame, so the Target must not be used after the game is
  // gone.
  t.stored = [this](std::string_view slot, std::string_view key) { return stored(slot, key); };
  t.random = &platform.random;
  t.trace = trace;
  return t;
}

// Success is judged by `why` being empty at the end. It is not cleared here, so a caller must pass
// it in empty. On failure `text` comes back empty, without a half-read script.
bool readScenarioFile(const std::string& path, std::string& text, std::string& why) {
  text.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    why = std::string("cannot read the file: ") + std::strerror(errno);
    return false;
  }
  struct stat st {};
  // Opening a folder for reading succeeds on POSIX systems, so it is caught here to give a clearer
  // message than the failing read would.
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    why = "this is a folder, not a scenario file";
    return false;
  }
  char buffer[1 << 16];
  while (true) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = std::string("cannot read the file: ") + std::strerror(errno);
      break;
    }
    if (n == 0) break;
    // Tested before the append, so `text` never grows past the limit. Counting what was read, not
    // asking for the file's size, makes the limit hold for pipes too.
    if (text.size() + size_t(n) > kMaxScenarioBytes) {
      why = "the file is larger than " + std::to_string(kMaxScenarioBytes >> 20) + " MiB, the most a scenario may be";
      break;
    }
    text.append(buffer, size_t(n));
  }
  ::close(fd);
  if (!why.empty()) text.clear();
  return why.empty();
}

Outcome runFile(const KindLibrary& library, const std::string& path, const std::string& dataFolder,
                std::ostream& report, std::ostream* trace, std::ostream& out,
                const std::function<void(Stage&)>& afterStep, const std::function<void(Stage&)>& atEnd) {
  std::string text, why;
  if (!readScenarioFile(path, text, why)) {
    report << path << ": error: " << why << "\n";
    return Outcome::Broken;
  }
  Scenario script = parse(text);
  HeadlessGame game(library, dataFolder);
  Target t = game.target(trace);
  t.dump = &out;
  // The same hook serves clock steps and input, so it also runs after a launch, click or key that
  // advances no frame.
  if (afterStep) {
    t.afterStep = [&] { afterStep(game.stage); };
    t.afterInput = t.afterStep;
  }
  Outcome outcome;
  {
    // The inner block ends the Runner first, which takes its trace callbacks off the log and the
    // stage before the scores are stored and atEnd runs.
    Runner runner(std::move(t), path, report);
    outcome = runner.run(script);
  }
  // The run's end is the game's quit: a best score it could not store is tried once more.
  for (const std::string& line : storeUnsavedScoresAtQuit(game.platform.slots))
    report << program_invocation_short_name << ": quitting: " << line << "\n";
  if (atEnd) atEnd(game.stage);
  return outcome;
}

int runScenarioFile(const std::string& path, const RunOptions& options) {
  std::ostream& report = options.report ? *options.report : std::cerr;
  std::optional<TempFolder> temp;
  std::string why;
  if (!options.dataFolder.empty() && !makeDataFolder(options.dataFolder, why)) {
    report << "fishfarm: cannot use " << options.dataFolder << " as the data folder: " << why << "\n";
    return static_cast<int>(Outcome::Broken);
  }
  // `temp` gets a value just when no data folder was given. It lives until this function returns,
  // so the folder outlasts the game that stores its slots there.
  if (options.dataFolder.empty() && temp.emplace().path().empty()) {
    report << "fishfarm: " << temp->error() << "\n";
    return static_cast<int>(Outcome::Broken);
  }
  KindLibrary library;
  buildGame(library);
  const std::string& folder = temp ? temp->path() : options.dataFolder;
  return static_cast<int>(runFile(library, path, folder, report, options.trace, options.out ? *options.out : std::cout,
                                  options.afterStep, options.atEnd));
}

namespace {

// The live temporary folder, for a run that Ctrl-C, SIGTERM, SIGHUP, SIGQUIT or a closed output
// pipe ends before its end. What
// the handler does is async-signal-safe: the folder holds plain files only (the slots).
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};
// A plain array, because a signal handler cannot safely use a std::string that may be changing. It
// holds one path, so it serves one live TempFolder at a time; a first byte of zero means there is
// none.
char gFolderToRemove[PATH_MAX];
struct sigaction gBefore[std::size(kEndingSignals)];

// Called from a signal handler, so it uses system calls and a stack buffer; opendir would allocate
// memory. unlinkat with flag 0 does not remove subfolders. A pass that removes nothing ends the
// loop, so an entry that cannot be removed does not keep it running.
void emptyAndRemove(const char* folder) {
  int dir = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    // Names removed while the folder is read may hide others: read it again until none is left.
    for (bool removed = true; removed;) {
      removed = false;
      ::lseek(dir, 0, SEEK_SET);
      alignas(dirent64) char buffer[4096];
      ssize_t n;
      while ((n = ::getdents64(dir, buffer, sizeof buffer)) > 0) {
        for (ssize_t at = 0; at < n;) {
          const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
          // Entries vary in length, so d_reclen leads to the next one. The move comes before the
          // `continue` for "." and "..", which would otherwise loop on the same entry.
          at += entry->d_reclen;
          const char* name = entry->d_name;
          if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
          if (::unlinkat(dir, name, 0) == 0) removed = true;
        }
      }
    }
    ::close(dir);
  }
  ::rmdir(folder);
}

// The signal is blocked while its handler runs, so the raise at the end stays pending until the
// handler returns; then the default action ends the program, and its parent sees the true signal
// as the cause.
void removeAndEnd(int signal) {
  if (gFolderToRemove[0] != '\0') emptyAndRemove(gFolderToRemove);
  // Then the signal ends the program as it would have without this handler.
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

// Set while a temporary folder lives; a signal ignored when the program started stays ignored.
void removeOnEndingSignals(bool on) {
  for (size_t i = 0; i < std::size(kEndingSignals); ++i) {
    if (!on) {
      ::sigaction(kEndingSignals[i], &gBefore[i], nullptr);
      continue;
    }
    ::sigaction(kEndingSignals[i], nullptr, &gBefore[i]);
    // Under nohup, for example, SIGHUP is ignored from the start and must not begin to end the
    // program. gBefore was filled before this test, so switching off can restore every entry
    // alike.
    if (gBefore[i].sa_handler == SIG_IGN) continue;
    struct sigaction act {};
    act.sa_handler = removeAndEnd;
    ::sigemptyset(&act.sa_mask);
    // With all the ending signals masked, a second Ctrl-C or a SIGTERM cannot interrupt the
    // removal halfway.
    for (int other : kEndingSignals) ::sigaddset(&act.sa_mask, other);
    ::sigaction(kEndingSignals[i], &act, nullptr);
  }
}

}  // namespace

TempFolder::TempFolder() {
  // Not std::filesystem::temp_directory_path: it throws on a TMPDIR that is not a folder.
  const char* env = std::getenv("TMPDIR");
  // An unset and an empty TMPDIR both fall back to /tmp. Below, trailing slashes are cut, but a
  // lone "/" is kept.
  std::string base = env && *env ? env : "/tmp";
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  std::string pattern = base + "/fishfarm-XXXXXX";
  // mkdtemp replaces the X's in place, so it needs a writable copy that ends in a zero byte.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  // The length is tested first, so no folder is made whose path would not fit the handler's array
  // with its final zero byte.
  if (pattern.size() < sizeof gFolderToRemove && ::mkdtemp(buffer.data())) {
    path_ = buffer.data();
    // The signals are blocked while the name is set, so that a handler never sees half of it.
    sigset_t ending, before;
    ::sigemptyset(&ending);
    for (int signal : kEndingSignals) ::sigaddset(&ending, signal);
    ::sigprocmask(SIG_BLOCK, &ending, &before);
    std::memcpy(gFolderToRemove, path_.c_str(), path_.size() + 1);
    // Handlers go in while the signals are still blocked. One that arrives meanwhile is delivered
    // once the mask is restored, and finds both the handler and the complete path.
    removeOnEndingSignals(true);
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    return;
  }
  // mkdtemp was not called in this case, so errno would hold something unrelated to the message
  // below.
  if (pattern.size() >= sizeof gFolderToRemove) errno = ENAMETOOLONG;
  error_ = "cannot make a temporary folder in " + base + (env && *env ? " (TMPDIR)" : "") + ": " + std::strerror(errno);
}

TempFolder::~TempFolder() {
  if (path_.empty()) return;
  // The earlier handlers return before the name is cleared, and the folder is deleted last, so
  // removeAndEnd does not run beside remove_all on the same files.
  removeOnEndingSignals(false);
  gFolderToRemove[0] = '\0';
  std::error_code ec;
  // The overload with an error code reports failure without a filesystem_error, which must not
  // leave a destructor.
  std::filesystem::remove_all(path_, ec);
}

}  // namespace ff::scenario
