#pragma once
// The pop-up counters of the farm screen: a signed amount shown once beside a quantity each time
// it changes. Each outer clip holds `<name>1`, which holds the text field `<name>2`; a pond's
// counter adds the pond suffix to the outer clip only.
#include <array>

namespace ff::data {

inline constexpr int kPopUpFrames = 20;  // frames 2 to 19 show the amount; 20 goes back to 1

struct PopUpCounter {
  const char* base;
  const char* sound;  // played on reaching frame 2; "" for none
  unsigned color;     // 0xRRGGBBAA of the amount
};

inline constexpr std::array<PopUpCounter, 10> kPopUpCounters{{
    {"uangmin", "", 0xE63946FF},
    {"uangplus", "money.mp3", 0x2A9D8FFF},
    {"pakanplus", "", 0x2A9D8FFF},
    {"pakanmin", "", 0xE63946FF},
    {"obatplus", "", 0x2A9D8FFF},
    {"obatmin", "", 0xE63946FF},
    {"ikanplus", "", 0x2A9D8FFF},
    {"ikanmin", "", 0xE63946FF},
    {"brtplus", "", 0x2A9D8FFF},
    {"brtmin", "", 0xE63946FF},
}};

}  // namespace ff::data
