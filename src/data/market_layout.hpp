#pragma once
// Where the parts of a market dialog stand, in the dialog's coordinates (the farm screen places
// every dialog at its own origin), and the two forms of the truck clip. Nothing here lies over a
// handle's home position: the drop zone and the truck are low on the stage, the notices high.
#include "data/market_controls.hpp"

namespace ff::data {

// Every purchase item waits on this spot; the fish sale's load has one home per pond.
inline constexpr Spot kItemHome{800, 315};
inline constexpr double kItemW = 90, kItemH = 70;  // centred on the handle's position

inline constexpr Spot kTruckSpot{800, 760};
inline constexpr double kTruckW = 520, kTruckH = 200;  // centred
inline constexpr Spot kDropZoneSpot{800, 700};
inline constexpr double kDropZoneW = 300, kDropZoneH = 140;  // centred
inline constexpr Spot kSkipSpot{1440, 800};
inline constexpr double kSkipW = 90, kSkipH = 50;
// The dialog's own notices stand along the top of the stage, where the farm's notices show, above
// pond 1's tool zones and clear of the stock displays and the buttons.
inline constexpr Spot kOwnNoticeSpot{830, 60};
inline constexpr double kOwnNoticeW = 400, kOwnNoticeH = 100;  // centred

// The frames of the dialog timeline.
inline constexpr int kIdleFrame = 1;
inline constexpr int kEntryFrame = 2;
inline constexpr int kArmedFrame = 28;
inline constexpr int kExitFrame = 36;

// The truck clip: stops on frames 1 to `stops`, drives off to `endFrame`, which plays the
// dialog on. The feed trucks carry the five-stop form, the other dialogs the four-stop one.
struct TruckForm {
  int stops;
  int endFrame;
};
inline constexpr TruckForm kFiveStopTruck{5, 20};
inline constexpr TruckForm kFourStopTruck{4, 19};

// A timed refusal notice shows for this many frames and then plays its dialog on.
inline constexpr int kTimedNoticeFrames = 40;

// How a dialog's own notices (`uangkurang`, `wrpenuh`) close. A parking notice moves the farm's
// three build buttons off stage while it shows and puts them back when it closes.
enum class NoticeForm {
  Timed,         // shows for 40 frames, then plays its dialog on
  Parking,       // waits for its OK; the closing plays its dialog on
  TimedParking,  // a timed notice that parks the build buttons while it shows
};

// A parking notice waits on frame 2 and closes on frame 3.
inline constexpr int kParkingNoticeFrames = 3;
inline constexpr Spot kBuildButtonsParked{-100, -100};
// The OK button of a parking notice, in the notice's coordinates (the notice is centred on its
// position): at its right end.
inline constexpr Spot kOwnNoticeOk{100, -25};
inline constexpr double kOwnNoticeOkW = 90, kOwnNoticeOkH = 50;

}  // namespace ff::data
