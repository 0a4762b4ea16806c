/*
 * Runs a tree of clips in fixed frame steps and feeds it timers, pointer input and keys. A step
 * moves the playing clips on through landOn, which drops and builds children and runs the frame's
 * script; it then fires due timers and frees what was removed. Scripts and handlers may change the
 * tree while it is being walked, so a removed clip is only marked dead and parked in the
 * graveyard, timers are named by index and generation, and enterSeq_ shows a frame entry that a
 * newer one has replaced it. Clip's setters ignore a dead clip, and failed lookups hand back the
 * null clip. launch has to come first: without a root, step does nothing.
 */
#include "platform/runtime/scene.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/runtime/name_audit.hpp"
#include "platform/runtime/number.hpp"

namespace ff {

// ---------------------------------------------------------------- Rect

Rect Rect::united(const Rect& o) const {
  // An empty box adds nothing, so a default Rect at 0,0 does not stretch the result to the origin.
  // {10,10,5,5} with {20,0,10,10} gives {10,0,20,15}.
  if (o.empty()) return *this;
  if (empty()) return o;
  double x0 = std::min(x, o.x), y0 = std::min(y, o.y);
  double x1 = std::max(x + w, o.x + o.w), y1 = std::max(y + h, o.y + o.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

bool Rect::overlaps(const Rect& o) const {
  // The comparisons are strict: boxes that only share an edge, such as x 0 to 10 and x 10 to 20,
  // do not overlap.
  return !empty() && !o.empty() && x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
}

// ---------------------------------------------------------------- ClipRef

bool ClipRef::alive() const {
  auto c = clip_.lock();
  return c && c->alive();
}

// A clip in the graveyard can still be locked, so alive() decides. The raw pointer does not keep
// the clip: use it at once and ask again after running a handler or collecting garbage.
Clip* ClipRef::get() const {
  auto c = clip_.lock();
  return c && c->alive() ? c.get() : nullptr;
}

// ---------------------------------------------------------------- TimerRef

bool TimerRef::valid() const { return stage_ && stage_->slot(index_, generation_); }

void TimerRef::start() const {
  if (!stage_) return;
  auto* t = stage_->slot(index_, generation_);
  if (!t) return;
  // Starting a running timer leaves its due time alone, and one that has used up its ticks stays
  // still until reset. The start handlers below run in either case.
  if (!t->running && !t->ticks.over()) {
    t->running = true;
    // The whole delay is waited again after a stop; the part that had already passed is not
    // remembered.
    t->due = stage_->now_ + t->delay;
    // Orders timers that fall due at the same moment: the one started first fires first.
    t->startSeq = ++stage_->startSeq_;
  }
  stage_->runTimerHandlers(index_, generation_, &Stage::TimerSlot::startCalls);
}

void TimerRef::stop() const {
  if (!stage_) return;
  auto* t = stage_->slot(index_, generation_);
  if (!t) return;
  // The tick count is kept, so a later start goes on counting from here. The stop handlers run
  // even when the timer was not running.
  t->running = false;
  stage_->runTimerHandlers(index_, generation_, &Stage::TimerSlot::stopCalls);
}

// Unlike stop, this runs no handlers. Clearing the count is what lets a spent timer start again.
void TimerRef::reset() const {
  if (!stage_) return;
  if (auto* t = stage_->slot(index_, generation_)) {
    t->running = false;
    t->ticks.done = 0;
  }
}

bool TimerRef::running() const {
  auto* t = stage_ ? stage_->slot(index_, generation_) : nullptr;
  return t && t->running;
}

int TimerRef::ticksDone() const {
  auto* t = stage_ ? stage_->slot(index_, generation_) : nullptr;
  return t ? t->ticks.done : 0;
}

int TimerRef::tickLimit() const {
  auto* t = stage_ ? stage_->slot(index_, generation_) : nullptr;
  return t ? t->ticks.limit : 0;
}

void TimerRef::onTick(std::function<void()> handler) const {
  if (stage_) stage_->addTimerHandler(index_, generation_, &Stage::TimerSlot::tick, std::move(handler));
}

void TimerRef::onComplete(std::function<void()> handler) const {
  if (stage_) stage_->addTimerHandler(index_, generation_, &Stage::TimerSlot::complete, std::move(handler));
}

void TimerRef::onStop(std::function<void()> handler) const {
  if (stage_) stage_->addTimerHandler(index_, generation_, &Stage::TimerSlot::stopCalls, std::move(handler));
}

void TimerRef::onStart(std::function<void()> handler) const {
  if (stage_) stage_->addTimerHandler(index_, generation_, &Stage::TimerSlot::startCalls, std::move(handler));
}

// ---------------------------------------------------------------- Clip

Clip::Clip(Stage& stage, const ClipKind& kind, const Placement* placement, int placementIndex, Clip* parent)
    : stage_(&stage), kind_(&kind), placement_(placement), placementIndex_(placementIndex), parent_(parent) {
  if (placement) {
    x_ = placement->x;
    y_ = placement->y;
    visible_ = placement->visible;
    alpha_ = placement->alpha;
    // A text given by the placement wins over the kind's start text, even when it is an empty one.
    text_ = placement->text ? *placement->text : kind.startText;
  } else {
    text_ = kind.startText;
  }
}

const std::string& Clip::name() const {
  static const std::string none;
  return placement_ ? placement_->name : none;
}

Platform& Clip::platform() const { return stage_->platform(); }

Clip& Clip::parent() const {
  if (!alive_ || !parent_) return stage_->nullClip();
  return *parent_;
}

Clip& Clip::root() const {
  if (!alive_) return stage_->nullClip();
  return stage_->root();
}

// Looks at direct children only. They are kept in placement order, so among equal names the lowest
// placement wins. Only lookups on a live clip reach the name audit.
Clip& Clip::child(std::string_view name) const {
  if (alive_ && !isNull()) {
    for (const auto& c : children_)
      if (c->name() == name) {
        noteLookup(name, true);
        return *c;
      }
    noteLookup(name, false);
  }
  return stage_->nullClip();
}

Clip& Clip::find(std::string_view path) const {
  const Clip* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view segment = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty segments are skipped, so "a//b" and "/a/b/" both mean "a/b", and an empty path gives
    // the clip itself.
    if (segment.empty()) continue;
    at = &at->child(segment);
    if (!at->alive_) return stage_->nullClip();
  }
  return const_cast<Clip&>(*at);
}

int Clip::frameCount() const { return kind_ ? kind_->frames : 1; }

void Clip::play() {
  if (!alive_) return;
  if (!playing_) stage_->noteShown(*this);
  playing_ = true;
}

void Clip::stop() {
  if (!alive_) return;
  if (playing_) {
    // The mark keeps a clip that is stopped and played again within one pass from also advancing
    // in that pass.
    stage_->markMoved(*this);
    stage_->noteShown(*this);
  }
  playing_ = false;
}

void Clip::playFrom(double target) {
  if (!alive_) return;
  // Marked before landing so that the pass under way does not move the clip on as well: sent to
  // frame 5 by another clip's script, it ends the step on 5, not 6.
  stage_->markMoved(*this);
  if (!playing_) stage_->noteShown(*this);
  // Set before landing because the target frame's script may call stop(), and that has to stand.
  playing_ = true;
  stage_->landOn(*this, clampFrame(target, frameCount()));
}

void Clip::stopAt(double target) {
  if (!alive_) return;
  stage_->markMoved(*this);
  if (playing_) stage_->noteShown(*this);
  playing_ = false;
  stage_->landOn(*this, clampFrame(target, frameCount()));
}

// Both go through stopAt, so they also stop the clip. On the last frame stepForward is clamped to
// the same frame and enters it again, running its script once more.
void Clip::stepForward() { stopAt(static_cast<double>(frame_) + 1); }
void Clip::stepBack() { stopAt(static_cast<double>(frame_) - 1); }

void Clip::setVisible(bool v) {
  if (!alive_ || visible_ == v) return;
  visible_ = v;
  // Shown before or after: either way the change is seen when every ancestor is shown.
  if (!parent_ || parent_->shownOnScreen()) ++stage_->shownRevision_;
}

void Clip::setX(double v) {
  // Infinite and NaN positions are refused, since they would spread into the stage position of
  // every descendant.
  if (!alive_ || !std::isfinite(v) || x_ == v) return;
  x_ = v;
  stage_->noteShown(*this);
}

void Clip::setY(double v) {
  if (!alive_ || !std::isfinite(v) || y_ == v) return;
  y_ = v;
  stage_->noteShown(*this);
}

void Clip::setPosition(double x, double y) {
  setX(x);
  setY(y);
}

void Clip::setAlpha(double a) {
  // NaN is refused because the clamp would let it through; infinities end up as 0 or 1.
  if (!alive_ || std::isnan(a)) return;
  const double clamped = std::clamp(a, 0.0, 1.0);
  if (clamped == alpha_) return;
  alpha_ = clamped;
  stage_->noteShown(*this);
}

// The box is in the parent's coordinates and leaves the children out; Stage::bounds adds both the
// ancestors' offsets and the children.
Rect Clip::ownBox() const {
  if (!kind_ || !kind_->look.hasBox()) return {};
  const Look& l = kind_->look;
  return {x_ + l.ox, y_ + l.oy, l.w, l.h};
}

bool Clip::shownOnScreen() const {
  if (!alive_) return false;
  for (const Clip* c = this; c; c = c->parent_)
    if (!c->visible_) return false;
  return true;
}

void Clip::setText(std::string_view t) {
  if (!alive_) return;
  if (text_ == t) return;
  text_.assign(t.data(), t.size());
  // Counts real changes only: setting the text it already has returns earlier and leaves the
  // version as it was.
  ++textVersion_;
  stage_->noteShown(*this);
}

double Clip::number() const {
  if (!alive_) return kNaN;
  return readNumber(text_);
}

void Clip::setNumber(double v) {
  if (!alive_) return;
  setText(formatNumber(v));
}

double Clip::var(std::string_view name, double fallback) const {
  for (const auto& v : vars_)
    if (v.name == name) return v.value;
  return fallback;
}

void Clip::setVar(std::string_view name, double value) {
  if (!alive_) return;
  for (auto& v : vars_)
    if (v.name == name) {
      v.value = value;
      return;
    }
  vars_.push_back({std::string(name), value});
}

TimerRef Clip::addTimer(std::string_view name, double delayMs, int tickLimit) {
  if (!alive_) return {};
  // Made before any old slot is looked up, because newTimer may grow the table and a pointer taken
  // earlier would then dangle.
  TimerRef t = stage_->newTimer(*this, delayMs, tickLimit);
  // A finished timer of the same name can never act again: the new one takes its place, so
  // that a clip making a fresh timer every day keeps a table of constant size.
  for (auto it = timers_.rbegin(); it != timers_.rend(); ++it) {
    if (it->name != name) continue;
    const Stage::TimerSlot* old = stage_->slot(it->index, it->generation);
    // The newest timer of this name can still act, so it is left in place and the new one is added
    // as a second entry. timer() searches from the back and finds the new one.
    if (old && (old->running || !old->ticks.over())) break;
    // One whose last handlers are running now goes once they have all run.
    if (old && old->firing)
      stage_->slot(it->index, it->generation)->retired = true;
    else
      stage_->discardTimer(it->index, it->generation);
    // The table entry is reused, not the slot: a TimerRef to the old timer does not turn into one
    // to the new timer.
    it->index = t.index_;
    it->generation = t.generation_;
    return t;
  }
  // Room for a second timer from the start: a clip that adds one later then does so without
  // allocating in the middle of play.
  if (timers_.empty()) timers_.reserve(2);
  timers_.push_back({std::string(name), t.index_, t.generation_});
  return t;
}

TimerRef Clip::timer(std::string_view name) const {
  if (alive_) {
    for (auto it = timers_.rbegin(); it != timers_.rend(); ++it)
      if (it->name == name) return TimerRef(stage_, it->index, it->generation);
  }
  return {};
}

void Clip::onClick(std::function<void()> handler) {
  if (!alive_) return;
  handlers_.click = std::move(handler);
}

void Clip::onPointerDown(std::function<void()> handler) {
  if (!alive_) return;
  // A drag handle that waits unseen is pictured by the desktop once it takes presses.
  if (!handlers_.press != !handler) stage_->noteShown(*this);
  handlers_.press = std::move(handler);
}

void Clip::onPointerUp(std::function<void()> handler) {
  if (!alive_) return;
  handlers_.release = std::move(handler);
}

bool Clip::hasPressHandler() const { return static_cast<bool>(handlers_.press); }

void Clip::beginCarry() {
  if (!alive_) return;
  stage_->dragged_ = ref();
  stage_->noteShown(*this);
  // The distance from pointer to clip is kept so that the clip does not jump to the pointer. With
  // the clip at 100 and the pointer at 110 it is -10, and a move to 150 puts the clip at 140.
  stage_->dragDx_ = stage_->globalX(*this) - stage_->pointerX_;
  stage_->dragDy_ = stage_->globalY(*this) - stage_->pointerY_;
}

void Clip::endCarry() {
  // Only the clip being carried can end the carry; a call from another clip leaves the drag alone.
  if (stage_->dragged_.get() != this) return;
  stage_->dragged_ = ClipRef();
  stage_->noteShown(*this);
}

Clip& Clip::zoneUnder(const LookPast& lookPast) const {
  // During a cancelled press no zone is found, so a release handler that asks where it was dropped
  // sees a miss.
  if (!alive_ || stage_->cancellingPress_) return stage_->nullClip();
  Rect b = stage_->bounds(*this);
  double px = b.empty() ? stage_->globalX(*this) : b.cx();
  double py = b.empty() ? stage_->globalY(*this) : b.cy();
  // Passing this clip as the excluded one leaves out its children too, so the answer is what lies
  // beneath it.
  Clip* hit = stage_->topmostAt(px, py, this, lookPast);
  return hit ? *hit : stage_->nullClip();
}

// ---------------------------------------------------------------- Stage

Stage::Stage(const KindLibrary& library, Platform& platform) : library_(library), platform_(platform) {
  nullKind_.id = "(null)";
  // Failed lookups return this clip, so calls can be chained without null checks. It is never
  // alive, which turns its setters into no-ops.
  null_ = std::make_shared<Clip>(*this, nullKind_, nullptr, Clip::kNullIndex, nullptr);
  null_->alive_ = false;
  null_->visible_ = false;
  null_->playing_ = false;
  // Room for a busy screen's clips and timers, so that play does not grow these tables.
  snapshot_.reserve(256);
  timers_.reserve(64);
  freeTimers_.reserve(64);
  pendingFreeTimers_.reserve(64);
}

Stage::~Stage() {
  // Drop everything without running any handler.
  if (root_) kill(*root_);
  graveyard_.clear();
  root_.reset();
}

Clip& Stage::root() const { return root_ ? *root_ : *null_; }

Clip& Stage::find(std::string_view path) const {
  if (path == "root" || path.empty()) return root();
  // "root/a/b" and "a/b" mean the same here; a child that is itself named "root" is reached as
  // "root/root".
  if (path.substr(0, 5) == "root/") path.remove_prefix(5);
  return root().find(path);
}

void Stage::launch(std::string_view rootKindId) {
  const ClipKind* kind = library_.find(rootKindId);
  if (!kind || root_) return;
  root_ = instantiate(*kind, nullptr, -1, nullptr);
  collectGarbage();
}

// Attaches the clip, builds its first frame's children, then runs its own first script. Any of
// those scripts may remove the clip, so the one returned can already be dead.
std::shared_ptr<Clip> Stage::instantiate(const ClipKind& kind, const Placement* p, int index, Clip* parent) {
  auto clip = std::make_shared<Clip>(*this, kind, p, index, parent);
  ++clipsCreated_;
  if (parent) {
    auto& siblings = parent->children_;
    // Children stay sorted by placement index, which is also the stacking order that hit relies
    // on. With siblings 0, 2 and 5, index 3 goes in before 5.
    auto at = std::upper_bound(siblings.begin(), siblings.end(), index,
                               [](int i, const std::shared_ptr<Clip>& c) { return i < c->placementIndex_; });
    siblings.insert(at, clip);
  } else {
    // Set here rather than by launch alone, so that scripts run while the tree is being built can
    // already reach the root.
    root_ = clip;
  }
  Clip& c = *clip;
  noteShown(c);
  uint32_t seq = ++c.enterSeq_;
  buildFrameChildren(c, 1, seq);
  if (!c.alive_ || c.enterSeq_ != seq) return clip;
  // The children exist by now, so the first script can look them up by name.
  if (const Script* s = kind.scriptAt(1)) {
    acting(c);
    (*s)(c);
  }
  return clip;
}

// Creates the children placed on `frame` that the clip does not have yet, in placement order.
void Stage::buildFrameChildren(Clip& c, int frame, uint32_t seq) {
  const auto& placements = c.kind_->placements;
  for (size_t i = 0; i < placements.size(); ++i) {
    const Placement& p = placements[i];
    if (!p.spans(frame)) continue;
    bool present = false;
    // A child is recognised by its placement, not its name. One that spans both the old and the
    // new frame is kept with its position, text and timers.
    for (const auto& ch : c.children_)
      if (ch->placementIndex_ == static_cast<int>(i)) {
        present = true;
        break;
      }
    if (present) continue;
    if (!p.kind) continue;  // an unlinked library; nothing to create
    instantiate(*p.kind, &p, static_cast<int>(i), &c);
    // A child's first script may have moved or dropped this clip; its new frame owns the rest.
    if (!c.alive_ || c.enterSeq_ != seq) return;
  }
}

void Stage::landOn(Clip& c, int target) {
  if (!c.alive_) return;
  if (c.frame_ != target) noteShown(c);
  c.frame_ = target;
  // Marks this entry as the newest. If the clip lands on 3 and a new child's first script sends it
  // to 7, the inner landing finishes first; the outer one then sees a higher number and leaves
  // without running frame 3's script.
  uint32_t seq = ++c.enterSeq_;
  // Goes from back to front because dropChild erases, which shifts only the children after the
  // erased one.
  for (size_t i = c.children_.size(); i-- > 0;) {
    if (i >= c.children_.size()) continue;
    const Clip& ch = *c.children_[i];
    if (!ch.placement_ || !ch.placement_->spans(target)) dropChild(c, i);
  }
  buildFrameChildren(c, target, seq);
  if (!c.alive_ || c.enterSeq_ != seq) return;
  if (const Script* s = c.kind_->scriptAt(target)) {
    acting(c);
    (*s)(c);
  }
}

void Stage::advance(Clip& c) {
  int total = c.frameCount();
  if (total <= 1) return;  // a one-frame clip never re-enters its frame
  // After the last frame comes the first: a playing clip of three frames shows 1, 2, 3, 1.
  landOn(c, c.frame_ >= total ? 1 : c.frame_ + 1);
}

// The mark expires by itself: step raises pass_ before it looks, so a clip moved by input between
// two steps still advances in the next one.
void Stage::markMoved(Clip& c) { c.touchedPass_ = pass_; }

void Stage::dropChild(Clip& parent, size_t i) {
  // The pointer is taken over before the erase, so the clip lives on until the graveyard is
  // emptied, even when its own script caused the removal.
  std::shared_ptr<Clip> ch = std::move(parent.children_[i]);
  parent.children_.erase(parent.children_.begin() + static_cast<long>(i));
  kill(*ch);
  graveyard_.push_back(std::move(ch));
}

// Removal is cancellation: the clip and its descendants lose their timers and pointer
// handlers and never act again. Memory is freed later, when no script is on the stack.
void Stage::kill(Clip& c) {
  // A clip dies once; a second call must not count it or discard its timers again.
  if (!c.alive_) return;
  noteShown(c);
  c.alive_ = false;
  ++clipsRemoved_;
  c.touchedPass_ = pass_;
  for (const auto& t : c.timers_) discardTimer(t.index, t.generation);
  if (pressed_.get() == &c) pressed_ = ClipRef();
  if (pressedButton_.get() == &c) pressedButton_ = ClipRef();
  if (dragged_.get() == &c) dragged_ = ClipRef();
  // The children stay attached to the dead clip, so the whole subtree remains in memory until the
  // graveyard lets go of it.
  for (auto& ch : c.children_) kill(*ch);
}

void Stage::collectPlaying(Clip& c) {
  if (c.playing_ && c.frameCount() > 1) snapshot_.push_back(&c);
  for (const auto& ch : c.children_) collectPlaying(*ch);
}

void Stage::step() {
  if (!root_ || exited_) return;
  ++advances_;
  // Time follows the number of steps, not a clock, so timers fall due by steps alone.
  now_ = advances_ * kUnitsPerFrame;
  ++pass_;
  snapshot_.clear();
  // Taken before anything moves: a clip created during the pass is not in the list and keeps its
  // first frame until the next step.
  collectPlaying(*root_);
  // Clips removed during the pass stay in the graveyard until the end of the step, so the
  // snapshot's pointers stay valid.
  for (size_t i = 0; i < snapshot_.size(); ++i) {
    Clip* c = snapshot_[i];
    // Asked again for each clip, because scripts run earlier in the pass may have removed, stopped
    // or moved it.
    if (!c->alive_ || !c->playing_ || c->touchedPass_ == pass_) continue;
    advance(*c);
  }
  // Timers come after the frames, so their handlers see the tree as it stands after this step's
  // moves.
  fireDueTimers();
  collectGarbage();
}

void Stage::fireDueTimers() {
  // Fires one timer at a time, the earliest due first, and searches anew since a handler may start
  // or stop others. With now_ at 35, a timer of delay 10 due at 10 fires for 10, 20 and 30 and is
  // next due at 40; one due at 15 fires between the first two.
  for (;;) {
    if (exited_) return;
    TimerSlot* next = nullptr;
    uint32_t nextIndex = 0;
    for (uint32_t i = 0; i < timers_.size(); ++i) {
      TimerSlot& t = timers_[i];
      if (!t.used || !t.running || t.due > now_) continue;
      if (!next || t.due < next->due || (t.due == next->due && t.startSeq < next->startSeq)) {
        next = &t;
        nextIndex = i;
      }
    }
    if (!next) return;
    uint32_t generation = next->generation;
    // Count, running flag and next due time are settled before the handlers run, so that a
    // handler's own stop, reset or start is not overwritten afterwards.
    const bool finished = next->ticks.tick();
    if (finished)
      next->running = false;
    else
      next->due += next->delay;
    // Tells addTimer to retire this timer instead of discarding it, so that a tick handler making
    // a new timer of the same name does not cut off the remaining handlers.
    next->firing = true;
    runTimerHandlers(nextIndex, generation, &TimerSlot::tick);
    if (finished) runTimerHandlers(nextIndex, generation, &TimerSlot::complete);
    if (TimerSlot* t = slot(nextIndex, generation)) {
      t->firing = false;
      if (t->retired) discardTimer(nextIndex, generation);
    }
  }
}

void Stage::addTimerHandler(uint32_t index, uint32_t generation, std::vector<TimerSlot::Handler> TimerSlot::*list,
                            std::function<void()> handler) {
  if (TimerSlot* t = slot(index, generation))
    (t->*list).push_back(std::make_unique<std::function<void()>>(std::move(handler)));
}

// Handlers may add timers (growing the table), add handlers (growing the list being run) or
// drop the owner: the slot is looked up again before each call. Each handler has a box of its
// own that stays put until the end of the step, so it is run in place.
void Stage::runTimerHandlers(uint32_t index, uint32_t generation, std::vector<TimerSlot::Handler> TimerSlot::*list) {
  for (size_t h = 0;; ++h) {
    TimerSlot* t = slot(index, generation);
    // The size is read each time round, so a handler added by one in the same list is run in this
    // round too.
    if (!t || !t->owner || !t->owner->alive_ || h >= (t->*list).size()) return;
    std::function<void()>& handler = *(t->*list)[h];
    acting(*t->owner);
    handler();
  }
}

void Stage::collectGarbage() {
  while (!graveyard_.empty()) {
    // The list is moved out before it is destroyed, so whatever reaches the graveyard meanwhile is
    // taken in the next round.
    auto dropped = std::move(graveyard_);
    graveyard_.clear();
    dropped.clear();
  }
  for (uint32_t index : pendingFreeTimers_) {
    timers_[index].tick.clear();
    timers_[index].complete.clear();
    timers_[index].stopCalls.clear();
    timers_[index].startCalls.clear();
    // Only from here on can newTimer hand the slot out again.
    freeTimers_.push_back(index);
  }
  pendingFreeTimers_.clear();
}

Stage::TimerSlot* Stage::slot(uint32_t index, uint32_t generation) {
  if (index >= timers_.size()) return nullptr;
  TimerSlot& t = timers_[index];
  // A slot is reused for other timers, so the index alone proves nothing; a reference from an
  // earlier use carries an older generation and gets null.
  return t.used && t.generation == generation ? &t : nullptr;
}

const Stage::TimerSlot* Stage::slot(uint32_t index, uint32_t generation) const {
  if (index >= timers_.size()) return nullptr;
  const TimerSlot& t = timers_[index];
  return t.used && t.generation == generation ? &t : nullptr;
}

// The timer comes back stopped; nothing fires until start is called on it.
TimerRef Stage::newTimer(Clip& owner, double delayMs, int repeat) {
  uint32_t index;
  if (!freeTimers_.empty()) {
    index = freeTimers_.back();
    freeTimers_.pop_back();
  } else {
    index = static_cast<uint32_t>(timers_.size());
    timers_.emplace_back();
  }
  TimerSlot& t = timers_[index];
  t.used = true;
  t.running = false;
  t.firing = false;
  t.retired = false;
  t.owner = &owner;
  double units = std::isfinite(delayMs) && delayMs > 0 ? std::round(delayMs * kUnitsPerMs) : 0.0;
  // At least one unit, because fireDueTimers adds the delay until the due time is past now_, and
  // with zero it would never end. The upper cap keeps the conversion and the later sums within
  // int64_t. Zero, negative and non-finite delays all become 1.
  t.delay = std::max<int64_t>(1, static_cast<int64_t>(std::min(units, 1e15)));
  t.ticks = TickCount{0, repeat};
  t.due = 0;
  t.startSeq = 0;
  return TimerRef(this, index, t.generation);
}

void Stage::discardTimer(uint32_t index, uint32_t generation) {
  TimerSlot* t = slot(index, generation);
  if (!t) return;
  t->used = false;
  t->running = false;
  t->owner = nullptr;
  // Makes every existing TimerRef to this slot stale. A second discard with the old generation
  // then finds nothing, so the index is queued for reuse only once.
  t->generation += 1;
  // Its handlers may be running right now (a handler that drops its own clip): the slot is
  // cleared and reused only once the step or input handler is over.
  pendingFreeTimers_.push_back(index);
}

double Stage::globalX(const Clip& c) const {
  double x = 0;
  for (const Clip* at = &c; at; at = at->parent_) x += at->x_;
  return x;
}

double Stage::globalY(const Clip& c) const {
  double y = 0;
  for (const Clip* at = &c; at; at = at->parent_) y += at->y_;
  return y;
}

// Whether the clip itself is visible is not asked, only its children, so callers that care test
// shownOnScreen first.
Rect Stage::bounds(const Clip& c) const {
  // Own box and shown children, accumulated in stage coordinates.
  double ox = globalX(c) - c.x_, oy = globalY(c) - c.y_;
  Rect own = c.ownBox();
  Rect r = own.empty() ? Rect{} : Rect{own.x + ox, own.y + oy, own.w, own.h};
  for (const auto& ch : c.children_)
    if (ch->visible_) r = r.united(bounds(*ch));
  return r;
}

Clip* Stage::hit(Clip& c, double originX, double originY, double px, double py, const Clip* exclude,
                 const Clip::LookPast& lookPast) const {
  // Returning here skips the children as well, so a hidden, excluded or looked-past clip takes its
  // whole subtree out of the search.
  if (!c.visible_ || &c == exclude || (lookPast && lookPast(c))) return nullptr;
  double ox = originX + c.x_, oy = originY + c.y_;
  // Later children lie on top, so they are tried first, and all children before the clip's own
  // box.
  for (auto it = c.children_.rbegin(); it != c.children_.rend(); ++it)
    if (Clip* h = hit(**it, ox, oy, px, py, exclude, lookPast)) return h;
  const Look& l = c.kind_->look;
  if (l.hasBox() && Rect{ox + l.ox, oy + l.oy, l.w, l.h}.contains(px, py)) return &c;
  return nullptr;
}

Clip* Stage::topmostAt(double x, double y, const Clip* exclude, const Clip::LookPast& lookPast) const {
  if (!root_) return nullptr;
  return hit(*root_, 0, 0, x, y, exclude, lookPast);
}

bool Stage::clickable(const Clip& button) const {
  if (!button.alive_ || !button.kind_->button || !button.shownOnScreen()) return false;
  // A button partly outside the stage still counts; one wholly outside does not.
  return bounds(button).overlaps(Rect{0, 0, kStageWidth, kStageHeight});
}

// Clicks the button whatever may lie over it; pointerUp checks that for itself before it calls.
// True means the click was taken, even when the button has no handler.
bool Stage::click(Clip& button) {
  if (exited_ || !clickable(button)) return false;
  Rect b = bounds(button);
  pointerX_ = b.cx();
  pointerY_ = b.cy();
  if (button.handlers_.click) {
    // A copy is run, because the handler may set a new click handler on its own clip and would
    // otherwise destroy itself while running.
    auto handler = button.handlers_.click;
    acting(button);
    handler();
  }
  collectGarbage();
  return true;
}

static Clip* pressTargetFrom(Clip* c) {
  for (; c; c = c->alive() ? &c->parent() : nullptr) {
    // The root's parent is the null clip, which ends the climb from the clip that was hit to the
    // nearest one that takes presses.
    if (c->isNull()) return nullptr;
    if (c->hasPressHandler() || c->kind().button) return c;
  }
  return nullptr;
}

bool Stage::press(Clip& target) {
  if (exited_ || !target.shownOnScreen()) return false;
  Rect b = bounds(target);
  pointerX_ = b.empty() ? globalX(target) : b.cx();
  pointerY_ = b.empty() ? globalY(target) : b.cy();
  Clip* taker = pressTargetFrom(&target);
  if (!taker) return false;
  takePress(*taker);
  return true;
}

// A button only remembers the press (it clicks on release over itself); any other taker runs
// its press handler now.
void Stage::takePress(Clip& taker) {
  // Being a button wins: a press handler set on one is not run from here.
  if (taker.kind().button) {
    pressedButton_ = taker.ref();
  } else {
    // Remembered before the handler runs, so that if the handler drops its own clip, kill clears
    // it again.
    pressed_ = taker.ref();
    auto handler = taker.handlers_.press;
    acting(taker);
    handler();
  }
  collectGarbage();
}

void Stage::pointerDown(double x, double y) {
  if (exited_) return;
  pointerX_ = x;
  pointerY_ = y;
  if (Clip* taker = pressTargetFrom(topmostAt(x, y))) takePress(*taker);
}

void Stage::pointerMove(double x, double y) {
  if (exited_) return;
  pointerX_ = x;
  pointerY_ = y;
  if (Clip* d = dragged_.get()) {
    // The pointer is in stage coordinates but a clip's position is relative to its parent. With
    // the pointer at 150, an offset of -10 and the parent at 40, x becomes 100.
    double parentX = d->parent_ ? globalX(*d->parent_) : 0;
    double parentY = d->parent_ ? globalY(*d->parent_) : 0;
    d->setPosition(x + dragDx_ - parentX, y + dragDy_ - parentY);
  }
}

void Stage::release() { pointerUp(pointerX_, pointerY_); }

void Stage::pointerUp(double x, double y) {
  if (exited_) return;
  // Moves the carried clip to its last place first, so that its release handler tests the spot
  // where the pointer was let go.
  pointerMove(x, y);
  if (Clip* b = pressedButton_.get()) {
    pressedButton_ = ClipRef();
    Clip* over = pressTargetFrom(topmostAt(x, y));
    // The click counts only when the release climbs to the same button that took the press;
    // sliding off it cancels the click.
    if (over == b) click(*b);
  }
  endPointer(false);
}

void Stage::endPointer(bool cancelled) {
  pressedButton_ = ClipRef();
  Clip* p = pressed_.get();
  // Cleared before the handler runs, so that a nested end of the pointer cannot run the same
  // release twice.
  pressed_ = ClipRef();
  if (p && p->handlers_.release) {
    cancellingPress_ = cancelled;
    auto handler = p->handlers_.release;
    acting(*p);
    handler();
    cancellingPress_ = false;
  }
  // The drag is let go only after the release handler, which may have ended it or removed the
  // clip; get() then gives null.
  if (Clip* d = dragged_.get()) noteShown(*d);
  dragged_ = ClipRef();
  collectGarbage();
}

void Stage::key(Key k) {
  if (exited_ || !root_) return;
  bool cancelled = false;
  for (size_t i = 0; i < keyHandlers_.size() && !exited_; ++i) {
    auto handler = keyHandlers_[i].key;
    // Every handler hears the key, even after one has taken it; a single true is enough to hold
    // back the system's action. Going by index over copies lets a handler add others.
    if (handler(k)) cancelled = true;
  }
  if (!cancelled && !exited_ && platform_.device) platform_.device->systemKey(k);
  collectGarbage();
}

void Stage::deactivate() {
  if (exited_) return;
  // These run before the press is ended, so they still see a drag in progress.
  for (size_t i = 0; i < deactivateHandlers_.size(); ++i) {
    auto handler = deactivateHandlers_[i].plain;
    handler();
  }
  // A press or drag under way ends as a miss.
  endPointer(true);
}

void Stage::addKeyHandler(std::string name, std::function<bool(Key)> handler) {
  for (const auto& h : keyHandlers_)
    if (h.name == name) return;
  keyHandlers_.push_back({std::move(name), std::move(handler), {}});
}

void Stage::addDeactivateHandler(std::string name, std::function<void()> handler) {
  for (const auto& h : deactivateHandlers_)
    if (h.name == name) return;
  deactivateHandlers_.push_back({std::move(name), {}, std::move(handler)});
}

void Stage::exitApp() {
  if (exited_) return;
  // Set before the device is told, so a call that comes back here does nothing; steps and input
  // are ignored from now on.
  exited_ = true;
  if (platform_.device) platform_.device->exitApp();
}

}  // namespace ff
