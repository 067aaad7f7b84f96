#pragma once
// A layer of UI. A root canvas (no canvas above it) covers the screen: its
// rectangle is the screen size divided by the scale factor of its canvas
// scaler, and it is drawn in the order of its sorting order (ties in creation
// order). A nested canvas draws inline with its parent unless it overrides
// sorting; then it is a layer of its own, sorted with the root canvases.
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Engine;
class RectTransform;

class Canvas : public Component {
 public:
  Canvas();
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }
  bool overrideSorting() const { return overrideSorting_; }
  void setOverrideSorting(bool on) { overrideSorting_ = on; }
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void setReferencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v > 0.f ? v : 100.f; }

  bool isRootCanvas() const;
  Canvas* rootCanvas();
  // Canvas units to screen pixels (1 without a scaler).
  float scaleFactor();
  RectTransform* rectTransform() const;
  // Whether this canvas starts a layer of its own (a root, or nested with override sorting).
  bool isLayer() const { return isRootCanvas() || overrideSorting_; }

  // Every live, active canvas, in creation order.
  static const std::vector<Canvas*>& all();
  // The layers in drawing order, bottom first.
  static std::vector<Canvas*> layers();
  // The canvas an object draws on (the nearest one above or on it), or null.
  static Canvas* of(const class Object* object);

  // Sizes a root canvas's rectangle to the screen; called whenever its rectangle is read.
  void driveRoot();

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  float referencePixelsPerUnit_ = 100.f;
  unsigned long long serial_ = 0;
  bool driving_ = false;
};

}  // namespace engine
