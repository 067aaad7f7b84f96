#pragma once
// A tween made of tweens and callbacks laid on a timeline: append puts a tween
// after everything so far, join starts it with the last one placed, insert puts
// it at a given time, prepend before everything; intervals are gaps, callbacks
// are points. A sequence has its own ease (Linear unless set), loops and
// callbacks, and plays its children at the positions its eased time reaches;
// the position stays within the timeline, so Back and Elastic eases on a whole
// sequence stop at its ends. Build a sequence before it starts: once it runs,
// additions are refused with a warning.
//
// Within one frame the children are played boundary by boundary, so that starts,
// ends and callbacks run in timeline order even when a long frame passes several
// of them, and every child reads its start values when the timeline reaches it.
// Moving backwards (yoyo loops, eases that turn back) runs no callbacks; each
// child fires onStart and onComplete once per pass of the sequence, and the
// kill callbacks of the children run when the sequence dies.
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
 public:
  using Ptr = std::shared_ptr<Sequence>;

  // A new sequence in the schedule (it starts next frame, like any tween).
  static Ptr create();
  Sequence();
  ~Sequence() override;

  Ptr append(TweenPtr tween);
  Ptr join(TweenPtr tween);
  Ptr insert(float atTime, TweenPtr tween);
  Ptr prepend(TweenPtr tween);
  Ptr appendInterval(float seconds);
  Ptr prependInterval(float seconds);
  Ptr appendCallback(TweenCallback cb);
  Ptr insertCallback(float atTime, TweenCallback cb);
  Ptr prependCallback(TweenCallback cb);

  size_t childCount() const { return items_.size(); }
  // In a gap of its timeline (an interval, the wait before the next loop): until the
  // next item starts or the loop ends. Eased or yoyo sequences count as moving.
  double secondsUntilChange() const override;

 protected:
  void begin() override;
  void apply(float t) override;
  void wrapLoop(bool restart) override;
  void resetPass() override;
  void killChildren(bool runCallbacks) override;

 private:
  struct Item {
    double start = 0.0;
    double end = 0.0;
    TweenPtr tween;  // null for a callback
    TweenCallback callback;
    bool fired = false;
  };

  bool canAdd(const TweenPtr& tween, const char* what);
  void place(double start, TweenPtr tween);
  void shift(double by);
  Ptr self();
  void renderTo(double pos);
  void renderForward(double x);
  void renderBackward(double x);

  std::vector<Item> items_;
  std::vector<double> boundaries_;  // starts and ends of items, sorted, unique
  double lastStart_ = 0.0;          // where the last placed item starts (for join)
  double end_ = 0.0;                // the end of the timeline
  double pos_ = 0.0;                // where the children were last played
};

}  // namespace engine
