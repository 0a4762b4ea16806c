#include "market/dialog.hpp"

#include <string_view>
#include <utility>

#include "data/instance_names.hpp"

#include "common/looks.hpp"
#include "common/palette.hpp"
#include "data/picture_names.hpp"

namespace ff::market {
namespace {

constexpr const char* kFiveStopKind = "market.truck.fivestop";
constexpr const char* kFourStopKind = "market.truck.fourstop";
constexpr const char* kZoneKind = "market.zone";
constexpr const char* kZoneAreaKind = "market.zone.area";
constexpr const char* kSkipKind = "market.skip";
constexpr const char* kMoneyNoticeKind = "market.notice.money";
constexpr const char* kNoticeOkKind = "market.notice.ok";

using common::kNoticeCream;
using common::kSackTan;
using common::kTruckRed;
using common::kZoneGreen;

Look centred(double w, double h, const char* picture, uint32_t colour, const char* caption, float font = 22) {
  return Look{static_cast<float>(-w / 2),
              static_cast<float>(-h / 2),
              static_cast<float>(w),
              static_cast<float>(h),
              picture,
              colour,
              caption,
              font};
}

// The truck clip: it stops on each of its stop frames and, at its end frame, plays its dialog on.
ClipKind truckKind(const char* id, data::TruckForm form) {
  KindBuilder b(id);
  b.frames(form.endFrame).look(centred(data::kTruckW, data::kTruckH, pictures::kTruck, kTruckRed, ""));
  for (int f = 1; f <= form.stops; ++f) b.stopsOn(f);
  b.stopsOn(form.endFrame, [](Clip& truck) { truck.parent().play(); });
  return b.build();
}

// What a dialog keeps between its frames: whether one of its own notices keeps the build
// buttons parked.
struct DialogMemory {
  bool noticeParkedBuilds = false;
};

DialogMemory& memory(Clip& dialog) { return dialog.state<DialogMemory>(); }

// The build buttons of the farm screen, the grand-parent of a dialog's own notice.
void parkBuildButtons(Clip& notice) {
  Clip& farm = notice.parent().parent();
  for (const data::PondLayout& p : data::kPondLayouts)
    farm.child(p.buildButton).setPosition(data::kBuildButtonsParked.x, data::kBuildButtonsParked.y);
  memory(notice.parent()).noticeParkedBuilds = true;
}

// Positions only: a hidden build button stays hidden.
void buildButtonsHome(Clip& notice) {
  Clip& farm = notice.parent().parent();
  for (const data::PondLayout& p : data::kPondLayouts)
    farm.child(p.buildButton).setPosition(p.buildHome.x, p.buildHome.y);
  memory(notice.parent()).noticeParkedBuilds = false;
}

// A visit can leave its armed frame while its own notice still waits (the last item bought
// then), and the notice leaves with that frame. The exit then puts back the build buttons that
// the notice parked and that still stand where it left them; a button that anything else has
// moved since is left alone.
void buildButtonsBackAfterNotice(Clip& dialog, Clip& farm) {
  if (!std::exchange(memory(dialog).noticeParkedBuilds, false)) return;
  for (const data::PondLayout& p : data::kPondLayouts) {
    Clip& button = farm.child(p.buildButton);
    if (button.x() == data::kBuildButtonsParked.x && button.y() == data::kBuildButtonsParked.y)
      button.setPosition(p.buildHome.x, p.buildHome.y);
  }
}

Look noticeLook(const char* words) {
  return centred(data::kOwnNoticeW, data::kOwnNoticeH, pictures::kNotice, kNoticeCream, words);
}

// A timed refusal notice: hidden on frame 1; played, it shows for its frames, then goes back to
// frame 1 and plays its dialog on. Played again while it shows, nothing changes. The parking
// form also keeps the build buttons off stage while it shows.
ClipKind timedNoticeKind(std::string id, const char* words, bool parks) {
  KindBuilder b(std::move(id));
  hiddenUntilPlayed(b, data::kTimedNoticeFrames, [parks](Clip& n) {
    if (parks) buildButtonsHome(n);
    n.parent().play();
  });
  if (parks) b.script(2, parkBuildButtons);
  b.look(noticeLook(words));
  return b.build();
}

// A refusal notice closed by its OK: hidden on frame 1; played, it shows on frame 2 with the
// build buttons parked and waits; OK (or a second play) takes it to frame 3, which puts the
// build buttons back, hides it and plays its dialog on.
ClipKind parkingNoticeKind(std::string id, const char* words) {
  KindBuilder b(std::move(id));
  b.frames(data::kParkingNoticeFrames).look(noticeLook(words));
  b.child(data::names::kOkButton, kNoticeOkKind, 1, data::kParkingNoticeFrames, data::kOwnNoticeOk.x,
          data::kOwnNoticeOk.y);
  b.stopsOn(1, [](Clip& n) { n.setVisible(false); });
  b.stopsOn(2, [](Clip& n) {
    n.setVisible(true);
    parkBuildButtons(n);
    n.child(data::names::kOkButton).onClick([me = n.ref()] {  // OK closes the notice
      if (Clip* notice = me.get()) notice->play();
    });
  });
  b.script(data::kParkingNoticeFrames, [](Clip& n) {
    buildButtonsHome(n);
    n.stopAt(1);
    n.parent().play();
  });
  return b.build();
}

std::string noticeKindId(std::string_view base, data::NoticeForm form) {
  switch (form) {
    case data::NoticeForm::Parking: return std::string(base) + ".parking";
    case data::NoticeForm::TimedParking: return std::string(base) + ".timedparking";
    case data::NoticeForm::Timed: break;
  }
  return std::string(base);
}

void addNoticeKinds(KindLibrary& lib, const char* base, const char* words) {
  lib.add(timedNoticeKind(noticeKindId(base, data::NoticeForm::Timed), words, false));
  lib.add(parkingNoticeKind(noticeKindId(base, data::NoticeForm::Parking), words));
  lib.add(timedNoticeKind(noticeKindId(base, data::NoticeForm::TimedParking), words, true));
}

ClipKind handleKind(const char* id, const char* picture, const char* caption) {
  return KindBuilder(id).look(centred(data::kItemW, data::kItemH, picture, kSackTan, caption, 18)).build();
}

void hide(Clip& farm, const data::Names& names) {
  for (auto n : names) farm.child(n).setVisible(false);
}

void show(Clip& farm, const data::Names& names) {
  for (auto n : names) farm.child(n).setVisible(true);
}

void park(Clip& farm, data::Parking parking) {
  for (auto b : data::kMarketButtons) {
    data::Spot s = data::parkingSpot(parking, b);
    farm.child(b).setPosition(s.x, s.y);
  }
}

void putHome(Clip& farm, data::Spot feedHome) {
  farm.child(data::names::kBuyFeedButton).setPosition(feedHome.x, feedHome.y);
  for (const auto& h : data::marketHomes()) farm.child(h.button).setPosition(h.home.x, h.home.y);
}

void entryFrame(Clip& c, const DialogDesign& design) {
  Clip& farm = farmOf(c);
  if (design.entryHold) c.stop();
  hide(farm, design.plan.entryHides);
  if (design.plan.parking != data::Parking::None) park(farm, design.plan.parking);
  if (design.pausesClock) dayClock(farm).stop();
  if (design.entryHold) design.entryHold(c);
}

void armedFrame(Clip& c, const std::shared_ptr<const DialogDesign>& design) {
  c.stop();
  Clip& farm = farmOf(c);
  if (!design->plan.armedHint.empty()) farm.child(design->plan.armedHint).play();
  int k = 0;
  for (const auto& h : design->handles) {
    ++k;
    Clip& handle = c.child(h.name);
    handle.onPointerDown([d = c.ref(), me = handle.ref(), design, k] {
      Clip* dialog = d.get();
      Clip* self = me.get();
      if (dialog && self && design->pickUp) design->pickUp(*dialog, *self, k);
    });
    handle.onPointerUp([d = c.ref(), me = handle.ref(), design, k] {
      Clip* dialog = d.get();
      Clip* self = me.get();
      if (dialog && self && design->drop) design->drop(*dialog, *self, k);
    });
    if (k == 1)
      handle.setAlpha(0);
    else
      handle.setVisible(false);
  }
  show(farm, design->plan.armedShows);
  // Sounds are played by file name when they are used; nothing needs loading here.
  if (design->skipButton) {
    c.child("skipbtn").onClick([d = c.ref()] {  // Skip sends the truck on its way
      if (Clip* dialog = d.get()) dialog->play();
    });
  }
}

void exitFrame(Clip& c, const DialogDesign& design) {
  Clip& farm = farmOf(c);
  const data::ControlPlan& plan = design.plan;
  if (!plan.exitHintFirst.empty()) farm.child(plan.exitHintFirst).play();
  show(farm, plan.restoreShows);
  if (plan.parking != data::Parking::None) putHome(farm, plan.feedHome);
  buildButtonsBackAfterNotice(c, farm);
  if (!plan.exitHintLast.empty()) farm.child(plan.exitHintLast).play();
  if (design.exitBeforeClock) design.exitBeforeClock(c);
  if (design.pausesClock) dayClock(farm).start();
  if (design.exitAfterClock) design.exitAfterClock(c);
  if (c.frame() != data::kIdleFrame) c.stopAt(data::kIdleFrame);
}

}  // namespace

ClipKind buildDialog(std::string id, std::shared_ptr<const DialogDesign> design) {
  using namespace data;
  KindBuilder b(std::move(id));
  b.frames(kExitFrame).builtFrom(design);
  b.child(design->truckName, design->truck.stops == kFiveStopTruck.stops ? kFiveStopKind : kFourStopKind, kEntryFrame,
          kExitFrame, kTruckSpot.x, kTruckSpot.y);
  b.child("target1", kZoneKind, kEntryFrame, kExitFrame, kDropZoneSpot.x, kDropZoneSpot.y);
  // The items exist on the armed frame only: every visit finds them fresh at home, and a drag
  // under way when the dialog leaves the frame ends with the item, no handler called.
  for (const auto& h : design->handles) b.child(h.name, h.kind, kArmedFrame, kArmedFrame, h.home.x, h.home.y);
  if (design->skipButton) b.child("skipbtn", kSkipKind, kArmedFrame, kArmedFrame, kSkipSpot.x, kSkipSpot.y);
  // The refusal notices exist on the armed frame only, so a notice can never play a visit on
  // once that visit has left its armed frame.
  if (design->ownNotices) {
    b.child(data::names::kNoMoneyNotice, noticeKindId(kMoneyNoticeKind, design->noticeForm), kArmedFrame, kArmedFrame,
            kOwnNoticeSpot.x, kOwnNoticeSpot.y)
        .hidden();
    b.child(data::names::kStoreFullNotice, noticeKindId(design->fullNoticeKind, design->noticeForm), kArmedFrame,
            kArmedFrame, kOwnNoticeSpot.x, kOwnNoticeSpot.y)
        .hidden();
  }
  b.stopsOn(kIdleFrame);
  b.script(kEntryFrame, [design](Clip& c) { entryFrame(c, *design); });
  b.script(kArmedFrame, [design](Clip& c) { armedFrame(c, design); });
  b.script(kExitFrame, [design](Clip& c) { exitFrame(c, *design); });
  return b.build();
}

void registerDialogParts(KindLibrary& lib) {
  lib.add(truckKind(kFiveStopKind, data::kFiveStopTruck));
  lib.add(truckKind(kFourStopKind, data::kFourStopTruck));
  lib.add(KindBuilder(kZoneKind).child("", kZoneAreaKind, 1, 1).build());
  lib.add(KindBuilder(kZoneAreaKind)
              .look(centred(data::kDropZoneW, data::kDropZoneH, pictures::kDropZone, kZoneGreen, "Drop here"))
              .build());
  addButtonKind(lib, kSkipKind,
                common::buttonLook(static_cast<float>(data::kSkipW), static_cast<float>(data::kSkipH), "Skip", 22,
                                   common::kSkipBlue));
  addButtonKind(lib, kNoticeOkKind,
                common::buttonLook(static_cast<float>(data::kOwnNoticeOkW), static_cast<float>(data::kOwnNoticeOkH),
                                   "OK", 22, common::kSkipBlue));
  addNoticeKinds(lib, kMoneyNoticeKind, "Not enough money");
  addNoticeKinds(lib, parts::kFullFeedNotice, "The feed store is full");
  addNoticeKinds(lib, parts::kFullPondNotice, "This pond is full");
  lib.add(handleKind(parts::kSack, pictures::kSack, "Feed"));
  lib.add(handleKind(parts::kBottle, pictures::kBottle, "Medicine"));
  lib.add(handleKind(parts::kSeedBag, pictures::kSeedBag, "Fish seed"));
  lib.add(handleKind(parts::kFishLoad, pictures::kFishLoad, "Fish"));
}

// A drop looks past every other open market dialog: two can be open at once (the tutorial farm
// shows the buy-fish button during a sale; a closing entry puts the market buttons home during
// another visit), and all of them stand their truck and zone on the same spot.
bool droppedOnZone(Clip& dialog, Clip& handle) {
  Clip& zone = dialog.child("target1");
  const Clip* self = &dialog;
  const Clip* farm = &farmOf(dialog);
  Clip& under = handle.zoneUnder(
      [self, farm](const Clip& c) { return c.kind().builtFrom<DialogDesign>() && &c.parent() == farm && &c != self; });
  return !zone.isNull() && !under.isNull() && &under.parent() == &zone;
}

TimerRef dayClock(Clip& farm) {
  return farm.child(data::names::kDayDial).child(data::names::kClockHolder).timer(data::names::kClockTimer);
}

void sendHome(Clip& handle, data::Spot home) {
  handle.setAlpha(0);
  handle.setPosition(home.x, home.y);
}

}  // namespace ff::market
