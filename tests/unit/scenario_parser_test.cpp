/*
 * Feeds single lines and whole scripts to the scenario parser and compares the commands, tokens
 * and errors that come out. parseLine has three results: false for a line that holds nothing, true
 * with an empty error for a command, and true with an error text for a malformed line. The tests
 * for good lines go through one helper that insists on the second result, and one table covers the
 * third. The later tests hand whole texts to parse, where line numbers, line ends and the
 * collecting of several errors matter. Each test builds its own input, so their order does not
 * matter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "scenario/parser.hpp"

using namespace ff;
using namespace ff::scenario;
using K = Command::Kind;

namespace {

// Parses a line that must be well formed and returns its command. It uses EXPECT, since ASSERT
// cannot be used in a function that returns a value; after a failure the caller still gets the
// command and goes on checking it. The line number 7 is passed in only to see that it arrives in
// the command.
Command good(std::string_view line) {
  Command c;
  std::string error;
  EXPECT_TRUE(parseLine(line, 7, c, error)) << line;
  EXPECT_EQ(error, "") << line;
  EXPECT_EQ(c.line, 7);
  return c;
}

}  // namespace

// A lone carriage return counts as blank too, so an empty line with a Windows line end is not
// taken for an unknown command.
TEST(ScenarioParser, BlankAndCommentLinesAreNothing) {
  for (std::string_view line : {"", "   ", "\t", "# a comment", "   # indented comment", "\r"}) {
    Command c;
    std::string error;
    // False with no error is what sets an empty line apart from a malformed one, which returns
    // true.
    EXPECT_FALSE(parseLine(line, 1, c, error)) << '"' << line << '"';
    EXPECT_EQ(error, "");
  }
}

TEST(ScenarioParser, TokensKeepQuotedBlanksAndEscapes) {
  std::vector<Token> t;
  std::string error;
  ASSERT_TRUE(tokenize("  set  farm/x text \"a \\\"b\\\" \\\\ c\"\t", t, error)) << error;
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[1].text, "farm/x");
  EXPECT_FALSE(t[1].quoted);
  EXPECT_EQ(t[3].text, "a \"b\" \\ c");
  EXPECT_TRUE(t[3].quoted);
  // The vector still holds the four tokens from above; a size of five afterwards shows that
  // tokenize replaces its content and does not append. The empty quoted text must still count as a
  // token, and the quoted flag is kept with it.
  ASSERT_TRUE(tokenize("expect a text == \"\"", t, error));
  ASSERT_EQ(t.size(), 5u);
  EXPECT_TRUE(t[4].quoted);
  EXPECT_EQ(t[4].text, "");
}

TEST(ScenarioParser, SetUpLines) {
  Command s = good("slot lvl2 l2 30");
  EXPECT_EQ(s.kind, K::Slot);
  EXPECT_EQ(s.slot, "lvl2");
  EXPECT_EQ(s.key, "l2");
  EXPECT_EQ(s.number, 30);
  // Slot values may be negative and fractional, unlike the counts of frames.
  EXPECT_EQ(good("slot lvl6 best_6 -1.5").number, -1.5);
  Command seed = good("seed 42");
  EXPECT_EQ(seed.kind, K::Seed);
  EXPECT_EQ(seed.seed, 42u);
  // Random values lie in [0, 1): 0 is accepted here, while 1 is among the malformed lines below.
  Command r = good("random 0 0.5 0.999");
  EXPECT_EQ(r.kind, K::Random);
  EXPECT_EQ(r.values, (std::vector<double>{0, 0.5, 0.999}));
  EXPECT_TRUE(r.isSetUp());
}

TEST(ScenarioParser, TimeLines) {
  Command f = good("frames 219");
  EXPECT_EQ(f.kind, K::Frames);
  EXPECT_EQ(f.count, 219);
  EXPECT_EQ(good("frames 0").count, 0);
  // Seconds become a plain Frames command at 24 frames a second: 2.5 * 24 = 60 and 0.125 * 24 = 3.
  // The product has to be whole, which is why 0.1 seconds (2.4 frames) is refused further down.
  Command s = good("seconds 2.5");
  EXPECT_EQ(s.kind, K::Frames);
  EXPECT_EQ(s.count, 60);
  EXPECT_EQ(good("seconds 0.125").count, 3);
  EXPECT_EQ(good("seconds 10").count, 240);
  // Without "max" the count of an until is the default limit, so a condition that never comes true
  // cannot keep a script waiting for ever.
  Command u = good("until step == 2");
  EXPECT_EQ(u.kind, K::Until);
  EXPECT_EQ(u.count, kDefaultUntilLimit);
  EXPECT_EQ(u.check.kind, Check::Kind::Step);
  // The trailing "max 500" goes into the count and is cut from the source text. The source keeps
  // the quotes as they were written, while the value holds the bare 3.
  Command um = good("until farm/daymc/dayt text == \"3\" max 500");
  EXPECT_EQ(um.count, 500);
  EXPECT_EQ(um.check.path, "farm/daymc/dayt");
  EXPECT_EQ(um.check.value.text, "3");
  EXPECT_EQ(um.check.source, "farm/daymc/dayt text == \"3\"");
  // An event check has no comparison, so its quoted text lands in the check's own text and not in
  // the value.
  Command ue = good("until event \"app.exit\" max 10");
  EXPECT_EQ(ue.check.kind, Check::Kind::Event);
  EXPECT_EQ(ue.check.text, "app.exit");
}

TEST(ScenarioParser, InputLines) {
  Command c = good("click menu/play");
  EXPECT_EQ(c.kind, K::Click);
  EXPECT_EQ(c.path, "menu/play");
  Command d = good("drag farm/belipakanmc/karung1 farm/kolam1");
  EXPECT_EQ(d.kind, K::Drag);
  EXPECT_EQ(d.path, "farm/belipakanmc/karung1");
  EXPECT_EQ(d.path2, "farm/kolam1");
  EXPECT_EQ(good("press a/b").kind, K::Press);
  EXPECT_EQ(good("moveto a").kind, K::MoveTo);
  // Offsets may be negative and fractional, in x and y alike.
  Command m = good("moveby -20 3.5");
  EXPECT_EQ(m.kind, K::MoveBy);
  EXPECT_EQ(m.dx, -20);
  EXPECT_EQ(m.dy, 3.5);
  EXPECT_EQ(good("release").kind, K::Release);
  EXPECT_EQ(good("key back").hardKey, Key::Back);
  EXPECT_EQ(good("key menu").hardKey, Key::Menu);
  EXPECT_EQ(good("key home").hardKey, Key::Home);
  EXPECT_EQ(good("deactivate").kind, K::Deactivate);
  // Quotes keep the blank inside the value; without them the line would have one word too many.
  Command s = good("set farm/uang text \"-1 500\"");
  EXPECT_EQ(s.kind, K::Set);
  EXPECT_EQ(s.text, "-1 500");
  EXPECT_EQ(good("mark").kind, K::Mark);
  EXPECT_EQ(good("launch").kind, K::Launch);
  // A bare dump stands for the whole tree, so the path defaults to root.
  EXPECT_EQ(good("dump").path, "root");
  EXPECT_EQ(good("dump farm").path, "farm");
}

TEST(ScenarioParser, Checks) {
  struct Case {
    std::string_view line;
    Check::Kind kind;
    Value::Type type;
  };
  // The first word after expect does not settle the kind by itself: "step == 2" asks for the
  // root's step, while "step frame == 1" asks for a property of a clip named step. A new keyword
  // needs a pair of rows like these.
  const Case cases[] = {
      {"expect farm/daymc/dayt text == \"3\"", Check::Kind::Prop, Value::Type::Text},
      {"expect farm/x text != \"\"", Check::Kind::Prop, Value::Type::Text},
      {"expect farm/uang number >= 150", Check::Kind::Prop, Value::Type::Number},
      {"expect intro frame == 100", Check::Kind::Prop, Value::Type::Number},
      {"expect intro playing == false", Check::Kind::Prop, Value::Type::Bool},
      {"expect root visible != false", Check::Kind::Prop, Value::Type::Bool},
      {"expect farm exists == true", Check::Kind::Prop, Value::Type::Bool},
      {"expect a/b x < -3", Check::Kind::Prop, Value::Type::Number},
      {"expect a/b y > 0.5", Check::Kind::Prop, Value::Type::Number},
      {"expect a alpha <= 1", Check::Kind::Prop, Value::Type::Number},
      {"expect a clickable == true", Check::Kind::Prop, Value::Type::Bool},
      {"expect step == 2", Check::Kind::Step, Value::Type::Number},
      {"expect slot lvl2 l2 >= 30", Check::Kind::Slot, Value::Type::Number},
      {"expect slot lvl1 l1 absent", Check::Kind::SlotAbsent, Value::Type::Number},
      {"expect event \"sound.play mainmenu.mp3\"", Check::Kind::Event, Value::Type::Number},
      {"expect noevent \"sound.stopall\"", Check::Kind::NoEvent, Value::Type::Number},
      // A clip that happens to be called step or slot is still a path.
      {"expect step frame == 1", Check::Kind::Prop, Value::Type::Number},
      {"expect slot text == \"x\"", Check::Kind::Prop, Value::Type::Text},
  };
  for (const auto& c : cases) {
    Command cmd = good(c.line);
    EXPECT_EQ(cmd.kind, K::Expect) << c.line;
    EXPECT_EQ(cmd.check.kind, c.kind) << c.line;
    // Only property checks have their value type compared. For steps, slots and events the Number
    // in the table is a filler, so a wrong type there would go unnoticed.
    if (c.kind == Check::Kind::Prop) {
      EXPECT_EQ(cmd.check.value.type, c.type) << c.line;
    }
  }
  // The table looks only at kinds and types, so the property, the operator and the value are
  // checked here on two samples.
  Command p = good("expect a/b x < -3");
  EXPECT_EQ(p.check.prop, Prop::X);
  EXPECT_EQ(p.check.op, Op::Lt);
  EXPECT_EQ(p.check.value.number, -3);
  Command s = good("expect slot lvl2 l2 >= 30");
  EXPECT_EQ(s.check.slot, "lvl2");
  EXPECT_EQ(s.check.key, "l2");
  EXPECT_EQ(s.check.op, Op::Ge);
}

// Each line must be recognised as an attempt at a command and refused with a message. Only the
// presence of the message is checked, so its wording can change freely.
TEST(ScenarioParser, MalformedLinesAreReported) {
  const std::string_view bad[] = {
      "jump",                             // unknown command
      "\"launch\"",                       // a command is a bare word
      "launch now",                       // extra word
      "frames",                           // missing count
      "frames -1",                        // negative
      "frames 2.5",                       // not whole
      "frames 1e400",                     // not finite
      "frames ten",                       //
      "seconds 0.1",                      // 2.4 frames
      "seconds -1",                       //
      "seed -3",                          //
      "seed 1.5",                         //
      "random",                           // no value
      "random 1",                         // outside [0, 1)
      "random -0.1",                      //
      "random 0.5 x",                     //
      "slot lvl7 l7 3",                   // no such slot
      "slot ../x l1 3",                   //
      "slot lvl1 L1 3",                   // keys are lower case
      "slot lvl1 l1 abc",                 // not a number
      "slot lvl1 l1",                     // missing value
      "click",                            //
      "click a b",                        //
      "click \"a\"",                      // paths are bare
      "click a//b",                       // empty segment
      "click /a",                         //
      "click a/",                         //
      "drag a",                           //
      "moveby 1",                         //
      "moveby x 1",                       //
      "key power",                        //
      "key",                              //
      "set a number 3",                   // only text
      "set a text 3",                     // unquoted text
      "set a text \"3\" more",            //
      "dump a b",                         //
      "expect",                           //
      "expect a text",                    //
      "expect a text == 3",               // texts are quoted
      "expect a text < \"3\"",            // texts compare for (in)equality only
      "expect a number == \"3\"",         // numbers are bare
      "expect a colour == 3",             // unknown property
      "expect a frame = 3",               // unknown comparison
      "expect a visible == yes",          //
      "expect a visible < true",          //
      "expect step == \"2\"",             //
      "expect step is 2",                 //
      "expect slot lvl9 l9 == 1",         //
      "expect slot lvl1 l1 =~ 1",         //
      "expect event sound",               // effect text is quoted
      "expect event",                     //
      "expect noevent \"a\" \"b\"",       //
      "until",                            //
      "until step == 2 max",              //
      "until step == 2 max -4",           //
      "until step == 2 max x",            //
      "expect a text == \"unterminated",  // quote never closed
      "expect a text == \"x\"y",          // glued to a word
      "click a\"b\"",                     // quote inside a word
      "expect step == abc",               // not a number where one is due
      "expect step == nan",               //
      "expect slot lvl1 l1 == NaN",       //
      "until step >= NaN",                //
      "expect a x == abc",                //
      "expect a number != nan",           //
  };
  for (std::string_view line : bad) {
    Command c;
    std::string error;
    // True is right for a bad line: it was not empty. Returning false here would make a typing
    // mistake look like a comment, and the script would quietly skip it.
    EXPECT_TRUE(parseLine(line, 3, c, error)) << line;
    EXPECT_NE(error, "") << line;
  }
}

// Comments and blank lines produce no command but still count as lines, and a bad line does not
// stop the parsing of those after it.
TEST(ScenarioParser, ScriptKeepsLineNumbersAndCollectsEveryError) {
  // The lines are: 1 comment, 2 slot, 3 blank, 4 launch, 5 bogus, 6 frames 3, 7 frames x. That
  // gives commands on 2, 4 and 6 and errors on 5 and 7.
  Scenario s = parse("# set-up\nslot lvl1 l1 5\n\nlaunch\nbogus\r\nframes 3\nframes x");
  ASSERT_EQ(s.commands.size(), 3u);
  EXPECT_EQ(s.commands[0].line, 2);
  EXPECT_EQ(s.commands[1].line, 4);
  EXPECT_EQ(s.commands[2].line, 6);
  ASSERT_EQ(s.errors.size(), 2u);
  EXPECT_EQ(s.errors[0].line, 5);
  EXPECT_EQ(s.errors[1].line, 7);
}

TEST(ScenarioParser, AByteOrderMarkAndWindowsLineEndsAreNoWords) {
  // The three leading bytes are the UTF-8 byte order mark; left in place they would be glued to
  // launch and make it an unknown word. Take care when changing the first word: a hex escape
  // swallows every hex digit that follows, so a word starting with a to f needs a split literal.
  Scenario s = parse("\xEF\xBB\xBFlaunch\r\nframes 2\r\n");
  EXPECT_TRUE(s.errors.empty());
  ASSERT_EQ(s.commands.size(), 2u);
  EXPECT_EQ(s.commands[1].count, 2);
}

TEST(ScenarioParser, LinesEndAtALineFeedACarriageReturnOrBoth) {
  Scenario s = parse("launch\rframes 2\r\rframes 3\r\nframes x\nframes 5");
  ASSERT_EQ(s.commands.size(), 4u);
  EXPECT_EQ(s.commands[1].line, 2);
  EXPECT_EQ(s.commands[2].line, 4);
  EXPECT_EQ(s.commands[2].count, 3);
  EXPECT_EQ(s.commands[3].line, 6);
  ASSERT_EQ(s.errors.size(), 1u);
  EXPECT_EQ(s.errors[0].line, 5);
}

// Whatever quote writes, tokenize must read back as exactly one token with the same text. The
// samples are the risky ones: an empty text, which would vanish without quotes, blanks, which
// would split it, and quotes and backslashes, which need escaping.
TEST(ScenarioParser, QuoteRoundTrips) {
  for (std::string_view text : {"", "plain", "two words", "a \"q\"", "back\\slash"}) {
    std::vector<Token> t;
    std::string error;
    ASSERT_TRUE(tokenize(quote(text), t, error)) << text;
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, text);
  }
}
