#pragma once
// What the desktop reads from the clip tree of a farm screen to draw it for the player: which
// market dialog is open and which pond it serves, whether its truck waits for the player, and
// which parts of the plots the level can never build are drawn faint. It only looks; it never
// changes a clip.
#include <string_view>

#include "platform/runtime/scene.hpp"

namespace ff::desktop {

// The level of a farm screen, 0 for any other clip.
int farmLevel(const Clip& c);

// A market dialog of a farm screen while it is open (from its entry frame to its exit frame).
struct OpenDialog {
  int pond = 0;            // the pond it serves; 0 for the feed and medicine trucks, which serve the farm
  std::string_view title;  // what the dialog is, named for its pond ("Fish sale, pond 3"); kept for the run
  bool waits = false;      // on its armed frame with its truck standing: the player's turn
  bool sale = false;       // a fish sale (a harvest follows it)
};

// Whether c is a market dialog of a farm screen and open; fills `open` when it is.
bool openDialog(const Clip& c, OpenDialog& open);

// The pond of a part of a plot the level never builds, drawn faint: its schedule holders, its
// daily gain on the day dial and the pond tools' drop zones over it; 0 for every other clip.
int closedPondPart(const Clip& c);

// How many ponds the farm of a day dial can build (the rows of its gain tray past them are drawn
// faint); every pond for any other clip.
int dialOpenPonds(const Clip& c);

// The pond whose tool drop zone c is (a pond tool's `target1` to `target3`), 0 for any other clip.
int toolZonePond(const Clip& c);

// The pond whose plot c pictures (a pond picture standing on the pond's site of a farm screen),
// 0 for every other clip.
int plotPond(const Clip& c);

// The pond a button of a farm screen serves (its build, fill, drain, buy fish and sell fish
// buttons) on a farm of more than one pond; 0 for a farm-wide button, any other clip, and every
// button of a one-pond farm.
int buttonPond(const Clip& c);

// The day and night pictures beside a farm's day dial: which one c is, and whether the time it
// shows is now (day for the first half of the dial's round, night for the second).
enum class SkyBadge { None, Day, Night };
SkyBadge skyBadge(const Clip& c);
bool skyBadgeNow(const Clip& c, SkyBadge badge);

// Whether c is the title of a farm's harvest report (levels 3 to 6) while it is shown.
bool harvestReportTitle(const Clip& c);
// Whether the pond's fish were all sold or lost: its fish weight stands at 0.
bool pondEmptied(const Clip& farm, int pond);

// The pond's "Max weight" badge on the farm while it is shown, null while it is hidden.
const Clip* shownTopWeightBadge(const Clip& farm, int pond);

// Whether c is the line that a Back dialog (quit, leave) shows once its buttons are gone.
bool backAgainLine(const Clip& c);

}  // namespace ff::desktop
