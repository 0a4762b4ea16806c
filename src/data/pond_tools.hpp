#pragma once
// The pond tools: the feeding tool `kasihpakanmc` and the medicine tool `kasihobatmc`, each a
// drag handle with one drop zone and one splash animation over each pond it serves.
#include <array>
#include <optional>

#include "data/farm_layout.hpp"

namespace ff::data {

// The drop zones of a tool, one over each pond it serves, from pond 1.
inline constexpr std::array<const char*, kMaxPonds> kToolZones{"target1", "target2", "target3"};

enum class ToolKind { Feeding, Medicine };
enum class RewindLength { Fixed, FromFishAndWeight };
enum class SplashForm { Feeding, FeedingWithSellHint, Medicine };

struct ToolCopy {
  ToolKind kind;
  int ponds;            // ponds 1 to this one have a drop zone
  bool hidesOther;      // hides the other tool while its handle is carried
  RewindLength length;
  double fixedLength;   // frames, where the length is fixed
  bool counts;          // adds 1 to the pond's feedings or doses counter
  FarmPos home;         // the handle's home, in the tool's coordinates
  SplashForm splash;
};

inline constexpr ToolCopy kLevel1Feeding{ToolKind::Feeding, 1, false, RewindLength::Fixed, 75, false, {900, 350},
                                         SplashForm::FeedingWithSellHint};
inline constexpr ToolCopy kLevel3Feeding{ToolKind::Feeding, 3, true, RewindLength::FromFishAndWeight, 0, false,
                                         {900, 350}, SplashForm::Feeding};
inline constexpr ToolCopy kLevel4Feeding{ToolKind::Feeding, 3, true, RewindLength::FromFishAndWeight, 0, false,
                                         {965, 240}, SplashForm::Feeding};
inline constexpr ToolCopy kLevel5Feeding{ToolKind::Feeding, 3, true, RewindLength::FromFishAndWeight, 0, true,
                                         {965, 240}, SplashForm::Feeding};
inline constexpr ToolCopy kLevel2Medicine{ToolKind::Medicine, 3, true, RewindLength::Fixed, 1000, false, {870, 300},
                                          SplashForm::Medicine};
inline constexpr ToolCopy kLevel4Medicine{ToolKind::Medicine, 3, true, RewindLength::Fixed, 1000, true, {870, 300},
                                          SplashForm::Medicine};

// The copies each level holds. Level 2 feeds with the level-3 copy (no counting, no hint);
// level 6 feeds with the level-5 copy; levels 3, 5 and 6 dose with the level-4 copy, so that the
// harvest report of those levels prices every dose.
struct LevelTools {
  int level;
  ToolCopy feeding;
  std::optional<ToolCopy> medicine;  // none on the tutorial farm
};

inline constexpr std::array<LevelTools, 6> kLevelTools{{
    {1, kLevel1Feeding, std::nullopt},
    {2, kLevel3Feeding, kLevel2Medicine},
    {3, kLevel3Feeding, kLevel4Medicine},
    {4, kLevel4Feeding, kLevel4Medicine},
    {5, kLevel5Feeding, kLevel4Medicine},
    {6, kLevel5Feeding, kLevel4Medicine},
}};

// Per tool: its portion, the stock it takes from, its pop-up counter, its names.
struct ToolNames {
  ToolKind kind;
  double portion;
  const char* stock;
  const char* popUp;
  const char* popUpText;
  const char* handle;
  const char* other;      // the other tool, hidden during a carry
  const char* splash;     // splash base name, with the pond suffix
  const char* holder;     // the schedule holder it rewinds, with the pond suffix
  const char* counter;    // cycle counter base, with the pond number
};

inline constexpr ToolNames kFeedingNames{ToolKind::Feeding, 25, "jmlpakan", "pakanmin", "-25", "kmakan",
                                         "kasihobatmc", "feedingmc", "statlapar", "pakanx"};
inline constexpr ToolNames kMedicineNames{ToolKind::Medicine, 100, "jmlobat", "obatmin", "-100", "kobat",
                                          "kasihpakanmc", "medicinemc", "statsakit", "obatx"};
inline const ToolNames& toolNames(ToolKind kind) { return kind == ToolKind::Feeding ? kFeedingNames : kMedicineNames; }

// The feeding rewind from the pond's fish count F and fish weight W: (3000 / F + 300 / W) x 20.
inline constexpr double kRewindFishTerm = 3000, kRewindWeightTerm = 300, kRewindScale = 20;
// A dose sets the death rate back to this.
inline constexpr const char* kDoseDeathRate = "1";

inline constexpr const char* kPickUpSound = "touch.mp3";
inline constexpr const char* kSplashSound = "water.mp3";
inline constexpr const char* kMedicineSound = "cring.mp3";
inline constexpr const char* kSellHint = "tutjual";
inline constexpr int kSplashFrames = 19;
inline constexpr int kSplashSecondSound = 10;
inline constexpr double kSplashW = 70, kSplashH = 50;
inline constexpr double kSplashInset = 4;  // from the drop zone's corner; a medicine splash stands below the feed's

}  // namespace ff::data
