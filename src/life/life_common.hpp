#pragma once
// Small helpers shared by the clips of the fish life cycle.
#include <functional>
#include <string>
#include <vector>

#include "common/ponds.hpp"
#include "common/pop_up.hpp"
#include "data/pond_fields.hpp"
#include "platform/runtime/runtime.hpp"

namespace ff::life {

// A pond's name on the farm screen ("jmlikan_2"), the pop-up counters' play and their signed texts.
using common::pondName;
using common::popUp;
using common::signedText;

// The text field kind that every holder, dial and clock of this subsystem uses.
inline constexpr const char* kTextKind = "life.text";
inline constexpr const char* kSmallTextKind = "life.text.small";
inline constexpr const char* kRushKind = "life.rush";

// A stage clock: a one-frame clip that counts N one-second ticks in its timer `myTimerG1`,
// shows the seconds left in `timerG1txt`, runs its own tick action and then its completion
// handlers in order. It is created when its holder shows the frame that carries it and goes
// with that frame.
struct ClockPlan {
  std::string id;
  std::string startText;                              // `timerG1txt` before the first tick
  std::function<int(Clip&)> seconds;                  // N, fixed when the clock is created
  std::function<void(Clip&, int count, int n)> tick;  // the kind's own tick action, if any
  std::vector<std::function<void(Clip&)>> complete;   // run in this order after the last tick
  std::function<bool(Clip&)> startsStopped;           // created with its timer stopped
  // Told of every stop (true) and start (false) that reaches the timer once its count is over.
  std::function<void(Clip&, bool stopped)> callAfterEnd;
};
ClipKind buildStageClock(ClockPlan plan);
// A clock that counts a fixed number of seconds and shows it before its first tick.
ClockPlan fixedClock(std::string id, int seconds);
// Adds the clock kind unless a kind of that id is there already; returns the id.
std::string addClock(KindLibrary& library, ClockPlan plan);

// Registers the kinds every clock and holder uses (text fields, the warning animation).
void registerBasics(KindLibrary& library);

// Stage clock kinds, each registered once; these return the kind id.
std::string passThroughClock(KindLibrary& library, int seconds);
std::string weightLossClock(KindLibrary& library, int pond, int amount, int seconds);
std::string fishLossClock(KindLibrary& library, int pond, int share, int seconds);
std::string wipeOutClock(KindLibrary& library, int pond, int share, int seconds, bool bankruptcyTest);
std::string sicknessClock(KindLibrary& library, int pond, int seconds, int raise);
std::string dayClock(KindLibrary& library, int ponds);
// The same with another starting text of `timerG1txt`, the day length; added only where no day
// clock of its copy is there yet.
std::string dayClock(KindLibrary& library, int ponds, std::string dayLength);
std::string countdownClock(KindLibrary& library);

// The fish-loss effect shared by the starvation, wipe-out and water clocks: the pond's fish
// count n becomes n less share percent of n, rounded halves up, and the fish pop-up counter
// shows the number removed.
void takeFishShare(Clip& farm, int pond, double share);

// Holders and the dial.
void registerDayDials(KindLibrary& library);
void registerHungerHolders(KindLibrary& library);
void registerWaterHolders(KindLibrary& library);
void registerSicknessHolders(KindLibrary& library);

}  // namespace ff::life
