#pragma once
// The pop-up counters of the farm screen: a signed amount shown once beside a quantity each time
// it changes. Each outer clip holds `<name>1`, which holds the text field `<name>2`; a pond's
// counter adds the pond suffix to the outer clip only.
#include <array>

#include "data/instance_names.hpp"
#include "data/pond_fields.hpp"

namespace ff::data {

inline constexpr int kPopUpFrames = 20;  // frames 2 to 19 show the amount; 20 goes back to 1

struct PopUpCounter {
  const char* base;
  const char* sound;  // played on reaching frame 2; "" for none
  unsigned color;     // 0xRRGGBBAA of the amount
};

inline constexpr std::array<PopUpCounter, 10> kPopUpCounters{{
    {names::kMoneyDown, "", 0xE63946FF},
    {names::kMoneyUp, "money.mp3", 0x2A9D8FFF},
    {names::kFeedBought, "", 0x2A9D8FFF},
    {names::kFeedUsed, "", 0xE63946FF},
    {names::kMedicineBought, "", 0x2A9D8FFF},
    {names::kMedicineUsed, "", 0xE63946FF},
    {names::kFishBought, "", 0x2A9D8FFF},
    {kFishDown, "", 0xE63946FF},
    {kWeightUp, "", 0x2A9D8FFF},
    {kWeightDown, "", 0xE63946FF},
}};

}  // namespace ff::data
