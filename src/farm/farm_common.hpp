#pragma once
// Small helpers shared by the clip kinds of the farm screen.
#include <string>
#include <string_view>

#include "common/palette.hpp"
#include "common/ponds.hpp"
#include "common/pop_up.hpp"
#include "data/kinds.hpp"
#include "platform/runtime/runtime.hpp"

namespace ff::farm {

// The colours the farm draws with.
using common::kCream;
using common::kGold;
using common::kGrass;
using common::kInk;
using common::kSoil;
using common::kWaterBlue;

// A pond's instance name ("jmlikan_2") and the pop-up counters' play.
using common::pondName;
using common::popUp;

// Kinds every farm screen uses.
inline constexpr const char* kFieldKind = "farm.field";             // a farm field's text
inline constexpr const char* kSmallFieldKind = "farm.field.small";  // a pond's count and weight
inline constexpr const char* kOkButtonKind = "farm.btn.ok";

// Ids of the farm's own kinds with copies.
inline std::string buildClipKind(int level, int pond) { return kinds::ponded("farm.build", level, pond); }
inline std::string firstFillKind(int level, int pond) { return kinds::ponded("farm.water.fill", level, pond); }
inline std::string refillKind(int level, int pond) { return kinds::ponded("farm.water.refill", level, pond); }
inline std::string drainKind(int level, int pond) { return kinds::ponded("farm.water.drain", level, pond); }
inline std::string emptyFillPictureKind(int pond) { return "farm.fillpicture.empty.P" + std::to_string(pond); }
inline std::string stockedFillPictureKind(int pond) { return "farm.fillpicture.stocked.P" + std::to_string(pond); }
inline std::string feedingToolKind(int level) { return kinds::levelled("farm.tool.feed", level); }
inline std::string medicineToolKind(int level) { return kinds::levelled("farm.tool.medicine", level); }
inline std::string popUpKind(std::string_view base) { return "farm.popup." + std::string(base); }
inline std::string noticeKind(std::string_view instance) { return "farm.notice." + std::string(instance); }
inline std::string gaugeKind(std::string_view instance) { return "farm.gauge." + std::string(instance); }
inline constexpr const char* kFeedSplashKind = "farm.splash.feed";
inline constexpr const char* kFeedHintSplashKind = "farm.splash.feed.hint";
inline constexpr const char* kMedicineSplashKind = "farm.splash.medicine";
inline std::string hintKind(std::string_view instance) { return "farm.hint." + std::string(instance); }

// Adds one to a cycle counter of the farm.
void countOne(Clip& farm, std::string_view counter);

// The rewind of a schedule holder: back to its current frame less k (never before frame 1),
// playing, then on to the frame after the one it landed on, playing.
void rewind(Clip& holder, double k);

// A kind that only shows something.
void addLook(KindLibrary& library, std::string id, Look look);
// A button with its caption.
void addButton(KindLibrary& library, std::string id, std::string_view caption);

// The farm's shared kinds (text fields, the OK button).
void registerBasics(KindLibrary& library);

// The clip kinds of the farm, one file each.
void registerFarmScreens(KindLibrary& library);
void registerPopUpCounters(KindLibrary& library);
void registerNotices(KindLibrary& library);
void registerPondBuilds(KindLibrary& library);
void registerWaterActions(KindLibrary& library);
void registerFillPictures(KindLibrary& library);
void registerPondTools(KindLibrary& library);
void registerSplashes(KindLibrary& library);
void registerStockGauges(KindLibrary& library);
void registerTutorialHints(KindLibrary& library);

}  // namespace ff::farm
