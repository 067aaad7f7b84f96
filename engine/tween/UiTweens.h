#pragma once
// Tweens of the UI: anchored and world moves of rect transforms, moves along a
// path, shakes of the anchored position, fades and colours of graphics (images
// and texts alike), image fill amounts and canvas-group fades. Like every
// factory of Tweens they return a scheduled tween bound to its component: when
// the component or its object is destroyed, the tween stops silently.
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Color.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

class UiTweens {
 public:
  // ---- Rect transforms.
  static TweenPtr anchorPos(RectTransform* rect, Vec2 to, float duration, bool snapping = false);
  static TweenPtr anchorPosX(RectTransform* rect, float x, float duration, bool snapping = false);
  static TweenPtr anchorPosY(RectTransform* rect, float y, float duration, bool snapping = false);
  // To a world position (screen pixels on an overlay canvas), read and written
  // through the parents as they are at each update.
  static TweenPtr move(RectTransform* rect, Vec3 world, float duration, bool snapping = false);
  // Along world points, from where the rect is when it starts (PathTween).
  static TweenPtr path(RectTransform* rect, std::vector<Vec3> worldPoints, float duration);
  // Shakes the anchored position around where it is (ShakeTween); Linear unless set.
  static TweenPtr shakeAnchorPos(RectTransform* rect, float duration, Vec2 strength, int vibrato = 10,
                                 float randomness = 90.f, bool snapping = false, bool fadeOut = true);
  static TweenPtr shakeAnchorPos(RectTransform* rect, float duration, float strength, int vibrato = 10,
                                 float randomness = 90.f, bool snapping = false, bool fadeOut = true);

  // ---- Graphics (Image, Text, any Graphic). Alpha stays within 0..1.
  static TweenPtr fade(Graphic* graphic, float alpha, float duration);
  static TweenPtr color(Graphic* graphic, Color to, float duration);
  static TweenPtr fillAmount(Image* image, float to, float duration);

  // ---- Canvas groups.
  static TweenPtr fade(CanvasGroup* group, float alpha, float duration);
};

}  // namespace engine
