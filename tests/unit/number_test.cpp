// Farm fields: how a text reads as a number and how a number is written back.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <locale>

#include "platform/runtime/number.hpp"
#include "tiny_world.hpp"

using namespace ff;
using namespace ff::test;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// One text and the number it must read as. The printer puts quotes around the text so that blanks
// show in a failure message.
struct ReadCase {
  const char* text;
  double expected;  // NaN: reads as not-a-number
  friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << "'" << c.text << "'"; }
};

class ReadNumber : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumber, ReadsAsTheGameReadsAField) {
  const ReadCase& c = GetParam();
  double got = readNumber(c.text);
  // NaN is not equal to itself, so an equality check would fail even on the right answer; the
  // expected NaN needs its own branch.
  if (std::isnan(c.expected)) {
    EXPECT_TRUE(std::isnan(got)) << "'" << c.text << "' read as " << got;
  } else {
    EXPECT_EQ(got, c.expected) << "'" << c.text << "'";
  }
}

// The whole text must be a number. The refused texts include some that strtod would take whole,
// such as 0x1A, inf and nan, and some of which it would take the first part, such as 12abc.
INSTANTIATE_TEST_SUITE_P(Fields, ReadNumber,
                         ::testing::Values(
                             // Plain decimals, blanks around them ignored.
                             ReadCase{"0", 0}, ReadCase{"30", 30}, ReadCase{"-150", -150}, ReadCase{"+7", 7},
                             ReadCase{"007", 7}, ReadCase{"0.5", 0.5}, ReadCase{".5", 0.5}, ReadCase{"5.", 5},
                             ReadCase{"-2.25", -2.25}, ReadCase{"1e3", 1000}, ReadCase{"2.5E-1", 0.25},
                             ReadCase{"  12  ", 12}, ReadCase{"\t-3.5\n", -3.5}, ReadCase{"\r\n42\r\n", 42},
                             // Empty and all-blank texts read 0.
                             ReadCase{"", 0}, ReadCase{"   ", 0}, ReadCase{"\t\n", 0},
                             // Anything else is not a number.
                             ReadCase{"12abc", NAN}, ReadCase{"abc", NAN}, ReadCase{"0x1A", NAN}, ReadCase{"0X1a", NAN},
                             ReadCase{"inf", NAN}, ReadCase{"-inf", NAN}, ReadCase{"Infinity", NAN},
                             ReadCase{"NaN", NAN}, ReadCase{"nan", NAN}, ReadCase{"1,5", NAN}, ReadCase{"1 000", NAN},
                             ReadCase{"-", NAN}, ReadCase{"+", NAN}, ReadCase{".", NAN}, ReadCase{"1e", NAN},
                             ReadCase{"e5", NAN}, ReadCase{"--1", NAN}, ReadCase{"+-1", NAN}, ReadCase{"1.2.3", NAN},
                             ReadCase{"12 abc", NAN}, ReadCase{"$5", NAN}, ReadCase{"5%", NAN},
                             ReadCase{"\xef\xbc\x91", NAN} /* a full-width one */));

TEST(ReadNumberEdges, NeverYieldsAnInfinity) {
  // These lie beyond the largest double, about 1.8e308. The check rules out an infinity and leaves
  // open what else is returned.
  for (const char* text : {"1e400", "-1e400", "1e99999", "9999999999999999999999999999999999999999999999e400"}) {
    double v = readNumber(text);
    EXPECT_FALSE(std::isinf(v)) << text;
  }
  // Too small for a double is not an error: the value sinks to 0 and the text still counts as a
  // number.
  EXPECT_EQ(readNumber("1e-400"), 0.0);
}

// A field that holds no number stays no number through the game's reckoning: rounded, summed,
// written and read again, it never turns into a number (such as 0) that a rule could pass on.
TEST(ReadNumberEdges, ANonNumberStaysOneThroughRoundingWritingAndReading) {
  const double bad = readNumber("12abc");
  EXPECT_TRUE(std::isnan(roundHalfUp(bad)));
  // NaN passes through multiplication, addition and floor unchanged, so rounding needs to keep it
  // rather than turn it into an integer.
  EXPECT_TRUE(std::isnan(roundHalfUp(bad * 0.75 + 0.5)));
  EXPECT_EQ(formatNumber(roundHalfUp(bad - 150)), "NaN");
  // The round trip holds because the written text "NaN" is itself one that reads as not-a-number.
  EXPECT_TRUE(std::isnan(readNumber(formatNumber(bad))));
}

struct WriteCase {
  double value;
  const char* expected;
  friend void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.expected; }
};

class FormatNumber : public ::testing::TestWithParam<WriteCase> {};

TEST_P(FormatNumber, WritesTheShortestDecimal) { EXPECT_EQ(formatNumber(GetParam().value), GetParam().expected); }

// Negative zero loses its sign, and neither large nor small values get an exponent: 1e21 is
// written with all its zeros. 0.1 + 0.2 needs 17 digits, since fewer would read back as a
// neighbouring double.
INSTANTIATE_TEST_SUITE_P(Fields, FormatNumber,
                         ::testing::Values(WriteCase{0, "0"}, WriteCase{-0.0, "0"}, WriteCase{30, "30"},
                                           WriteCase{-150, "-150"}, WriteCase{0.5, "0.5"}, WriteCase{-0.25, "-0.25"},
                                           WriteCase{100000, "100000"}, WriteCase{123456789012.0, "123456789012"},
                                           WriteCase{0.1 + 0.2, "0.30000000000000004"},
                                           WriteCase{1.0 / 3, "0.3333333333333333"}, WriteCase{2.5e-7, "0.00000025"},
                                           WriteCase{1e21, "1000000000000000000000"}, WriteCase{NAN, "NaN"}));

TEST(FormatNumberEdges, WhatIsWrittenReadsBackTheSame) {
  // Equality is exact on purpose: the written digits must lead back to the very same double. The
  // list goes down to 5e-324, the smallest positive double, which takes over 300 zeros when
  // written without an exponent.
  for (double v : {0.1, 1.0 / 3, -2.675, 1e-9, 123456.789, 4503599627370497.0, 1e300, 5e-324, -1e21})
    EXPECT_EQ(readNumber(formatNumber(v)), v) << formatNumber(v);
}

// A C locale whose decimal point is a comma, made for the test where the machine has none.
std::string commaLocale() {
  // setlocale gives null for a locale the machine lacks and changes nothing then. The first that
  // works stays in force for the whole process, so the caller has to restore the old one.
  for (const char* n : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
    if (std::setlocale(LC_ALL, n)) return n;
  std::string folder = ::testing::TempDir() + "fishfarm-locale";
  std::string source = folder + "/comma.def";
  std::system(("mkdir -p '" + folder + "'").c_str());
  // The stream is a temporary, destroyed at the end of this statement. That closes the file, so
  // localedef finds it complete.
  std::ofstream(source) << "LC_CTYPE\ncopy \"POSIX\"\nEND LC_CTYPE\n"
                        << "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\ngrouping 3;3\nEND LC_NUMERIC\n";
  // The -c makes localedef write its output despite warnings, which a source with just two
  // categories can cause. Its exit status is not looked at; the setlocale call below decides
  // whether it worked.
  std::string make = "localedef -c -i '" + source + "' -f ANSI_X3.4-1968 '" + folder + "/xx_COMMA' >/dev/null 2>&1";
  std::system(make.c_str());
  // The C library looks in this folder for locales by name. On success the variable stays set, and
  // the test removes it after restoring the locale.
  setenv("LOCPATH", folder.c_str(), 1);
  if (std::setlocale(LC_ALL, "xx_COMMA")) return "xx_COMMA";
  unsetenv("LOCPATH");
  return "";
}

TEST(FormatNumberEdges, DoesNotFollowTheLocale) {
  // A null name asks for the current locale without changing it. The answer is copied into a
  // string because later setlocale calls may overwrite the buffer it points to.
  std::string before = std::setlocale(LC_ALL, nullptr);
  std::string found = commaLocale();
  if (found.empty()) GTEST_SKIP() << "no locale with a decimal comma can be had on this machine";
  char printed[16];
  // Shows that the locale really took hold: printf must write 2,5 here, or the checks below would
  // pass without testing anything.
  std::snprintf(printed, sizeof printed, "%.1f", 2.5);
  std::string written = formatNumber(2.5);
  double read = readNumber("2.5");
  double comma = readNumber("2,5");
  // The results are gathered first and the locale is restored before any check, because a failed
  // ASSERT leaves the test at once and would hand the comma locale to the tests after it.
  std::setlocale(LC_ALL, before.c_str());
  unsetenv("LOCPATH");
  ASSERT_STREQ(printed, "2,5") << "the locale " << found << " did not take";
  EXPECT_EQ(written, "2.5");
  EXPECT_EQ(read, 2.5);
  EXPECT_TRUE(std::isnan(comma));
}

// A global C++ locale with a decimal comma and digit groups, as a phone set to another
// language may have.
struct CommaPunct : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The grouping string holds sizes as byte values, so this is the number 3 and not the digit '3'.
  // A stream using it would write 1234567.5 as 1.234.567,5.
  std::string do_grouping() const override { return "\3"; }
};

TEST(FormatNumberEdges, DoesNotFollowTheStreamLocale) {
  // The new locale takes ownership of the facet and deletes it with its last user, so there is no
  // delete here. The call returns the former global locale for restoring.
  std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
  std::string written = formatNumber(1234567.5);
  double read = readNumber("1234567.5");
  std::locale::global(before);
  EXPECT_EQ(written, "1234567.5");
  EXPECT_EQ(read, 1234567.5);
}

// Halves go up towards positive infinity, not away from zero: -2.5 + 0.5 is -2 and stays -2, where
// std::round would give -3. For -2.6 the sum is -2.1, whose floor is -3.
TEST(RoundHalfUp, IsFloorOfXPlusAHalfInDoubles) {
  struct Case {
    double x, expected;
  } cases[] = {{2.5, 3},
               {3.5, 4},
               {2.4999, 2},
               {-2.5, -2},
               {-2.6, -3},
               {0, 0},
               {7, 7},
               // 0.145 * 100 is 14.499999999999998 in doubles: the half is lost and it goes down.
               {0.145 * 100, 14},
               // 0.49999999999999994 + 0.5 rounds up to 1 in doubles.
               {0.49999999999999994, 1}};
  for (const auto& c : cases) EXPECT_EQ(roundHalfUp(c.x), c.expected) << c.x;
}

// Fractions are cut off, so 2.7 lands on 2, and whatever is below 1 lands on 1. NaN and values
// like 1e300 must be dealt with before the conversion to int, which is undefined for them in C++.
TEST(ClampFrame, LandsInsideTheTimeline) {
  struct Case {
    double target;
    int expected;
  } cases[] = {{1, 1},   {2, 2},    {3, 3},     {0, 1},   {-5, 1},  {4, 3},   {1e300, 3},
               {NAN, 1}, {kInf, 3}, {-kInf, 1}, {2.7, 2}, {0.9, 1}, {-0.0, 1}};
  for (const auto& c : cases) EXPECT_EQ(clampFrame(c.target, 3), c.expected) << c.target;
  EXPECT_EQ(clampFrame(5, 1), 1);
  // With no frames at all the lower limit wins and the answer is still 1.
  EXPECT_EQ(clampFrame(NAN, 0), 1);
}

// The same rules through a text field of a clip.
TEST(FieldText, ReadAndWrittenThroughTheClip) {
  TinyWorld w;
  w.add(KindBuilder("field").textField("100"));
  // The text given at the placement replaces the kind's own "100" for the second field.
  w.add(KindBuilder("root").child("jmluang", "field", 1, 1).child("other", "field", 1, 1).text(" 12abc "));
  w.launch();
  Clip& money = w.at("jmluang");
  EXPECT_EQ(money.number(), 100);
  EXPECT_TRUE(std::isnan(w.at("other").number()));

  money.setNumber(money.number() - 150);
  EXPECT_EQ(money.text(), "-50");
  money.setNumber(-0.0);
  EXPECT_EQ(money.text(), "0");
  money.setNumber(12.5);
  EXPECT_EQ(money.text(), "12.5");
  money.setText("");
  EXPECT_EQ(money.number(), 0);
}

}  // namespace
