#pragma once
// Clip instances, timers and the stage that steps them.
//
// One step of the clock (Stage::step) is, in this order:
//   1. the frame counter and the time move on by one frame (1000 units; 24 units are 1 ms);
//   2. the frame-advance pass: the clips that are playing when the pass begins are listed in
//      display-tree pre-order, and each enters its next frame once, unless it was removed,
//      stopped or moved earlier in the same pass; clips played or created during the pass
//      wait for the next one;
//   3. every timer due by the new time fires, earliest first, ties in the order they started;
//   4. the clips dropped during the step are freed.
// Input (clicks, presses, keys, deactivation) is handled between steps, and the clips it drops
// are freed when its handler has returned.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/kind.hpp"
#include "platform/runtime/platform.hpp"
#include "platform/runtime/tick_count.hpp"

namespace ff {

class Stage;
class Clip;

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  double cx() const { return x + w / 2; }
  double cy() const { return y + h / 2; }
  bool contains(double px, double py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  Rect united(const Rect& o) const;
  bool overlaps(const Rect& o) const;
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A handle to a timer. A handle to a discarded timer (its clip was removed) does nothing.
class TimerRef {
  friend class Clip;

 public:
  TimerRef() = default;
  TimerRef(Stage* stage, uint32_t index, uint32_t generation) : stage_(stage), index_(index), generation_(generation) {}
  bool valid() const;  // still names a timer (the tests' way to see a discard)
  // Start on a stopped timer runs its remaining ticks, the first a full delay later; start on a
  // running or finished timer does nothing. Stop keeps the count.
  void start() const;
  void stop() const;
  void reset() const;  // stops and sets the count back to 0
  bool running() const;
  int ticksDone() const;
  int tickLimit() const;
  // Handlers run in the order they were added; tick handlers on every tick, completion
  // handlers after the last one.
  void onTick(std::function<void()> handler) const;
  void onComplete(std::function<void()> handler) const;
  // Handlers that run after every stop call and every start call, whether or not the call
  // changed anything (a finished timer takes neither, yet its owner may want to know).
  void onStop(std::function<void()> handler) const;
  void onStart(std::function<void()> handler) const;

 private:
  Stage* stage_ = nullptr;
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

// A weak handle to a clip: it answers every call on a removed clip with a no-op.
class ClipRef {
 public:
  ClipRef() = default;
  explicit ClipRef(const std::shared_ptr<Clip>& clip) : clip_(clip) {}
  bool alive() const;
  Clip* get() const;  // nullptr when gone

 private:
  std::weak_ptr<Clip> clip_;
};

class Clip : public std::enable_shared_from_this<Clip> {
 public:
  Clip(Stage& stage, const ClipKind& kind, const Placement* placement, int placementIndex, Clip* parent);
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

  // Identity.
  const std::string& name() const;
  const ClipKind& kind() const { return *kind_; }
  const Placement* placement() const { return placement_; }  // nullptr for the root
  bool alive() const { return alive_; }
  bool isNull() const { return kind_ == nullptr || placementIndex_ == kNullIndex; }
  ClipRef ref() { return ClipRef(shared_from_this()); }
  Stage& stage() const { return *stage_; }
  Platform& platform() const;

  // Names. An absent name yields the null clip, on which everything is a no-op.
  Clip& parent() const;
  Clip& root() const;
  Clip& child(std::string_view name) const;
  Clip& find(std::string_view path) const;  // "a/b/c" below this clip
  const std::vector<std::shared_ptr<Clip>>& children() const { return children_; }

  // Timeline. Frames count from 1; targets below 1 land on 1, above the last on the last, NaN
  // on 1. A move runs the landed frame's script at once, before the caller goes on.
  int frame() const { return frame_; }
  int frameCount() const;
  bool playing() const { return playing_; }
  void play();
  void stop();
  void playFrom(double target);
  void stopAt(double target);
  void stepForward();
  void stepBack();

  // Display.
  bool visible() const { return visible_; }
  void setVisible(bool v);
  double x() const { return x_; }
  double y() const { return y_; }
  void setX(double v);
  void setY(double v);
  void setPosition(double x, double y);
  double alpha() const { return alpha_; }
  void setAlpha(double a);
  Rect ownBox() const;         // the look's box in the parent's coordinates
  bool shownOnScreen() const;  // itself and every ancestor visible

  // Text fields: the text, and the text read or written as a farm field.
  const std::string& text() const { return text_; }
  void setText(std::string_view t);
  double number() const;
  void setNumber(double v);
  uint64_t textVersion() const { return textVersion_; }

  // Small per-instance numbers that the game keeps beside a clip's texts.
  double var(std::string_view name, double fallback = kNaN) const;
  void setVar(std::string_view name, double value);
  // The clip's own state of type T, made value-initialised on first use; it goes with the clip.
  // A clip holds one state: asking it for one of another type is a fault (std::logic_error).
  template <class T>
  T& state();

  // Timers owned by this clip; removing the clip discards them. A new timer under the name of
  // a finished one replaces it (handles to the finished one then do nothing); a timer still
  // running or stopped part-way keeps going beside the new one, and the name finds the new one.
  TimerRef addTimer(std::string_view name, double delayMs, int tickLimit);
  TimerRef timer(std::string_view name) const;

  // Pointer handlers.
  void onClick(std::function<void()> handler);
  void onPointerDown(std::function<void()> handler);
  void onPointerUp(std::function<void()> handler);
  bool hasPressHandler() const;
  void beginCarry();
  void endCarry();
  // The topmost shown display object under the centre of this clip, this clip and its
  // descendants excluded, and so is every clip that lookPast answers true for, with its
  // descendants; the null clip when there is none or the press was cancelled.
  using LookPast = std::function<bool(const Clip&)>;
  Clip& zoneUnder(const LookPast& lookPast = {}) const;

 private:
  friend class Stage;
  friend class TimerRef;
  static constexpr int kNullIndex = -2;
  struct Handlers {
    std::function<void()> click, press, release;
  };
  struct Var {
    std::string name;
    double value;
  };
  struct NamedTimer {
    std::string name;
    uint32_t index;
    uint32_t generation;
  };

  Stage* stage_;
  const ClipKind* kind_;
  const Placement* placement_;
  int placementIndex_;
  Clip* parent_;
  std::vector<std::shared_ptr<Clip>> children_;  // ordered by placement index
  int frame_ = 1;
  bool playing_ = true;
  bool visible_ = true;
  bool alive_ = true;
  double x_ = 0, y_ = 0, alpha_ = 1;
  std::string text_;
  uint64_t textVersion_ = 0;
  uint32_t touchedPass_ = 0;
  uint32_t enterSeq_ = 0;
  Handlers handlers_;  // kept in the clip: setting one with a small closure allocates nothing
  std::vector<Var> vars_;
  std::shared_ptr<void> state_;
  const void* stateType_ = nullptr;
  std::vector<NamedTimer> timers_;
};

// Names the steps of the clock in units: one frame is 1000 units, one millisecond 24.
constexpr int64_t kUnitsPerFrame = 1000;
constexpr int64_t kUnitsPerMs = 24;
constexpr int kFramesPerSecond = 24;
constexpr double kStageWidth = 1600;
constexpr double kStageHeight = 900;

class Stage {
 public:
  Stage(const KindLibrary& library, Platform& platform);
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  void launch(std::string_view rootKindId = "root");
  void step();
  bool launched() const { return root_ != nullptr; }
  bool exited() const { return exited_; }
  int64_t advances() const { return advances_; }
  int64_t now() const { return now_; }  // units
  // A count that moves on whenever what the stage shows may have changed: a shown clip entered
  // another frame, started or stopped playing, moved, faded, was shown or hidden, took another
  // text or a press handler, came or went, or began or ended being carried. Setting a value a
  // clip already has moves nothing, nor does any change to a clip that is not shown. The
  // desktop draws again only when it moved (or when a picture moves with the time).
  uint64_t shownRevision() const { return shownRevision_; }
  // Clips made and dropped so far (benchmarks tell steady frames from busy ones by these).
  uint64_t clipsCreated() const { return clipsCreated_; }
  uint64_t clipsRemoved() const { return clipsRemoved_; }

  Clip& root() const;
  Clip& nullClip() const { return *null_; }
  Clip& find(std::string_view path) const;  // from the root; "root" or "" is the root itself
  Platform& platform() const { return platform_; }

  // Geometry, in stage coordinates.
  double globalX(const Clip& c) const;
  double globalY(const Clip& c) const;
  Rect bounds(const Clip& c) const;  // the clip and its shown descendants, in stage coordinates
  Clip* topmostAt(double x, double y, const Clip* exclude = nullptr, const Clip::LookPast& lookPast = {}) const;

  // Input, handled between steps.
  bool clickable(const Clip& button) const;
  bool click(Clip& button);              // a player's click on a button; false when refused
  void pointerDown(double x, double y);  // the desktop's mouse
  void pointerMove(double x, double y);
  void pointerUp(double x, double y);
  bool press(Clip& target);  // press at the centre of a clip; false when nothing takes it
  void release();            // release at the pointer's position
  double pointerX() const { return pointerX_; }
  double pointerY() const { return pointerY_; }
  Clip* dragged() const { return dragged_.get(); }
  void key(Key k);
  void deactivate();

  // Handlers that live as long as the app. Registering a name twice keeps the first.
  // A key handler returns true when it cancels the system's own action.
  void addKeyHandler(std::string name, std::function<bool(Key)> handler);
  void addDeactivateHandler(std::string name, std::function<void()> handler);
  void exitApp();

  // Watching the game (the driver's random play): told just before a frame script, a timer
  // handler or a pointer handler of a clip runs, with that clip.
  void setActWatcher(std::function<void(const Clip&)> watcher) { actWatcher_ = std::move(watcher); }

 private:
  friend class Clip;
  friend class TimerRef;
  struct TimerSlot {
    uint32_t generation = 1;
    bool used = false;
    bool running = false;
    bool firing = false;   // its handlers are running now
    bool retired = false;  // replaced by a timer of its name: discarded once its handlers ran
    Clip* owner = nullptr;
    int64_t delay = 0;
    TickCount ticks;
    int64_t due = 0;
    uint64_t startSeq = 0;
    // Each handler is kept in a box of its own, so that it stays where it is while it runs even
    // when it adds handlers (growing the list) or timers (moving the slot).
    using Handler = std::unique_ptr<std::function<void()>>;
    std::vector<Handler> tick, complete, stopCalls, startCalls;
  };
  struct NamedHandler {
    std::string name;
    std::function<bool(Key)> key;
    std::function<void()> plain;
  };

  std::shared_ptr<Clip> instantiate(const ClipKind& kind, const Placement* p, int index, Clip* parent);
  void buildFrameChildren(Clip& c, int frame, uint32_t seq);
  void landOn(Clip& c, int target);
  void advance(Clip& c);
  void markMoved(Clip& c);
  // A change to c's looks: moves the shown revision on when c is on screen.
  void noteShown(const Clip& c) {
    if (c.shownOnScreen()) ++shownRevision_;
  }
  void dropChild(Clip& parent, size_t i);
  void kill(Clip& c);
  void collectPlaying(Clip& c);
  void fireDueTimers();
  void collectGarbage();
  void takePress(Clip& taker);
  void endPointer(bool cancelled);
  void addTimerHandler(uint32_t index, uint32_t generation, std::vector<TimerSlot::Handler> TimerSlot::*list,
                       std::function<void()> handler);
  void runTimerHandlers(uint32_t index, uint32_t generation, std::vector<TimerSlot::Handler> TimerSlot::*list);
  TimerSlot* slot(uint32_t index, uint32_t generation);
  const TimerSlot* slot(uint32_t index, uint32_t generation) const;
  TimerRef newTimer(Clip& owner, double delayMs, int repeat);
  void discardTimer(uint32_t index, uint32_t generation);
  Clip* hit(Clip& c, double originX, double originY, double px, double py, const Clip* exclude,
            const Clip::LookPast& lookPast) const;

  const KindLibrary& library_;
  Platform& platform_;
  ClipKind nullKind_;
  std::shared_ptr<Clip> null_;
  std::shared_ptr<Clip> root_;
  int64_t advances_ = 0;
  uint64_t clipsCreated_ = 0;
  uint64_t clipsRemoved_ = 0;
  uint64_t shownRevision_ = 0;
  int64_t now_ = 0;
  uint32_t pass_ = 0;
  bool exited_ = false;
  std::vector<Clip*> snapshot_;
  std::vector<std::shared_ptr<Clip>> graveyard_;
  std::vector<TimerSlot> timers_;
  std::vector<uint32_t> freeTimers_;
  std::vector<uint32_t> pendingFreeTimers_;
  uint64_t startSeq_ = 0;
  std::vector<NamedHandler> keyHandlers_;
  std::vector<NamedHandler> deactivateHandlers_;
  ClipRef pressed_;
  ClipRef pressedButton_;
  ClipRef dragged_;
  double dragDx_ = 0, dragDy_ = 0;
  double pointerX_ = 0, pointerY_ = 0;
  bool cancellingPress_ = false;
  std::function<void(const Clip&)> actWatcher_;
  void acting(const Clip& c) const {
    if (actWatcher_) actWatcher_(c);
  }
};

template <class T>
T& Clip::state() {
  if (!state_) {
    state_ = std::make_shared<T>();
    stateType_ = typeTag<T>();
  } else if (stateType_ != typeTag<T>()) {
    throw std::logic_error("a clip of " + kind_->id + " asked for a state of another type");
  }
  return *static_cast<T*>(state_.get());
}

}  // namespace ff
