#pragma once
// Scenario scripts: one command a line, read into plain data. Reading never touches the game, so
// a script can be checked (and fuzzed) on its own.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/platform.hpp"

namespace ff::scenario {

enum class Op { Eq, Ne, Lt, Le, Gt, Ge };

enum class Prop { Text, Number, Frame, Playing, Visible, Exists, X, Y, Alpha, Clickable };
std::string_view propName(Prop prop);

// What a check compares with: a number (read as the game reads a field), a quoted text, or a
// boolean, depending on the property.
struct Value {
  enum class Type { Number, Text, Bool } type = Type::Number;
  double number = 0;
  std::string text;
  bool boolean = false;
};

struct Check {
  enum class Kind { Prop, Step, Slot, SlotAbsent, Event, NoEvent };
  Kind kind = Kind::Prop;
  std::string path;        // Prop
  Prop prop = Prop::Text;  // Prop
  Op op = Op::Eq;          // Prop, Step, Slot
  Value value;             // Prop, Step, Slot
  std::string slot, key;   // Slot, SlotAbsent
  std::string text;        // Event, NoEvent
  std::string source;      // the condition as written, for messages
};

struct Command {
  enum class Kind {
    Slot,
    Seed,
    Random,  // set-up
    Launch,
    Frames,
    Until,
    Click,
    Drag,
    Press,
    MoveTo,
    MoveBy,
    Release,
    Key,
    Deactivate,
    Set,
    Mark,
    Expect,
    Dump,
  };
  Kind kind = Kind::Mark;
  int line = 0;
  std::string path, path2;     // Click/Press/MoveTo/Set/Dump: path; Drag: handle, zone
  std::string slot, key;       // Slot
  double number = 0;           // Slot value
  double dx = 0, dy = 0;       // MoveBy
  int64_t count = 0;           // Frames (also from seconds), Until's limit
  uint64_t seed = 0;           // Seed
  std::vector<double> values;  // Random
  Key hardKey = Key::Back;     // Key
  std::string text;            // Set
  Check check;                 // Expect, Until
  bool isSetUp() const { return kind == Kind::Slot || kind == Kind::Seed || kind == Kind::Random; }
};

struct ParseError {
  int line = 0;
  std::string message;
};

struct Scenario {
  std::vector<Command> commands;
  std::vector<ParseError> errors;
};

constexpr int64_t kDefaultUntilLimit = 20000;

// A word of a line; quoted words keep their blanks and know they were quoted.
struct Token {
  std::string text;
  bool quoted = false;
};

// Splits a line into words. Inside quotes, \" is a quote and \\ a backslash. Returns false (with
// a reason) for an unterminated quote or a quote glued to a word.
bool tokenize(std::string_view line, std::vector<Token>& out, std::string& error);

// Reads one line. Returns false for a blank or comment line (nothing to do); on a malformed
// line, returns true with `error` set.
bool parseLine(std::string_view line, int lineNo, Command& out, std::string& error);

// Reads a whole script; every malformed line is collected in errors.
Scenario parse(std::string_view source);

// Quotes a text the way a script writes it.
std::string quote(std::string_view text);

}  // namespace ff::scenario
