/*
 * Turns script text into Commands without running anything. Control passes down in layers: parse
 * cuts the source into lines, parseLine skips blank and comment lines, tokenize cuts a line into
 * Tokens, and parseWords finds the reader that checks the words and fills the Command. The expect
 * and until readers share parseCondition, which fills the Command's Check. A bad line sets the
 * error text; parse files it under the line number and goes on to the next line. The quoted flag
 * of a Token travels with it, because readers tell a bare word from a text by that flag.
 */
#include "scenario/parser.hpp"

#include <cmath>
#include <optional>

#include "platform/runtime/number.hpp"
#include "platform/runtime/scene.hpp"
#include "platform/storage/file_slots.hpp"

namespace ff::scenario {
namespace {

// The carriage return counts as a blank, so a line passed straight to parseLine with one still at
// its end reads the same as without it.
bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::optional<Op> readOp(const Token& t) {
  if (t.quoted) return std::nullopt;
  if (t.text == "==") return Op::Eq;
  if (t.text == "!=") return Op::Ne;
  if (t.text == "<") return Op::Lt;
  if (t.text == "<=") return Op::Le;
  if (t.text == ">") return Op::Gt;
  if (t.text == ">=") return Op::Ge;
  return std::nullopt;
}

// These names must agree with propName: this table reads what a script writes, and propName spells
// the same property in messages.
std::optional<Prop> readProp(const Token& t) {
  if (t.quoted) return std::nullopt;
  static constexpr std::pair<std::string_view, Prop> table[] = {
      {"text", Prop::Text},       {"number", Prop::Number},       {"frame", Prop::Frame}, {"playing", Prop::Playing},
      {"visible", Prop::Visible}, {"exists", Prop::Exists},       {"x", Prop::X},         {"y", Prop::Y},
      {"alpha", Prop::Alpha},     {"clickable", Prop::Clickable},
  };
  for (const auto& [name, prop] : table)
    if (t.text == name) return prop;
  return std::nullopt;
}

// Decides the branch readValue takes. A property that is neither listed here nor Prop::Text has
// its value read as a number, so a new boolean property must be added here too.
bool isBoolProp(Prop p) {
  return p == Prop::Playing || p == Prop::Visible || p == Prop::Exists || p == Prop::Clickable;
}

// A path: bare words joined by '/', no empty segment.
bool validPath(const Token& t, std::string& error) {
  if (t.quoted || t.text.empty()) {
    error = "a path is a bare word, not " + quote(t.text);
    return false;
  }
  size_t at = 0;
  // Each pass takes one segment from `at` up to the next slash. For "a//b" the second pass starts
  // at 2 and finds a slash at 2, so the segment is empty; for "a/" it starts at 2, the end of the
  // text, and fails the same way.
  while (true) {
    size_t slash = t.text.find('/', at);
    size_t end = slash == std::string::npos ? t.text.size() : slash;
    if (end == at) {
      error = "path " + t.text + " has an empty segment";
      return false;
    }
    if (slash == std::string::npos) return true;
    at = slash + 1;
  }
}

// A bare number as the game reads a field; NaN when it is not one.
std::optional<double> bareNumber(const Token& t) {
  if (t.quoted) return std::nullopt;
  return readNumber(t.text);
}

bool wholeCount(const Token& t, int64_t& out, std::string& error, std::string_view what) {
  auto v = bareNumber(t);
  if (!v || !std::isfinite(*v) || *v < 0 || *v != std::floor(*v) || *v > 1e12) {
    error = std::string(what) + " must be a whole number of 0 or more, not " + (t.quoted ? quote(t.text) : t.text);
    return false;
  }
  out = static_cast<int64_t>(*v);
  return true;
}

// The property fixes which type of value is allowed, and the operator must suit it: booleans and
// texts have no order, so < and its like are refused while reading rather than when the check
// runs.
bool readValue(const Token& t, Prop prop, Op op, Value& out, std::string& error) {
  if (isBoolProp(prop)) {
    if (t.quoted || (t.text != "true" && t.text != "false")) {
      error =
          std::string(propName(prop)) + " is compared with true or false, not " + (t.quoted ? quote(t.text) : t.text);
      return false;
    }
    if (op != Op::Eq && op != Op::Ne) {
      error = "a boolean is compared with == or != only";
      return false;
    }
    out.type = Value::Type::Bool;
    out.boolean = t.text == "true";
    return true;
  }
  if (prop == Prop::Text) {
    if (!t.quoted) {
      error = "a text is written in double quotes, not " + t.text;
      return false;
    }
    if (op != Op::Eq && op != Op::Ne) {
      error = "a text is compared with == or != only";
      return false;
    }
    out.type = Value::Type::Text;
    out.text = t.text;
    return true;
  }
  if (t.quoted) {
    error = std::string(propName(prop)) + " is compared with a bare number, not " + quote(t.text);
    return false;
  }
  out.type = Value::Type::Number;
  out.number = readNumber(t.text);
  // NaN is how readNumber reports a word that is no number. Let through, it would make a check
  // meaningless: with NaN on one side == and the order comparisons are false and != is true.
  if (std::isnan(out.number)) {
    error = std::string(propName(prop)) + " is compared with a number, not " + t.text;
    return false;
  }
  return true;
}

// Rebuilds the condition from its tokens, so runs of blanks shrink to one space. Quoted words get
// their quotes and escapes back; without them a text with spaces would look like several words in
// a message.
std::string joinSource(const std::vector<Token>& words, size_t from, size_t to) {
  std::string s;
  for (size_t i = from; i < to; ++i) {
    if (!s.empty()) s += ' ';
    s += words[i].quoted ? quote(words[i].text) : words[i].text;
  }
  return s;
}

// OP VALUE where the value is a bare number.
bool readNumberComparison(const Token& opWord, const Token& valueWord, Check& c, std::string_view what,
                          std::string& error) {
  auto op = readOp(opWord);
  if (!op) {
    error = "unknown comparison " + opWord.text;
    return false;
  }
  auto v = bareNumber(valueWord);
  if (!v) {
    error = std::string(what) + " is compared with a bare number";
    return false;
  }
  if (std::isnan(*v)) {
    error = std::string(what) + " is compared with a number, not " + valueWord.text;
    return false;
  }
  // The value's type is left at its default, Number, which is right because c belongs to a freshly
  // reset Command.
  c.op = *op;
  c.value.number = *v;
  return true;
}

// Reads a condition from words[from, to).
bool parseCondition(const std::vector<Token>& w, size_t from, size_t to, Check& c, std::string& error) {
  size_t n = to - from;
  c.source = joinSource(w, from, to);
  if (n == 0) {
    error = "missing condition";
    return false;
  }
  const Token& head = w[from];
  // The special forms are known by their first word together with their word count, so a clip may
  // still be called event, step or slot. "step frame == 3" has four words and is read below as the
  // property check of a path named step.
  if (!head.quoted && (head.text == "event" || head.text == "noevent") && n == 2) {
    if (!w[from + 1].quoted) {
      error = "the effect text is written in double quotes";
      return false;
    }
    c.kind = head.text == "event" ? Check::Kind::Event : Check::Kind::NoEvent;
    c.text = w[from + 1].text;
    return true;
  }
  if (!head.quoted && head.text == "step" && n == 3) {
    c.kind = Check::Kind::Step;
    return readNumberComparison(w[from + 1], w[from + 2], c, "a step", error);
  }
  // With four words the last must be a bare "absent" to make this a slot check; "slot frame == 3"
  // therefore stays a property check on a path named slot.
  bool slotForm = !head.quoted && head.text == "slot" &&
                  (n == 5 || (n == 4 && !w[from + 3].quoted && w[from + 3].text == "absent"));
  if (slotForm) {
    const Token& name = w[from + 1];
    const Token& key = w[from + 2];
    if (name.quoted || !FileSlotStore::validSlotName(name.text)) {
      error = "unknown slot " + name.text + " (slots are lvl1 to lvl6)";
      return false;
    }
    if (key.quoted || key.text.empty()) {
      error = "a slot key is a bare word";
      return false;
    }
    c.slot = name.text;
    c.key = key.text;
    if (n == 4) {
      c.kind = Check::Kind::SlotAbsent;
      return true;
    }
    c.kind = Check::Kind::Slot;
    return readNumberComparison(w[from + 3], w[from + 4], c, "a slot", error);
  }
  // A special form with the wrong number of words also ends up here, for example "event" without
  // its text, which is why the message lists every form.
  if (n != 4) {
    error =
        "a check is PATH PROP OP VALUE, step OP N, slot NAME KEY OP V, slot NAME KEY absent, "
        "event \"TEXT\" or noevent \"TEXT\"";
    return false;
  }
  if (!validPath(head, error)) return false;
  auto prop = readProp(w[from + 1]);
  if (!prop) {
    error = "unknown property " + w[from + 1].text;
    return false;
  }
  auto op = readOp(w[from + 2]);
  if (!op) {
    error = "unknown comparison " + w[from + 2].text;
    return false;
  }
  c.kind = Check::Kind::Prop;
  c.path = head.text;
  c.prop = *prop;
  c.op = *op;
  return readValue(w[from + 3], *prop, *op, c.value, error);
}

// `n` counts the command's own name, while the message leaves it out. "frames 10 20" is checked
// with n = 2 and has 3 words, so it reports "frames takes 1 word, not 2".
bool expectCount(const std::vector<Token>& w, size_t n, std::string& error) {
  if (w.size() == n) return true;
  error = w[0].text + " takes " + std::to_string(n - 1) + (n == 2 ? " word" : " words") + ", not " +
          std::to_string(w.size() - 1);
  return false;
}

using Words = std::vector<Token>;
using K = Command::Kind;

// One reader per command: each checks the words after the command's name and fills the command.

bool readSlotLine(const Words& w, Command& c, std::string& error) {
  if (!expectCount(w, 4, error)) return false;
  if (w[1].quoted || !FileSlotStore::validSlotName(w[1].text)) {
    error = "unknown slot " + w[1].text + " (slots are lvl1 to lvl6)";
    return false;
  }
  bool keyOk = !w[2].quoted && !w[2].text.empty() && w[2].text.size() <= 16;
  for (char ch : w[2].text) keyOk = keyOk && ((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '_');
  if (!keyOk) {
    error = "a slot key is up to 16 lower-case letters, digits or _: " + w[2].text;
    return false;
  }
  auto v = bareNumber(w[3]);
  // readNumber can yield NaN or an infinity without failing, so a missing value and a value that
  // is not finite are both tested.
  if (!v || !std::isfinite(*v)) {
    error = "a slot holds a number, not " + w[3].text;
    return false;
  }
  c.kind = K::Slot;
  c.slot = w[1].text;
  c.key = w[2].text;
  c.number = *v;
  return true;
}

// The seed goes through wholeCount, so a script can write seeds from 0 to 1e12, not the full range
// of uint64_t.
bool readSeedLine(const Words& w, Command& c, std::string& error) {
  if (!expectCount(w, 2, error)) return false;
  int64_t s = 0;
  if (!wholeCount(w[1], s, error, "a seed")) return false;
  c.kind = K::Seed;
  c.seed = static_cast<uint64_t>(s);
  return true;
}

bool readRandomLine(const Words& w, Command& c, std::string& error) {
  if (w.size() < 2) {
    error = "random takes one value or more";
    return false;
  }
  c.kind = K::Random;
  for (size_t i = 1; i < w.size(); ++i) {
    auto v = bareNumber(w[i]);
    // Written as a negated range test on purpose of NaN: both comparisons are false for it, so the
    // negation refuses it, where "*v < 0 || *v >= 1" would let it pass.
    if (!v || !(*v >= 0 && *v < 1)) {
      error = "a random value lies in [0, 1), not " + w[i].text;
      return false;
    }
    c.values.push_back(*v);
  }
  return true;
}

// launch, release, deactivate, mark: the command's name alone.
bool readBareLine(const Words& w, Command& c, std::string& error) {
  if (!expectCount(w, 1, error)) return false;
  const std::string& cmd = w[0].text;
  // The last branch stands for every other name, so a command added to kReaders with this reader
  // becomes Mark until it gets its own case here.
  c.kind = cmd == "launch" ? K::Launch : cmd == "release" ? K::Release : cmd == "deactivate" ? K::Deactivate : K::Mark;
  return true;
}

bool readFramesLine(const Words& w, Command& c, std::string& error) {
  if (!expectCount(w, 2, error)) return false;
  c.kind = K::Frames;
  return wholeCount(w[1], c.count, error, "a frame count");
}

// Seconds become a Frames command, so the runner has no separate case for them. At 24 frames a
// second 0.25 gives 6 frames, while 0.1 gives 2.4 and is refused.
bool readSecondsLine(const Words& w, Command& c, std::string& error) {
  if (!expectCount(w, 2, error)) return false;
  auto s = bareNumber(w[1]);
  double frames = s ? *s * kFramesPerSecond : std::nan("");
  // The tolerance admits fractions that decimals cannot write exactly: 0.0416666666667 times 24 is
  // 1.0000000000008, close enough to 1. The upper bound keeps the later cast to int64_t in range.
  if (!s || !std::isfinite(frames) || frames < 0 || frames > 1e12 || std::fabs(frames - std::round(frames)) > 1e-9) {
    error = "seconds must make a whole number of frames at 24 a second, not " + w[1].text;
    return false;
  }
  c.kind = K::Frames;
  c.count = static_cast<int64_t>(std::round(frames));
  return true;
}

bool readUntilLine(const Words& w, Command& c, std::string& error) {
  size_t end = w.size();
  c.count = kDefaultUntilLimit;
  // The limit is taken off the end before the condition is read, since parseCondition goes by word
  // counts. "until step == 3 max 50" leaves three words for the condition. A quoted "max" is a
  // text and does not start a limit.
  if (end >= 3 && !w[end - 2].quoted && w[end - 2].text == "max") {
    if (!wholeCount(w[end - 1], c.count, error, "the frame limit")) return false;
    end -= 2;
  }
  c.kind = K::Until;
  return parseCondition(w, 1, end, c.check, error);
}

bool readExpectLine(const Words& w, Command& c, std::string& error) {
  c.kind = K::Expect;
  return parseCondition(w, 1, w.size(), c.check, error);
}

// click, press, moveto: one path.
bool readPathLine(const Words& w, Command& c, std::string& error) {
  if (!expectCount(w, 2, error) || !validPath(w[1], error)) return false;
  const std::string& cmd = w[0].text;
  // MoveTo is the fallback, so another command sent to this reader needs its own case here.
  c.kind = cmd == "click" ? K::Click : cmd == "press" ? K::Press : K::MoveTo;
  c.path = w[1].text;
  return true;
}

bool readDragLine(const Words& w, Command& c, std::string& error) {
  if (!expectCount(w, 3, error) || !validPath(w[1], error) || !validPath(w[2], error)) return false;
  c.kind = K::Drag;
  c.path = w[1].text;
  c.path2 = w[2].text;
  return true;
}

bool readMoveByLine(const Words& w, Command& c, std::string& error) {
  if (!expectCount(w, 3, error)) return false;
  auto dx = bareNumber(w[1]), dy = bareNumber(w[2]);
  if (!dx || !dy || !std::isfinite(*dx) || !std::isfinite(*dy)) {
    error = "moveby takes two numbers";
    return false;
  }
  c.kind = K::MoveBy;
  c.dx = *dx;
  c.dy = *dy;
  return true;
}

bool readKeyLine(const Words& w, Command& c, std::string& error) {
  if (!expectCount(w, 2, error)) return false;
  const std::string& k = w[1].text;
  if (w[1].quoted || (k != "back" && k != "menu" && k != "home")) {
    error = "key is back, menu or home, not " + k;
    return false;
  }
  c.kind = K::Key;
  c.hardKey = k == "back" ? Key::Back : k == "menu" ? Key::Menu : Key::Home;
  return true;
}

bool readSetLine(const Words& w, Command& c, std::string& error) {
  if (!expectCount(w, 4, error) || !validPath(w[1], error)) return false;
  // The word "text" is checked and then dropped: the Command has no property field, because a set
  // line can write nothing else.
  if (w[2].quoted || w[2].text != "text") {
    error = "set only writes text: set PATH text \"T\"";
    return false;
  }
  if (!w[3].quoted) {
    error = "the text is written in double quotes";
    return false;
  }
  c.kind = K::Set;
  c.path = w[1].text;
  c.text = w[3].text;
  return true;
}

bool readDumpLine(const Words& w, Command& c, std::string& error) {
  if (w.size() > 2) {
    error = "dump takes at most one path";
    return false;
  }
  if (w.size() == 2 && !validPath(w[1], error)) return false;
  c.kind = K::Dump;
  // A dump without a path stands for the whole tree from "root", so the runner can resolve the
  // path in the same way in both cases.
  c.path = w.size() == 2 ? w[1].text : "root";
  return true;
}

bool parseWords(const Words& w, Command& c, std::string& error) {
  using Reader = bool (*)(const Words&, Command&, std::string&);
  // One reader may serve several names and then tells them apart by w[0]. A new command needs a
  // row here as well as a Command::Kind.
  static constexpr std::pair<std::string_view, Reader> kReaders[] = {
      {"slot", readSlotLine},     {"seed", readSeedLine},     {"random", readRandomLine},
      {"launch", readBareLine},   {"release", readBareLine},  {"deactivate", readBareLine},
      {"mark", readBareLine},     {"frames", readFramesLine}, {"seconds", readSecondsLine},
      {"until", readUntilLine},   {"expect", readExpectLine}, {"click", readPathLine},
      {"press", readPathLine},    {"moveto", readPathLine},   {"drag", readDragLine},
      {"moveby", readMoveByLine}, {"key", readKeyLine},       {"set", readSetLine},
      {"dump", readDumpLine},
  };
  // w[0] exists because parseLine turns away blank lines before it tokenizes, and any other line
  // that tokenizes yields at least one word.
  if (w[0].quoted) {
    error = "a command is a bare word";
    return false;
  }
  for (const auto& [name, reader] : kReaders)
    if (w[0].text == name) return reader(w, c, error);
  error = "unknown command " + w[0].text;
  return false;
}

}  // namespace

// The switch has no default, so a compiler can warn when a new Prop lacks a name; the "?" covers a
// value outside the enum.
std::string_view propName(Prop prop) {
  switch (prop) {
    case Prop::Text: return "text";
    case Prop::Number: return "number";
    case Prop::Frame: return "frame";
    case Prop::Playing: return "playing";
    case Prop::Visible: return "visible";
    case Prop::Exists: return "exists";
    case Prop::X: return "x";
    case Prop::Y: return "y";
    case Prop::Alpha: return "alpha";
    case Prop::Clickable: return "clickable";
  }
  return "?";
}

// The inverse of tokenize's escapes: a quote or backslash gets a backslash before it, so
// tokenizing the result gives the text back. For example a"b becomes "a\"b".
std::string quote(std::string_view text) {
  std::string s = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') s += '\\';
    s += c;
  }
  return s + "\"";
}

// An empty pair of quotes still makes a token, with empty text and the quoted flag set; that is
// how a script writes an empty text. After a failure `out` may hold the words read so far.
bool tokenize(std::string_view line, std::vector<Token>& out, std::string& error) {
  out.clear();
  size_t i = 0;
  while (i < line.size()) {
    if (blank(line[i])) {
      ++i;
      continue;
    }
    Token t;
    if (line[i] == '"') {
      t.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        // A backslash escapes just a quote or another backslash; before any other character it
        // stays as it is, so \n in a script is two characters and not a line feed.
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) c = line[i++];
        t.text += c;
      }
      if (!closed) {
        error = "unterminated quote";
        return false;
      }
      // Without this test "a"b would split into two words with no blank between them.
      if (i < line.size() && !blank(line[i])) {
        error = "a quoted text must be followed by a blank";
        return false;
      }
    } else {
      while (i < line.size() && !blank(line[i])) {
        if (line[i] == '"') {
          error = "a quote inside a word";
          return false;
        }
        t.text += line[i++];
      }
    }
    out.push_back(std::move(t));
  }
  return true;
}

// The return value says whether the line holds a command, not whether it is valid: callers must
// look at `error` as well. After an error `out` may be half filled.
bool parseLine(std::string_view line, int lineNo, Command& out, std::string& error) {
  error.clear();
  size_t first = 0;
  while (first < line.size() && blank(line[first])) ++first;
  if (first == line.size() || line[first] == '#') return false;
  std::vector<Token> words;
  // The reset matters because readers fill just the fields of their own command, and
  // readRandomLine appends to a list that has to start empty.
  out = Command{};
  out.line = lineNo;
  if (!tokenize(line, words, error)) return true;
  parseWords(words, out, error);
  return true;
}

Scenario parse(std::string_view source) {
  Scenario script;
  if (source.substr(0, 3) == "\xEF\xBB\xBF") source.remove_prefix(3);  // a byte-order mark some editors write
  int lineNo = 0;
  size_t at = 0;
  // The test is <= so that an empty source still passes through once; the break below ends the
  // loop when a line reaches the end of the source.
  while (at <= source.size()) {
    // A line ends at a line feed, a carriage return and line feed, or a carriage return alone.
    size_t end = source.find_first_of("\r\n", at);
    if (end == std::string_view::npos) end = source.size();
    ++lineNo;
    Command c;
    std::string error;
    if (parseLine(source.substr(at, end - at), lineNo, c, error)) {
      if (error.empty())
        script.commands.push_back(std::move(c));
      else
        script.errors.push_back({lineNo, std::move(error)});
    }
    if (end == source.size()) break;
    // A carriage return with its line feed is skipped as one break. Counted as two, it would add
    // an empty line each time and shift the line numbers in later messages.
    at = end + (source.substr(end, 2) == "\r\n" ? 2 : 1);
  }
  return script;
}

}  // namespace ff::scenario
