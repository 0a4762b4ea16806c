// Steps the busiest farm screen a given number of times and nothing else, for an instruction
// count under callgrind: bench-advance-count LEVEL ADVANCES
#include <cstdlib>
#include <iostream>

#include "busy_farm.hpp"

int main(int argc, char** argv) {
  int level = argc > 1 ? std::atoi(argv[1]) : 6;
  long advances = argc > 2 ? std::atol(argv[2]) : 240;
  if (level < 1 || level > 6 || advances < 0) {
    std::cerr << "usage: bench-advance-count LEVEL ADVANCES\n";
    return 2;
  }
  ff::bench::BusyFarm farm(level);
  for (long i = 0; i < advances; ++i) farm.stage().step();
  return 0;
}
