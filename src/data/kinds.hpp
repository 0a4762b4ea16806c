#pragma once
// The ids of the clip kinds that one subsystem places and another defines. Subsystems meet
// only through these ids (when the library is linked) and through instance names at run time.
#include <string>

namespace ff::kinds {

inline std::string levelled(const char* base, int level) { return std::string(base) + ".L" + std::to_string(level); }
inline std::string ponded(const char* base, int level, int pond) {
  return levelled(base, level) + ".P" + std::to_string(pond);
}

// Placed by the root sequence on each play screen as `farm`.
inline std::string farmScreen(int level) { return levelled("farm.screen", level); }

// Placed by the farm screen.
inline std::string dayDial(int level) { return levelled("life.daydial", level); }
inline std::string hungerHolder(int level, int pond) { return ponded("life.hunger", level, pond); }
inline std::string waterHolder(int level, int pond) { return ponded("life.water", level, pond); }
inline std::string sicknessHolder(int level, int pond) { return ponded("life.sickness", level, pond); }
inline std::string feedTruck(int level) { return levelled("market.feedtruck", level); }
inline std::string medicineTruck(int level) { return levelled("market.medicinetruck", level); }
inline std::string fishTruck(int level, int pond) { return ponded("market.fishtruck", level, pond); }
inline std::string fishSale(int level, int pond) { return ponded("market.fishsale", level, pond); }
inline std::string resultPanel(int level) { return levelled("shell.sukses", level); }
inline std::string finalResult(int level) { return levelled("shell.sukses2", level); }  // levels 3 to 6
inline std::string goal1(int level) { return levelled("shell.goal1", level); }          // levels 3 to 6
inline std::string goal2(int level) { return levelled("shell.goal2", level); }          // levels 3 to 6
inline std::string goalWatcher(int level) { return levelled("shell.goalwatcher", level); }  // levels 3 to 6

}  // namespace ff::kinds
