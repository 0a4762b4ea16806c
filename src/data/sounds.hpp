#pragma once
// Sound files that more than one part of the game plays, each named once here; a sound that one
// part alone plays is named beside that part's other numbers.

namespace ff::data {

inline constexpr const char* kPickUpSound = "touch.mp3";     // a pond tool's handle or a truck's item taken up
inline constexpr const char* kItemBoughtSound = "drop.mp3";  // a feed sack or medicine bottle bought

}  // namespace ff::data
