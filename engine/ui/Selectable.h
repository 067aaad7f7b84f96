#pragma once
// Base of the controls: an interactable flag (combined with the canvas groups
// above), a target graphic, and a colour-tint transition between the normal,
// pressed and disabled colours (the tint multiplies the graphic's own colour and
// fades over fadeDuration on unscaled time).
#include "engine/core/Component.h"
#include "engine/ui/Color.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
 public:
  enum class Transition { None, ColorTint };
  struct ColorBlock {
    Color normal{1.f, 1.f, 1.f, 1.f};
    Color highlighted{0.96f, 0.96f, 0.96f, 1.f};
    Color pressed{0.78f, 0.78f, 0.78f, 1.f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.f;
    float fadeDuration = 0.1f;
  };

  bool interactable() const { return interactable_; }
  void setInteractable(bool on);
  // The own flag and every canvas group above.
  bool isInteractable() const;
  Graphic* targetGraphic() const;
  void setTargetGraphic(Graphic* g);
  Transition transition() const { return transition_; }
  void setTransition(Transition t) { transition_ = t; }
  const ColorBlock& colors() const { return colors_; }
  void setColors(const ColorBlock& c) { colors_ = c; }
  bool isPressed() const { return pressed_ && inside_; }

  void onPointerDown(PointerEventData& e) override;
  void onPointerUp(PointerEventData& e) override;
  void onPointerEnter(PointerEventData& e) override;
  void onPointerExit(PointerEventData& e) override;
  // Forgets press and highlight at once.
  void instantClearState();

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onUpdate() override;
  float secondsUntilDue() const override;
  // Applies the tint of the current state (at once or fading).
  void refreshState(bool instant);

 private:
  Color targetTint() const;

  bool interactable_ = true;
  WeakRef<Graphic> target_;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  bool pressed_ = false;
  bool inside_ = false;
  Color fadeFrom_, fadeTo_;
  float fadeTime_ = 0.f, fadeLength_ = 0.f;
  bool fading_ = false;
  bool lastInteractable_ = true;
};

}  // namespace engine
