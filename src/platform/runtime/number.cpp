/*
 * Converts field text to doubles and back, and offers the rounding and frame clamping that go with
 * them. Reading trims blanks, checks the shape of the text by hand and lets std::from_chars
 * compute the value after that, so words that from_chars accepts by itself, such as "inf", are
 * refused first. The functions share no state and need no order of calls.
 */
#include "platform/runtime/number.hpp"

#include <charconv>
#include <cmath>
#include <limits>

namespace ff {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Accepts [+-] digits [. digits] [e [+-] digits], with at least one digit in the mantissa.
bool isPlainDecimal(std::string_view s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t mantissaDigits = 0;
  while (i < s.size() && isDigit(s[i])) {
    ++i;
    ++mantissaDigits;
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && isDigit(s[i])) {
      ++i;
      ++mantissaDigits;
    }
  }
  if (mantissaDigits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < s.size() && isDigit(s[i])) {
      ++i;
      ++expDigits;
    }
    if (expDigits == 0) return false;
  }
  return i == s.size();
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

double readNumber(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  if (text.empty()) return 0.0;
  if (!isPlainDecimal(text)) return std::numeric_limits<double>::quiet_NaN();
  // from_chars refuses a leading plus sign, so "+5" has to reach it as "5".
  if (text.front() == '+') text.remove_prefix(1);
  double value = 0.0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Tiny magnitudes underflow to zero; huge ones are not numbers the game can use.
    auto e = text.find_first_of("eE");
    // The sign of the exponent tells the two range errors apart: "1e-400" gives 0, "1e400" gives
    // NaN.
    bool tiny = e != std::string_view::npos && e + 1 < text.size() && text[e + 1] == '-';
    return tiny ? 0.0 : std::numeric_limits<double>::quiet_NaN();
  }
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value))
    return std::numeric_limits<double>::quiet_NaN();
  return value;
}

std::string formatNumber(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0.0) return "0";
  // Fixed notation of very small or very large doubles runs to over 300 characters, which this
  // buffer holds.
  char buffer[400];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

double roundHalfUp(double x) { return std::floor(x + 0.5); }

int clampFrame(double target, int last) {
  if (last < 1) last = 1;
  // Both range tests come before the cast, which is undefined for NaN or a value outside int.
  // Fractions are cut off: 2.9 lands on 2.
  if (std::isnan(target) || target < 1.0) return 1;
  if (target >= static_cast<double>(last)) return last;
  return static_cast<int>(target);
}

}  // namespace ff
