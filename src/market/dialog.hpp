#pragma once
// The one market dialog skeleton. Every feed, medicine and fish truck and every fish sale is a
// clip built from a DialogDesign, whose frames (data/market_layout.hpp) run: idle, entry, the
// truck's arrival, armed (it waits while the player drags its items), departure, exit, then
// idle again. The kinds plug their own rules in as the hooks below.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/ponds.hpp"
#include "common/pop_up.hpp"
#include "data/market_controls.hpp"
#include "data/market_layout.hpp"
#include "platform/runtime/runtime.hpp"

namespace ff::market {

// The pond suffix ("", "_2", "_3") and the pop-up counters' play.
using common::pondSuffix;
using common::popUp;

struct HandleRow {
  std::string name;  // `karung1`, `obat2`, `ikan3`, `jikan`
  std::string kind;
  data::Spot home;
};

struct DialogDesign {
  std::string truckName;  // `truckpakan`, `truckobat`, `truckikan`
  data::TruckForm truck = data::kFourStopTruck;
  std::vector<HandleRow> handles;
  bool skipButton = false;
  bool ownNotices = false;                                // `uangkurang` and `wrpenuh` of its own, on the armed frame
  std::string fullNoticeKind;                             // which words its `wrpenuh` shows
  data::NoticeForm noticeForm = data::NoticeForm::Timed;  // how its own notices close
  bool pausesClock = false;                               // stops the day clock from its entry to its exit frame
  data::ControlPlan plan;

  // Entry: when set, the dialog stops on its entry frame and this decides whether it plays on.
  std::function<void(Clip& dialog)> entryHold;
  // A press on handle k (1-based) and its release.
  std::function<void(Clip& dialog, Clip& handle, int k)> pickUp;
  std::function<void(Clip& dialog, Clip& handle, int k)> drop;
  // The kind's own work on the exit frame, before and after the day clock is started again.
  // Either may send the dialog to its idle frame itself; otherwise the skeleton does it last.
  std::function<void(Clip& dialog)> exitBeforeClock;
  std::function<void(Clip& dialog)> exitAfterClock;
};

// Builds the dialog kind `id` from its design.
ClipKind buildDialog(std::string id, std::shared_ptr<const DialogDesign> design);

// Registers the parts that every dialog places (truck clips, handles, zone, skip, notices).
void registerDialogParts(KindLibrary& library);

// Kind ids of the handle pictures.
namespace parts {
inline constexpr const char* kSack = "market.handle.sack";
inline constexpr const char* kBottle = "market.handle.bottle";
inline constexpr const char* kSeedBag = "market.handle.seedbag";
inline constexpr const char* kFishLoad = "market.handle.fishload";
inline constexpr const char* kFullFeedNotice = "market.notice.feedfull";
inline constexpr const char* kFullPondNotice = "market.notice.pondfull";
}  // namespace parts

// Small helpers the kinds share.
inline Clip& farmOf(Clip& dialog) { return dialog.parent(); }

// The drop test: the object under the released handle is a direct child of the zone.
bool droppedOnZone(Clip& dialog, Clip& handle);

// The day clock's timer, reached through the farm screen (absent between days).
TimerRef dayClock(Clip& farm);

// Puts a handle back on its home, transparent, as a waiting handle.
void sendHome(Clip& handle, data::Spot home);

}  // namespace ff::market
