#pragma once
// The two bankruptcy tests of the three-pond farms (levels 2 to 6). Each plays `gameover` when
// the money is below its line while neither other pond holds a fish, so that nothing is left to
// sell; the lines differ by what the tested pond must still be paid for before it can earn.
#include "data/fish_trucks.hpp"
#include "data/water_actions.hpp"

namespace ff::data {

// A fish truck's entry: its pond holds water already and lacks only a seed bag.
inline constexpr double kTruckBankruptBelow = kSeedBagPrice;
// A wipe-out: the emptied pond goes back dry at its harvest and needs a fill before a seed bag.
inline constexpr double kWipeOutBankruptBelow = kWaterPrice + kSeedBagPrice;

}  // namespace ff::data
