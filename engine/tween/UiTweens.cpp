/*
 * Builds tweens for UI components out of getter and setter lambdas that read and write the live
 * component. Plain value tweens go through onComponent, while the path and the shakes build their
 * own tween type and then take the same last steps. In each case the component is set as the
 * target before the tween goes to Tweens::schedule. The lambdas hold raw pointers and use them
 * unchecked, so a factory needs a component that is not null.
 */
#include "engine/tween/UiTweens.h"

#include <algorithm>

#include "engine/tween/PathTween.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Callers name T themselves, as in onComponent<Vec2>, because the compiler cannot deduce it from a
// lambda passed as a std::function.
template <class T>
TweenPtr onComponent(Component* c, std::function<T()> get, std::function<void(const T&)> set, T end, float duration,
                     bool snapping = false) {
  auto t = std::make_shared<PropertyTween<T>>(std::move(get), std::move(set), end, duration);
  t->setSnapping(snapping);
  t->setTarget(c);
  return Tweens::schedule(t);
}

float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
}  // namespace

// ---------------------------------------------------------------------------
// Rect transforms

TweenPtr UiTweens::anchorPos(RectTransform* r, Vec2 to, float duration, bool snapping) {
  return onComponent<Vec2>(
      r, [r] { return r->anchoredPosition(); }, [r](const Vec2& v) { r->setAnchoredPosition(v); }, to, duration,
      snapping);
}

// Only x is tweened: y is read again at each write, so a y tween running at the same time is not
// undone.
TweenPtr UiTweens::anchorPosX(RectTransform* r, float x, float duration, bool snapping) {
  return onComponent<float>(
      r, [r] { return r->anchoredPosition().x; },
      [r](const float& v) { r->setAnchoredPosition({v, r->anchoredPosition().y}); }, x, duration, snapping);
}

TweenPtr UiTweens::anchorPosY(RectTransform* r, float y, float duration, bool snapping) {
  return onComponent<float>(
      r, [r] { return r->anchoredPosition().y; },
      [r](const float& v) { r->setAnchoredPosition({r->anchoredPosition().x, v}); }, y, duration, snapping);
}

TweenPtr UiTweens::move(RectTransform* r, Vec3 world, float duration, bool snapping) {
  return onComponent<Vec3>(
      r, [r] { return r->position(); }, [r](const Vec3& v) { r->setPosition(v); }, world, duration, snapping);
}

TweenPtr UiTweens::path(RectTransform* r, std::vector<Vec3> worldPoints, float duration) {
  auto t = std::make_shared<PathTween>([r] { return r->position(); }, [r](const Vec3& v) { r->setPosition(v); },
                                       std::move(worldPoints), duration);
  t->setTarget(r);
  return Tweens::schedule(t);
}

TweenPtr UiTweens::shakeAnchorPos(RectTransform* r, float duration, Vec2 strength, int vibrato, float randomness,
                                  bool snapping, bool fadeOut) {
  // ShakeTween works on Vec3, so the anchored position goes in with z 0, the z strength is 0, and
  // v.xy() drops z on the way out.
  auto t = std::make_shared<ShakeTween>(
      [r] {
        const Vec2 a = r->anchoredPosition();
        return Vec3{a.x, a.y, 0.f};
      },
      [r](const Vec3& v) { r->setAnchoredPosition(v.xy()); }, duration, Vec3{strength.x, strength.y, 0.f}, vibrato,
      randomness, snapping, fadeOut, TweenManager::instance().shakeRandom());
  t->setTarget(r);
  // Set before the tween is returned, so an ease chosen by the caller replaces it.
  t->setEase(Ease::Linear);
  return Tweens::schedule(t);
}

TweenPtr UiTweens::shakeAnchorPos(RectTransform* r, float duration, float strength, int vibrato, float randomness,
                                  bool snapping, bool fadeOut) {
  return shakeAnchorPos(r, duration, Vec2{strength, strength}, vibrato, randomness, snapping, fadeOut);
}

// ---------------------------------------------------------------------------
// Graphics and canvas groups

TweenPtr UiTweens::fade(Graphic* g, float alpha, float duration) {
  return onComponent<float>(
      g, [g] { return g->color().a; },
      [g](const float& a) {
        // The colour is read afresh and only its alpha replaced, so a change of r, g or b during
        // the fade is kept.
        Color c = g->color();
        // An ease may overshoot its end: a fade to 1 that reaches 1.1 on the way writes 1.
        c.a = clamp01(a);
        g->setColor(c);
      },
      alpha, duration);
}

// Writes all four channels, so beside a fade of the same graphic the alpha is whatever the later
// of the two wrote.
TweenPtr UiTweens::color(Graphic* g, Color to, float duration) {
  return onComponent<Color>(
      g, [g] { return g->color(); }, [g](const Color& c) { g->setColor(c); }, to, duration);
}

TweenPtr UiTweens::fillAmount(Image* image, float to, float duration) {
  return onComponent<float>(
      image, [image] { return image->fillAmount(); }, [image](const float& f) { image->setFillAmount(clamp01(f)); },
      to, duration);
}

TweenPtr UiTweens::fade(CanvasGroup* group, float alpha, float duration) {
  return onComponent<float>(
      group, [group] { return group->alpha(); }, [group](const float& a) { group->setAlpha(clamp01(a)); }, alpha,
      duration);
}

}  // namespace engine
