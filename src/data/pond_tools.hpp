#pragma once
// The pond tools: the feeding tool `kasihpakanmc` and the medicine tool `kasihobatmc`, each a
// drag handle with one drop zone and one splash animation over each pond it serves.
#include <array>
#include <optional>

#include "data/farm_layout.hpp"
#include "data/instance_names.hpp"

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

inline constexpr ToolCopy kLevel1Feeding{.kind = ToolKind::Feeding, .ponds = 1, .hidesOther = false,
                                         .length = RewindLength::Fixed, .fixedLength = 75, .counts = false,
                                         .home = {900, 350}, .splash = SplashForm::FeedingWithSellHint};
inline constexpr ToolCopy kLevel3Feeding{.kind = ToolKind::Feeding, .ponds = 3, .hidesOther = true,
                                         .length = RewindLength::FromFishAndWeight, .fixedLength = 0, .counts = false,
                                         .home = {900, 350}, .splash = SplashForm::Feeding};
inline constexpr ToolCopy kLevel4Feeding{.kind = ToolKind::Feeding, .ponds = 3, .hidesOther = true,
                                         .length = RewindLength::FromFishAndWeight, .fixedLength = 0, .counts = false,
                                         .home = {965, 240}, .splash = SplashForm::Feeding};
inline constexpr ToolCopy kLevel5Feeding{.kind = ToolKind::Feeding, .ponds = 3, .hidesOther = true,
                                         .length = RewindLength::FromFishAndWeight, .fixedLength = 0, .counts = true,
                                         .home = {965, 240}, .splash = SplashForm::Feeding};
inline constexpr ToolCopy kLevel2Medicine{.kind = ToolKind::Medicine, .ponds = 3, .hidesOther = true,
                                          .length = RewindLength::Fixed, .fixedLength = 1000, .counts = false,
                                          .home = {870, 300}, .splash = SplashForm::Medicine};
inline constexpr ToolCopy kLevel4Medicine{.kind = ToolKind::Medicine, .ponds = 3, .hidesOther = true,
                                          .length = RewindLength::Fixed, .fixedLength = 1000, .counts = true,
                                          .home = {870, 300}, .splash = SplashForm::Medicine};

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
  const char* handle;
  const char* other;      // the other tool, hidden during a carry
  const char* splash;     // splash base name, with the pond suffix
  const char* holder;     // the schedule holder it rewinds, with the pond suffix
  const char* counter;    // cycle counter base, with the pond number
};

inline constexpr ToolNames kFeedingNames{.kind = ToolKind::Feeding, .portion = 25, .stock = names::kFeedStock,
                                         .popUp = names::kFeedUsed, .handle = "kmakan", .other = names::kMedicineTool,
                                         .splash = "feedingmc", .holder = names::kHungerStatus,
                                         .counter = names::kFeedingsCounter};
inline constexpr ToolNames kMedicineNames{.kind = ToolKind::Medicine, .portion = 100, .stock = names::kMedicineStock,
                                          .popUp = names::kMedicineUsed, .handle = "kobat",
                                          .other = names::kFeedingTool, .splash = "medicinemc",
                                          .holder = names::kSicknessStatus, .counter = names::kDosesCounter};
inline const ToolNames& toolNames(ToolKind kind) { return kind == ToolKind::Feeding ? kFeedingNames : kMedicineNames; }

// The feeding rewind from the pond's fish count F and fish weight W: (3000 / F + 300 / W) x 20.
inline constexpr double kRewindFishTerm = 3000, kRewindWeightTerm = 300, kRewindScale = 20;
// A dose sets the death rate back to this.
inline constexpr const char* kDoseDeathRate = "1";

inline constexpr const char* kSplashSound = "water.mp3";
inline constexpr const char* kMedicineSound = "cring.mp3";
inline constexpr int kSplashFrames = 19;
inline constexpr int kSplashSecondSound = 10;
inline constexpr double kSplashW = 70, kSplashH = 50;
inline constexpr double kSplashInset = 4;  // from the drop zone's corner; a medicine splash stands below the feed's

}  // namespace ff::data
