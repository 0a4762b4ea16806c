#pragma once
// The pop-up counters of the farm screen (`uangmin`, `ikanplus_2`, ...): a counter holds an
// inner clip that holds the text field, `uangmin` > `uangmin1` > `uangmin2`; a pond's counter
// carries the pond suffix on the outer clip only (`ikanmin_2` > `ikanmin1` > `ikanmin2`).
#include <string>
#include <string_view>

#include "platform/runtime/runtime.hpp"

namespace ff::common {

// "+25", "-5", "-0": a sign followed by the number as the game writes it.
std::string signedText(char sign, double amount);

// Writes a signed amount ("+100", "-50") into the counter's text field and plays it once.
// The farm-wide counters are pond 1's.
void popUp(Clip& farm, std::string_view base, int pond, std::string_view amount);

}  // namespace ff::common
