#pragma once
// A timer's count of ticks against its limit.
#include <limits>

namespace ff {

struct TickCount {
  int done = 0;
  int limit = 0;  // 0 or less: the timer has no end

  bool over() const { return limit > 0 && done >= limit; }
  // Counts one tick; true when it was the last. A count without end stays at the largest int
  // once it got there, and a limit of the largest int still ends there.
  bool tick() {
    if (done < std::numeric_limits<int>::max()) ++done;
    return over();
  }
};

}  // namespace ff
