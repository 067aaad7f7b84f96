#pragma once
// The front door of the tween library: factories for value, transform and
// sequence tweens, and the game-wide controls (kill all, pause all, resume all,
// the default ease). Every factory returns a tween already in the schedule; it
// starts in the next frame unless a sequence takes it first. Tweens on objects
// are bound to them: when the object is destroyed the tween stops silently.
// The UI's tweens (anchored moves, fades, colours, fills) are in UiTweens.
//
//   auto t = Tweens::scale(badge, 1.3f, 0.15f);
//   t->setEase(Ease::OutBack)->onComplete([] { ... });
#include <functional>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Color.h"

namespace engine {

class Object;

class Tweens {
 public:
  // ---- Values.
  // From the getter's value at the start to `end`, written through the setter.
  static TweenPtr to(std::function<float()> get, std::function<void(const float&)> set, float end, float duration);
  static TweenPtr to(std::function<Vec2()> get, std::function<void(const Vec2&)> set, Vec2 end, float duration);
  static TweenPtr to(std::function<Vec3()> get, std::function<void(const Vec3&)> set, Vec3 end, float duration);
  static TweenPtr to(std::function<Color()> get, std::function<void(const Color&)> set, Color end, float duration);
  // From `from` to `to`, handing every value to onValue.
  static TweenPtr value(float from, float to, float duration, std::function<void(float)> onValue);
  static TweenPtr value(Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> onValue);
  static TweenPtr value(Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> onValue);
  // A tween that changes nothing: a pause with a length (and an ease) inside a sequence.
  static TweenPtr empty(float duration);
  static Sequence::Ptr sequence() { return Sequence::create(); }

  // ---- The local transform of an object (position, Euler rotation, scale).
  static TweenPtr localMove(Object* object, Vec3 to, float duration, bool snapping = false);
  // One axis only; with snapping the axis keeps to whole units.
  static TweenPtr localMoveX(Object* object, float x, float duration, bool snapping = false);
  static TweenPtr localMoveY(Object* object, float y, float duration, bool snapping = false);
  // Along the points (local space), from where the object is when it starts.
  static TweenPtr localPath(Object* object, std::vector<Vec3> points, float duration);
  // Each axis the short way round.
  static TweenPtr localRotate(Object* object, Vec3 to, float duration);
  static TweenPtr scale(Object* object, Vec3 to, float duration);
  static TweenPtr scale(Object* object, float to, float duration);  // x, y and z
  static TweenPtr scaleX(Object* object, float x, float duration);
  static TweenPtr scaleY(Object* object, float y, float duration);
  // Knocks the scale by `punch` and lets it swing back (PunchTween); Linear unless set.
  static TweenPtr punchScale(Object* object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.f);

  // ---- Control of the game's tweens (TweenGroup::Game; views' animations go on).
  // Kills every running tween; their kill callbacks run (with complete, their
  // completion callbacks first). Returns how many.
  static int killAll(bool complete = false);
  static int pauseAll();
  static int playAll();  // resumes every paused tween
  static int completeAll();
  // Kills the running tweens bound to the object (any group).
  static int kill(Object* target, bool complete = false);
  static size_t runningCount();

  // The ease of tweens made without one (OutQuad until set; sequences are Linear).
  static Ease defaultEase();
  static void setDefaultEase(Ease ease);

  // Puts a tween made by hand (a PropertyTween, a PunchTween...) into the schedule.
  static TweenPtr schedule(TweenPtr tween);
};

}  // namespace engine
