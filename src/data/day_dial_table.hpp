#pragma once
// The day dial of each farm screen and the two copies of its day clock.
#include <array>

namespace ff::data {

inline constexpr int kDialSteps = 12;       // day steps on frames 2 to 13
inline constexpr int kDialFirstStep = 2;
inline constexpr int kDialDayEnd = 14;      // end-of-day frame
inline constexpr const char* kDayLength = "24";  // seconds; the day clock's starting text
inline constexpr const char* kFirstDay = "1";
inline constexpr const char* kNoGain = "0";      // starting text of the daily gain fields

struct DayDialCopy {
  int level;
  int ponds;     // ponds settled at the day end: 1 on the tutorial farm, else 3
  int dayLimit;  // the day counter at which the day limit ends the level; 0 for none
};

inline constexpr std::array<DayDialCopy, 6> kDayDials{{
    {1, 1, 0},
    {2, 3, 0},
    {3, 3, 0},
    {4, 3, 0},
    {5, 3, 0},
    {6, 3, 30},
}};

// The day clock: a pond at this weight or more gains nothing and shows its top-weight marker.
inline constexpr double kTopWeight = 300;

}  // namespace ff::data
