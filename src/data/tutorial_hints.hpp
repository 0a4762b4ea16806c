#pragma once
// The hints of the tutorial farm: each runs its animation, waits on its OK frame for the OK
// button and hides again on OK. The build hint starts by itself; the others wait to be played.
#include <array>

#include "data/instance_names.hpp"

namespace ff::data {

struct TutorialHint {
  const char* instance;
  bool startsItself;
  int okFrame;
  const char* words;
};

inline constexpr std::array<TutorialHint, 8> kTutorialHints{{
    {names::kBuildHint, true, 45, "Tap Build pond to dig your first pond."},
    {names::kFillHint, false, 42, "Tap Fill to fill the pond with water."},
    {names::kSeedBagHint, false, 45, "Drag the Fish seed bags onto the drop zone: baby fish for your pond."},
    {names::kBuyFeedHint, false, 42, "Fish need food to grow. Tap Buy feed to get some."},
    {names::kFeedSackHint, false, 45, "Drag the feed sacks onto the drop zone to take them."},
    {names::kFeedingHint, false, 70, "Drag Feed fish onto the pond. When Growth shows +0 they are hungry: feed them again at once, every time!"},
    {names::kSellHint, false, 42, "Keep feeding until the fish weigh 200 g each: then they fetch the full price. Tap Sell fish before they go hungry."},
    {names::kFishLoadHint, false, 45, "Drag the fish onto the truck to sell them."},
}};

// The OK button inside a hint, in the hint's coordinates.
inline constexpr double kHintOkX = 205, kHintOkY = 125;

}  // namespace ff::data
