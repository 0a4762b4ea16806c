#pragma once
// Farm fields keep every quantity as text. These two functions are the only way the game
// turns such a text into a number and back.
#include <string>
#include <string_view>

namespace ff {

// Reads a field as the game reads it: blanks around the text are ignored, an empty text is 0,
// and anything that is not a plain decimal number ("12abc", "0x1A", "inf") is NaN.
double readNumber(std::string_view text);

// Writes a number as its shortest decimal text, independent of the locale: "30", "-150",
// "0.5". Whole numbers get no fraction part; "-0" is written "0"; NaN is written "NaN".
std::string formatNumber(double value);

// The game's rounding: floor(x + 0.5), halves up.
double roundHalfUp(double x);

// A frame target as a whole number in [1, last]; NaN lands on 1. Never converts a
// non-finite double to an integer.
int clampFrame(double target, int last);

}  // namespace ff
