#pragma once
// The game's colours (0xRRGGBBAA), one name each, for every screen and dialog.
#include <cstdint>

namespace ff::common {

// Water and land.
inline constexpr uint32_t kWater = 0x1F6F8BFF;      // the shell's backdrops
inline constexpr uint32_t kDeepWater = 0x134B5FFF;  // the shell's darker backdrops
inline constexpr uint32_t kWaterBlue = 0x3A86FFFF;  // a pond's water
inline constexpr uint32_t kGrass = 0x6A994EFF;
inline constexpr uint32_t kSoil = 0x9C6644FF;
inline constexpr uint32_t kSand = 0xF4F1DEFF;

// Words and panels.
inline constexpr uint32_t kInk = 0x1D3557FF;       // words on the farm and the menus
inline constexpr uint32_t kCharcoal = 0x2B2B2BFF;  // words on the result panels and the goals
inline constexpr uint32_t kSlate = 0x1E2A3AFF;     // words on the holders, dials and clocks
inline constexpr uint32_t kCream = 0xFFF8E7F0;     // the farm's panels and notices
inline constexpr uint32_t kPaper = 0xF6EBD0F0;     // the result panels
inline constexpr uint32_t kMist = 0xA8DADCFF;
inline constexpr uint32_t kStone = 0x8D99AEFF;

// The fish life cycle's dials, holders and clocks.
inline constexpr uint32_t kDialCream = 0xF4E6B8FF;     // the day dial
inline constexpr uint32_t kGrowthGreen = 0xCFE8C0FF;   // the hunger holder's growth readout
inline constexpr uint32_t kSicknessRose = 0xF0D0C8FF;  // the sickness holder's readout
inline constexpr uint32_t kWaterPale = 0xC0DCF0FF;     // the water holder's readout
inline constexpr uint32_t kClockFace = 0xFFFFFFFF;     // a stage clock
inline constexpr uint32_t kRushRed = 0xE04030FF;       // a clock's last-seconds warning

// Buttons and markers.
inline constexpr uint32_t kCoral = 0xE07A5FFF;  // the farm's and the shell's buttons
inline constexpr uint32_t kGold = 0xF2CC8FFF;
inline constexpr uint32_t kLeaf = 0x3C9A4AFF;      // a goal's tick, the result panels' buttons
inline constexpr uint32_t kSkipBlue = 0x337AB7FF;  // the market's skip button

// The market dialogs.
inline constexpr uint32_t kTruckRed = 0xD9534FFF;
inline constexpr uint32_t kZoneGreen = 0x5CB85C80;  // the drop zone, half see-through
inline constexpr uint32_t kSackTan = 0xC8A165FF;    // the items carried to the truck
inline constexpr uint32_t kNoticeCream = 0xFFF3C4F0;

}  // namespace ff::common
