/*
 * Shows and hides a view by driving one progress value between 0 and 1 and deriving position,
 * scale and alpha from it, relative to a captured rest pose. show and hide go through play, which
 * starts a tween that calls applyPose at each step and fires the finished event at its end.
 * setVisible and setVisibilityProgress stop that tween and set the pose directly. ensureSetUp has
 * to run before a pose is applied, as it creates the rect and canvas group and records the rest
 * pose.
 */
#include "engine/view/View.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/StaticResets.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateContext.h"
#include "engine/ui/TemplateProps.h"

namespace engine {
namespace {
std::vector<View*>& liveViews() {
  static std::vector<View*> v;
  return v;
}
const StaticReset kReset([] { liveViews().clear(); });

float lerp(float a, float b, float t) { return a + (b - a) * t; }

Component* makeView(Object* o, const pugi::xml_node& node) {
  Props p(node);
  auto* v = o->addComponent<View>();
  v->setCategory(p.str("category"));
  if (p.has("name")) v->setViewName(p.str("name"));
  const bool visible = p.flag("visible", true);
  for (auto child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    const std::string kind = child.name();
    if (kind == "Show") {
      v->setShowAnimation(View::readAnimation(child));
    } else if (kind == "Hide") {
      v->setHideAnimation(View::readAnimation(child));
    } else if (auto* ctx = TemplateContext::current()) {
      ctx->fail(child, "unknown element <" + kind + "> in <View>");
    } else {
      throw TemplateError("", 0, "unknown element <" + kind + "> in <View>");
    }
  }
  p.use("onShowFinished");
  p.use("onHideFinished");
  if (auto* ctx = TemplateContext::current()) {
    ctx->bind(v->onShowFinished(), o, node, "onShowFinished");
    ctx->bind(v->onHideFinished(), o, node, "onHideFinished");
  }
  p.checkAllUsed();
  // Comes after the animations are read, because the hidden pose is taken from show_. If the view
  // is not set up yet, this just records the flag and ensureSetUp applies the pose.
  if (!visible) v->setVisible(false);
  return v;
}

// Registered with the registry as soon as the program starts; registerComponent() does the same on demand.
const bool kRegistered = (View::registerComponent(), true);
}  // namespace

void View::registerComponent() {
  if (!ComponentRegistry::has("View")) ComponentRegistry::add<View>("View", makeView);
}

View::View() = default;
View::~View() = default;

View::Animation View::readAnimation(const pugi::xml_node& node) {
  Props p(node);
  Animation a;
  const bool hasEdge = p.has("edge");
  if (hasEdge && p.has("offset")) p.fail("offset", "give an edge or an offset, not both");
  a.edge = p.enumeration<Edge>("edge", Edge::None,
                               {{"None", Edge::None}, {"Left", Edge::Left}, {"Right", Edge::Right},
                                {"Top", Edge::Top}, {"Bottom", Edge::Bottom}});
  a.offset = p.vec2("offset", {});
  a.scale = p.num("scale", 1.f);
  a.fade = p.flag("fade", false);
  if (p.has("ease")) {
    const std::string name = p.str("ease");
    if (!easeFromName(name, &a.ease)) p.fail("ease", "unknown ease \"" + name + "\"");
  }
  a.duration = std::max(0.f, p.num("duration", a.duration));
  a.delay = std::max(0.f, p.num("delay", a.delay));
  p.checkAllUsed();
  return a;
}

const std::string& View::viewName() const { return viewName_.empty() ? name() : viewName_; }

CanvasGroup* View::canvasGroup() const { return object() ? object()->getComponent<CanvasGroup>() : nullptr; }

RectTransform* View::rectTransform() const { return RectTransform::of(object()); }

// ---------------------------------------------------------------------------
// Life

void View::onCreate() {
  ensureSetUp();
  liveViews().push_back(this);
}

void View::onDestroy() {
  // The tween's callbacks hold a raw pointer to this view, so the tween must be killed before the
  // view goes away.
  stopAnimation();
  std::erase(liveViews(), this);
}

void View::ensureSetUp() {
  if (setUp_ || !object()) return;
  // Set before the other steps, because setVisible at the end returns early while it is false.
  setUp_ = true;
  RectTransform::ensure(object());
  if (!canvasGroup()) object()->addComponent<CanvasGroup>();
  captureRestPose();
  // A view made hidden (setVisible before it was set up) takes its hidden pose now.
  if (!visible_) setVisible(false);
}

// Takes the rect as it stands now, so calling it in mid-animation or on a displaced hidden view
// would make that pose the rest pose.
void View::captureRestPose() {
  if (auto* r = rectTransform()) {
    restPos_ = r->anchoredPosition();
    restZ_ = r->localPosition().z;
    restScale_ = r->localScale();
  }
}

void View::setRestPosition(Vec3 p) {
  ensureSetUp();
  restPos_ = p.xy();
  restZ_ = p.z;
  auto* r = rectTransform();
  if (!r) return;
  Vec3 lp = r->localPosition();
  lp.z = p.z;
  r->setLocalPosition(lp);
  // Depth was applied at once because applyPose does not set it. A running animation picks up the
  // new x and y at its next step, and a hidden view when it is next posed.
  if (visible_ && !isAnimating()) r->setAnchoredPosition(restPos_);
}

std::vector<View*> View::find(const std::string& category, const std::string& name) {
  std::vector<View*> out;
  for (View* v : liveViews())
    if (!v->isDestroyed() && v->category_ == category && v->viewName() == name) out.push_back(v);
  return out;
}

int View::hideViews(const std::string& category, const std::string& name) {
  int n = 0;
  for (View* v : find(category, name)) {
    if (!v->visible_) continue;
    v->hide();
    ++n;
  }
  return n;
}

// ---------------------------------------------------------------------------
// Showing and hiding

bool View::isAnimating() const { return anim_ && anim_->isActive(); }

void View::stopAnimation() {
  if (!anim_) return;
  TweenPtr a = std::move(anim_);
  anim_.reset();
  a->kill();
}

void View::setVisible(bool visible) {
  visible_ = visible;
  if (!object() || !setUp_) return;
  stopAnimation();
  fadeShare_ = 1.f;
  progress_ = visible ? 1.f : 0.f;
  // Uses the show animation even for hiding, so that the next show begins exactly here. Alpha is
  // set separately below, since applyPose touches it only for a fading animation.
  applyPose(progress_, show_, hiddenOffset(show_));
  if (auto* g = canvasGroup()) {
    g->setAlpha(visible ? 1.f : 0.f);
    g->setInteractable(visible);
    g->setBlocksRaycasts(visible);
  }
}

void View::setVisibilityProgress(float p) {
  ensureSetUp();
  stopAnimation();
  fadeShare_ = 1.f;
  progress_ = std::clamp(p, 0.f, 1.f);
  applyPose(progress_, show_, hiddenOffset(show_));
  // Without a fade, alpha is a switch: progress 0.4 gives 1 and progress 0 gives 0. visible_ and
  // the touch flags stay as they were.
  if (auto* g = canvasGroup()) g->setAlpha(show_.fade ? progress_ : (progress_ > 0.f ? 1.f : 0.f));
}

// visible_ changes when an animation starts, not when it ends, so a show during a running hide is
// accepted and turns back from the current progress.
void View::show() {
  if (visible_) return;
  play(true);
}

void View::hide() {
  if (!visible_) return;
  play(false);
}

void View::play(bool showing) {
  ensureSetUp();
  visible_ = showing;
  stopAnimation();
  const Animation& a = showing ? show_ : hide_;
  if (auto* g = canvasGroup()) {
    g->setInteractable(showing);
    g->setBlocksRaycasts(showing);
  }
  const float from = std::clamp(progress_, 0.f, 1.f);
  const float to = showing ? 1.f : 0.f;
  const Vec2 offset = hiddenOffset(a);
  // A hide fades out from the alpha the view shows now, which code may have
  // faded further than the view's own progress.
  fadeShare_ = 1.f;
  // From progress 1 and alpha 0.5 the share is 0.5, so halfway through a fading hide alpha is
  // 0.25. The cap at 1 covers an interrupted show without fade, where 1 / 0.4 would give 2.5;
  // progress 0 skips the division.
  if (!showing)
    if (auto* g = canvasGroup()) fadeShare_ = from > 0.f ? std::min(1.f, g->alpha() / from) : 0.f;
  // The start pose at once: during the delay (and the frame before the tween
  // starts) the view already stands where its animation begins.
  applyPose(from, a, offset);
  // A show without a fade has to raise alpha itself, as being hidden left it at 0.
  if (showing)
    if (auto* g = canvasGroup()) g->setAlpha(a.fade ? from : 1.f);

  // Each step reads show_ or hide_ again, so changing the animation during play alters its scale
  // and fade, while offset, duration, ease and delay keep their starting values.
  auto t = std::make_shared<PropertyTween<float>>(
      nullptr,
      [this, showing, offset](const float& p) {
        progress_ = p;
        applyPose(p, showing ? show_ : hide_, offset);
      },
      to, a.duration);
  t->setFrom(from);
  t->setEase(a.ease);
  t->setDelay(a.delay);
  t->setUpdate(true);
  t->setGroup(TweenGroup::View);
  t->setTarget(static_cast<Component*>(this));
  t->onComplete([this, showing] {
    // Cleared before the event fires, so a handler sees the view as no longer animating and can
    // start the next show or hide.
    anim_.reset();
    progress_ = showing ? 1.f : 0.f;
    if (!showing)
      if (auto* g = canvasGroup()) g->setAlpha(0.f);
    (showing ? showFinished_ : hideFinished_).invoke();
  });
  anim_ = Tweens::schedule(t);
}

Vec2 View::hiddenOffset(const Animation& a) {
  if (a.edge == Edge::None) return a.offset;
  auto* r = rectTransform();
  if (!r || !Engine::hasCurrent()) return {};
  // Measured at rest, so the distance does not depend on where the view is now.
  const Vec2 cur = r->anchoredPosition();
  const Vec3 curScale = r->localScale();
  r->setAnchoredPosition(restPos_);
  r->setLocalScale(restScale_);
  Vec3 c[4];
  r->getWorldCorners(c);
  r->setAnchoredPosition(cur);
  r->setLocalScale(curScale);
  // The bounding box of all four corners also covers a rotated rect. With x from 100 to 500 on a
  // screen 1080 wide, Left moves it by -500 and Right by 1080 - 100 = 980, each just past the
  // edge.
  float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
  for (const Vec3& p : c) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  const float w = static_cast<float>(Engine::current().screenWidth());
  const float h = static_cast<float>(Engine::current().screenHeight());
  Vec3 world{};
  switch (a.edge) {
    case Edge::Left: world = {-maxX, 0.f, 0.f}; break;
    case Edge::Right: world = {w - minX, 0.f, 0.f}; break;
    case Edge::Top: world = {0.f, h - minY, 0.f}; break;
    case Edge::Bottom: world = {0.f, -maxY, 0.f}; break;
    case Edge::None: break;
  }
  // From screen pixels into the parent's units (the anchored position's space).
  Object* parent = object()->parent();
  // Converted as a direction, not a point, so the parent's position does not count but its scale
  // does: under a scale of 2, -500 pixels become -250 units.
  const Vec3 local = parent ? RectTransform::worldMatrixOf(parent).inverse().vector(world) : world;
  return local.xy();
}

// With offset x -400, rest x 0, scale 0.8 and p 0.25, x is -300 and the scale share 0.85. p is not
// clamped for position and scale, so a Back ease can overshoot; alpha is clamped.
void View::applyPose(float p, const Animation& a, Vec2 off) {
  auto* r = rectTransform();
  if (!r) return;
  r->setAnchoredPosition({lerp(restPos_.x + off.x, restPos_.x, p), lerp(restPos_.y + off.y, restPos_.y, p)});
  const float s = lerp(a.scale, 1.f, p);
  r->setLocalScale({restScale_.x * s, restScale_.y * s, restScale_.z});
  if (a.fade)
    if (auto* g = canvasGroup()) g->setAlpha(std::clamp(p, 0.f, 1.f) * fadeShare_);
}

}  // namespace engine
