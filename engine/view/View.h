#pragma once
// A view: the part of a module that shows and hides with an animation stored in
// its template. It sits on the module's root, drives the root's rect and canvas
// group, and keeps a visibility flag and a visibility progress (0 hidden, 1
// shown). Its animations run on unscaled time in the view group of tweens, so
// they play at time scale 0 and kill all / pause all / resume all of the game's
// tweens leave them alone.
//
//   <View category="Dialog" name="SettingModule" onShowFinished="SettingModule.OpenFinished">
//     <Show edge="Bottom" fade="true" ease="OutBack" duration="0.35"/>
//     <Hide scale="0.8" fade="true" ease="InQuad" duration="0.2"/>
//   </View>
//
// An animation moves from (show) or to (hide) an edge of the screen or an
// offset from the view's rest place, scales from or to a share of its rest
// scale, and fades; with ease, duration and delay. While hidden the view is
// transparent and takes no touches; a hide stops taking touches at once.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiEvent.h"

namespace pugi {
class xml_node;
}

namespace engine {

class CanvasGroup;
class RectTransform;

class View : public Component {
 public:
  enum class Edge { None, Left, Right, Top, Bottom };

  struct Animation {
    Edge edge = Edge::None;
    Vec2 offset{};      // from the rest place, when no edge is given
    float scale = 1.f;  // the hidden scale, as a share of the rest scale
    bool fade = false;
    Ease ease = Ease::Unset;  // Unset: the tween default when it plays
    float duration = 0.3f;
    float delay = 0.f;
  };

  View();
  ~View() override;

  // Registers "View" in the component registry (idempotent); the engine's
  // start-up and tests call it before loading templates that use views.
  static void registerComponent();

  const std::string& category() const { return category_; }
  void setCategory(std::string c) { category_ = std::move(c); }
  // The view's name within its category; the object's name unless set.
  const std::string& viewName() const;
  void setViewName(std::string n) { viewName_ = std::move(n); }
  const Animation& showAnimation() const { return show_; }
  void setShowAnimation(const Animation& a) { show_ = a; }
  const Animation& hideAnimation() const { return hide_; }
  void setHideAnimation(const Animation& a) { hide_ = a; }

  // Animated; a show while visible and a hide while not visible do nothing.
  void show();
  void hide();
  bool isAnimating() const;

  bool isVisible() const { return visible_; }
  // At once, without animation or events: shown at rest, or hidden at the start
  // of the show animation (where the next show begins).
  void setVisible(bool visible);
  // 0 hidden .. 1 shown; during Back eases it may pass the ends.
  float visibilityProgress() const { return progress_; }
  // Places the view at that point of its show animation, at once.
  void setVisibilityProgress(float p);

  CanvasGroup* canvasGroup() const;
  RectTransform* rectTransform() const;

  // Fired when a show or hide animation has run to its end.
  UiEvent<>& onShowFinished() { return showFinished_; }
  UiEvent<>& onHideFinished() { return hideFinished_; }

  // The rest place and scale that "shown" means; read at creation, and again
  // here when code moves a view's home.
  void captureRestPose();
  // The anchored position (x, y) and depth (z) of the rest place.
  Vec3 restPosition() const { return {restPos_.x, restPos_.y, restZ_}; }
  // Moves the rest place; a view at rest (shown, not animating) moves with it.
  void setRestPosition(Vec3 p);

  // Every live view of the category and name.
  static std::vector<View*> find(const std::string& category, const std::string& name);
  // Hides (animated) every visible view of the category and name; how many.
  static int hideViews(const std::string& category, const std::string& name);

  // Reads an <Show>/<Hide> element; throws TemplateError on a bad value.
  static Animation readAnimation(const pugi::xml_node& node);

 protected:
  void onCreate() override;
  void onDestroy() override;

 private:
  void ensureSetUp();
  void stopAnimation();
  void play(bool showing);
  // Puts the view at progress p of the animation, `offset` being its hidden place.
  void applyPose(float p, const Animation& a, Vec2 offset);
  Vec2 hiddenOffset(const Animation& a);

  std::string category_;
  std::string viewName_;
  Animation show_;
  Animation hide_;
  bool visible_ = true;
  float progress_ = 1.f;
  bool setUp_ = false;
  Vec2 restPos_{};
  float restZ_ = 0.f;
  Vec3 restScale_{1.f, 1.f, 1.f};
  // The share of the progress that a fade shows as alpha (below 1 when a hide
  // starts from a group faded by code).
  float fadeShare_ = 1.f;
  TweenPtr anim_;
  UiEvent<> showFinished_;
  UiEvent<> hideFinished_;
};

}  // namespace engine
