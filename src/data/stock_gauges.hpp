#pragma once
// The stock gauges: four pictures from empty to full, kept up to date by a poller inside the
// gauge that reads the farm's stock every two frames.
#include <array>

#include "data/instance_names.hpp"

namespace ff::data {

inline constexpr int kGaugePictures = 4;
inline constexpr int kPollerFrames = 3;  // tests on frame 1; frame 3 goes back to frame 1

struct StockGauge {
  const char* instance;
  const char* stock;
  double lower;  // above 0 up to this: picture 2
  double upper;  // above lower up to this: picture 3; above: picture 4
  const char* caption;
};

inline constexpr std::array<StockGauge, 2> kStockGauges{{
    {.instance = names::kFeedGauge, .stock = names::kFeedStock, .lower = 300, .upper = 600, .caption = "Feed"},
    {.instance = names::kMedicineGauge, .stock = names::kMedicineStock, .lower = 100, .upper = 200,
     .caption = "Medicine"},
}};

inline constexpr double kGaugeW = 50, kGaugeH = 45;

}  // namespace ff::data
