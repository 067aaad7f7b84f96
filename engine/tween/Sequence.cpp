/*
 * Lays tweens and callbacks on a timeline and plays them by position. The building calls set item
 * times and grow the duration; begin() then sorts the items and collects their boundaries. From
 * there apply() turns eased progress into a position, and renderTo() steps from the last position
 * to the new one, forwards or backwards, driving the children through goTo(). A callback can kill
 * the sequence at any step, so the playing code tests aborted() after whatever may run one.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Sequence::Ptr Sequence::create() {
  auto s = std::make_shared<Sequence>();
  TweenManager::instance().add(s);
  return s;
}

// The base constructor takes the library's default ease, so Linear has to be set over it. The
// duration starts at zero and grows with the items.
Sequence::Sequence() : Tween(0.f) { ease_ = Ease::Linear; }

Sequence::~Sequence() = default;

Sequence::Ptr Sequence::self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }

// ---------------------------------------------------------------------------
// Building

bool Sequence::canAdd(const TweenPtr& tween, const char* what) {
  if (started_) {
    Log::warning(std::string("tween sequence: ") + what + " refused, the sequence is already running");
    return false;
  }
  // Intervals and callbacks pass two nulls to ask only whether building is still allowed; a null
  // tween under a named operation is refused without a warning.
  if (!tween) return what == nullptr;
  if (tween->parent_ || tween->killed_) {
    Log::warning(std::string("tween sequence: ") + what + " refused, the tween is nested or dead");
    return false;
  }
  // A loop in the parent chain would keep aborted() walking it forever.
  for (const Tween* t = this; t; t = t->parent_) {
    if (t == tween.get()) {
      Log::warning(std::string("tween sequence: ") + what + " refused, a sequence cannot hold itself");
      return false;
    }
  }
  return true;
}

// The child's delay becomes part of its start time, so its own countdown is cleared. Start 2,
// delay 0.5, duration 1 and 3 loops give an item from 2.5 to 5.5. lastStart_ keeps the time before
// the delay, so a joined tween doesn't inherit it.
void Sequence::place(double start, TweenPtr tween) {
  tween->parent_ = this;
  tween->delayLeft_ = 0.0;
  const int loops = tween->loops_ < 0 ? 1 : tween->loops_;
  Item it;
  it.start = start + tween->delay_;
  it.end = it.start + static_cast<double>(tween->duration_) * loops;
  it.tween = std::move(tween);
  end_ = std::max(end_, it.end);
  items_.push_back(std::move(it));
  lastStart_ = start;
  setDuration(static_cast<float>(end_));
}

void Sequence::shift(double by) {
  for (auto& it : items_) {
    it.start += by;
    it.end += by;
  }
  end_ += by;
  lastStart_ += by;
  setDuration(static_cast<float>(end_));
}

Sequence::Ptr Sequence::append(TweenPtr tween) {
  if (canAdd(tween, "append") && tween) place(end_, std::move(tween));
  return self();
}

Sequence::Ptr Sequence::join(TweenPtr tween) {
  if (canAdd(tween, "join") && tween) place(lastStart_, std::move(tween));
  return self();
}

Sequence::Ptr Sequence::insert(float atTime, TweenPtr tween) {
  if (canAdd(tween, "insert") && tween) place(atTime > 0.f ? atTime : 0.0, std::move(tween));
  return self();
}

Sequence::Ptr Sequence::prepend(TweenPtr tween) {
  if (canAdd(tween, "prepend") && tween) {
    const int loops = tween->loops_ < 0 ? 1 : tween->loops_;
    // Frees exactly the room the new tween needs at the front, its delay included. place() then
    // sets lastStart_ to 0, so a following join() goes with the prepended tween.
    shift(tween->delay_ + static_cast<double>(tween->duration_) * loops);
    place(0.0, std::move(tween));
    // Keep the timeline in start order for the stable sort at begin().
    std::rotate(items_.begin(), items_.end() - 1, items_.end());
  }
  return self();
}

Sequence::Ptr Sequence::appendInterval(float seconds) {
  if (canAdd(nullptr, nullptr) && seconds > 0.f) {
    // lastStart_ stays, so a join() after an interval still lines up with the last placed tween.
    end_ += seconds;
    setDuration(static_cast<float>(end_));
  }
  return self();
}

Sequence::Ptr Sequence::prependInterval(float seconds) {
  if (canAdd(nullptr, nullptr) && seconds > 0.f) shift(seconds);
  return self();
}

Sequence::Ptr Sequence::appendCallback(TweenCallback cb) { return insertCallback(static_cast<float>(end_), std::move(cb)); }

Sequence::Ptr Sequence::insertCallback(float atTime, TweenCallback cb) {
  if (canAdd(nullptr, nullptr) && cb) {
    Item it;
    it.start = it.end = atTime > 0.f ? atTime : 0.0;
    it.callback = std::move(cb);
    end_ = std::max(end_, it.end);
    items_.push_back(std::move(it));
    setDuration(static_cast<float>(end_));
  }
  return self();
}

// Takes no time and shifts nothing: the item sits at 0, in front of the others, and the stable
// sort in begin() keeps it there.
Sequence::Ptr Sequence::prependCallback(TweenCallback cb) {
  if (canAdd(nullptr, nullptr) && cb) {
    Item it;
    it.callback = std::move(cb);
    items_.insert(items_.begin(), std::move(it));
  }
  return self();
}

// ---------------------------------------------------------------------------
// Playing

void Sequence::begin() {
  // renderForward() stops at the first item that starts later, so it needs this order; stability
  // keeps items with equal starts in the order they were built.
  std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
  boundaries_.clear();
  for (auto& it : items_) {
    boundaries_.push_back(it.start);
    boundaries_.push_back(it.end);
  }
  std::sort(boundaries_.begin(), boundaries_.end());
  boundaries_.erase(std::unique(boundaries_.begin(), boundaries_.end()), boundaries_.end());
  pos_ = 0.0;
}

void Sequence::apply(float t) {
  const double x = t <= 0.f ? 0.0 : (t >= 1.f ? 1.0 : static_cast<double>(t));
  renderTo(x * end_);
}

double Sequence::secondsUntilChange() const {
  // Only with linear time, no yoyo and no update callback does waiting time equal distance on the
  // timeline.
  if (!started_ || ease_ != Ease::Linear || loopType_ == LoopType::Yoyo || onUpdate_) return Tween::secondsUntilChange();
  double next = end_;
  for (const Item& it : items_) {
    if (it.start > pos_) next = std::min(next, it.start);
    else if (it.tween && pos_ < it.end && !it.tween->killed_ && !it.tween->atEnd_) return 0.0;
  }
  return std::max(0.0, next - pos_);
}

void Sequence::renderTo(double pos) {
  if (pos >= pos_) {
    // With boundaries 0, 1, 2, a move from 0.5 to 2.5 renders at 1, 2 and then 2.5. pos_ advances
    // after each stop, so it matches what the children show if a callback aborts the move.
    for (double b : boundaries_) {
      if (b <= pos_) continue;
      if (b >= pos) break;
      renderForward(b);
      if (aborted()) return;
      pos_ = b;
    }
    renderForward(pos);
  } else {
    for (auto i = boundaries_.rbegin(); i != boundaries_.rend(); ++i) {
      const double b = *i;
      if (b >= pos_) continue;
      if (b <= pos) break;
      renderBackward(b);
      if (aborted()) return;
      pos_ = b;
    }
    renderBackward(pos);
  }
  if (!aborted()) pos_ = pos;
}

void Sequence::renderForward(double x) {
  // The reference into items_ survives callbacks because additions are refused once the sequence
  // has started.
  for (size_t i = 0; i < items_.size(); ++i) {
    Item& it = items_[i];
    if (it.start > x) break;
    if (!it.tween) {
      if (!it.fired && !quiet_) {
        it.fired = true;
        fire(it.callback);
        if (aborted()) return;
      }
      continue;
    }
    Tween& c = *it.tween;
    // A finished child is left alone, so it doesn't write over a later tween of the same property.
    if (c.killed_ || c.atEnd_) continue;
    if (!c.targetAlive()) {
      c.killSilently();
      continue;
    }
    const bool past = x >= it.end;
    c.goTo(past ? it.end - it.start : x - it.start, quiet_, past);
    if (aborted()) return;
  }
}

void Sequence::renderBackward(double x) {
  // Going in reverse lets earlier items write last, so overlapping tweens of one property rewind
  // to the earliest start value.
  for (size_t i = items_.size(); i-- > 0;) {
    Item& it = items_[i];
    if (!it.tween) continue;
    Tween& c = *it.tween;
    if (c.killed_ || !c.started_) continue;
    const bool past = x >= it.end;
    if (past && c.atEnd_) continue;
    if (!c.targetAlive()) {
      c.killSilently();
      continue;
    }
    const double local = x <= it.start ? 0.0 : (past ? it.end - it.start : x - it.start);
    c.goTo(local, true, past);
    if (aborted()) return;
  }
}

void Sequence::wrapLoop(bool restart) {
  if (restart) {
    // renderTo(0.0) takes the forward branch when the position is already 0; quiet_ keeps
    // callbacks from firing there.
    const bool wasQuiet = quiet_;
    quiet_ = true;
    renderTo(0.0);
    quiet_ = wasQuiet;
    if (aborted()) return;
  }
  for (auto& it : items_) {
    it.fired = false;
    if (it.tween) it.tween->resetPass();
  }
}

// pos_ is kept, as it records where the children were really rendered, not how far the pass has
// come.
void Sequence::resetPass() {
  Tween::resetPass();
  for (auto& it : items_) {
    it.fired = false;
    if (it.tween) it.tween->resetPass();
  }
}

void Sequence::killChildren(bool runCallbacks) {
  // die() is used because kill() ignores nested tweens.
  for (auto& it : items_)
    if (it.tween) it.tween->die(runCallbacks);
}

}  // namespace engine
