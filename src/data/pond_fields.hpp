#pragma once
// How the fish life cycle names one pond's fields and pop-up counters on the farm screen:
// ponds 1, 2 and 3 add the suffixes "", "_2" and "_3" ("jmlikan_2"), a pop-up counter's inner
// clip and text field carry no suffix ("ikanmin_2" holds "ikanmin1", which holds "ikanmin2"),
// and the daily gains in the day dial are numbered "brtt", "brtt2", "brtt3".
#include <array>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "data/rows.hpp"

namespace ff::data {

struct PondNames {
  int pond;
  const char* suffix;
  const char* dailyGain;
};

inline constexpr std::array<PondNames, kMaxPonds> kPonds{{
    {1, "", "brtt"},
    {2, "_2", "brtt2"},
    {3, "_3", "brtt3"},
}};

inline const PondNames& pondNames(int pond) { return numberedRow(kPonds, pond, "the pond names"); }

// A pond's own instance name ("buyikanbtn_2"), kept for the whole run so that a table may hold
// it as a view. For tables built once: it makes a string at every call.
inline std::string_view pondInstance(std::string_view base, int pond) {
  static std::set<std::string, std::less<>> kept;
  return *kept.insert(std::string(base) + pondNames(pond).suffix).first;
}

// A pond's cycle counter: the base and the pond's number ("pakanx2").
inline std::string cycleCounter(std::string_view base, int pond) {
  return std::string(base) + std::to_string(pondNames(pond).pond);
}

// Farm field and pop-up counter bases that the clocks use with a pond's suffix.
inline constexpr const char* kFishCount = "jmlikan";
inline constexpr const char* kFishWeight = "brtikan";
inline constexpr const char* kFishDown = "ikanmin";
inline constexpr const char* kWeightDown = "brtmin";
inline constexpr const char* kWeightUp = "brtplus";
inline constexpr const char* kTopWeightMarker = "maxmc";
inline constexpr const char* kMoney = "jmluang";

}  // namespace ff::data
