#pragma once
// Alpha, interactivity and touch blocking for a whole subtree. Values multiply
// (alpha) or combine (interactable, blocks raycasts) with the groups above,
// unless the group ignores its parents.
#include "engine/core/Component.h"
#include "engine/ui/RaycastFilter.h"

namespace engine {

class Object;

class CanvasGroup : public Component, public RaycastFilter {
 public:
  CanvasGroup();
  float alpha() const { return alpha_; }
  void setAlpha(float a);
  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void setIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

  bool isRaycastLocationValid(Vec2 screenPoint) const override;

  // What the groups over an object add up to.
  static float effectiveAlpha(const Object* object);
  static bool effectiveInteractable(const Object* object);
  static bool effectiveBlocksRaycasts(const Object* object);

 private:
  float alpha_ = 1.f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
