#pragma once
// How many levels and ponds the game has, and the lookup of a table's row by its level or pond:
// a number the table has no row for is a fault of the caller and stops the game with a message,
// never a quiet first or last row.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace ff::data {

inline constexpr int kLevels = 6;
inline constexpr int kMaxPonds = 3;

// Throws std::out_of_range, naming the table, unless 1 <= number <= last.
inline constexpr void requireNumber(int number, int last, const char* table) {
  if (number < 1 || number > last)
    throw std::out_of_range(std::string(table) + " has no row " + std::to_string(number) + " (1 to " +
                            std::to_string(last) + ")");
}
inline constexpr void requireLevel(int level, const char* table) { requireNumber(level, kLevels, table); }
inline constexpr void requirePond(int pond, const char* table) { requireNumber(pond, kMaxPonds, table); }

// Row `number`, counted from 1, of a table of N rows.
template <class Row, std::size_t N>
constexpr const Row& numberedRow(const std::array<Row, N>& rows, int number, const char* table) {
  requireNumber(number, static_cast<int>(N), table);
  return rows[static_cast<std::size_t>(number - 1)];
}

}  // namespace ff::data
