#pragma once
// The spotlight of the guide: an overlay over the guide canvas that dims the
// screen but for one hole around a target widget, a circle that opens large and
// shrinks onto the target within a fraction of a second, or a rectangle that
// appears at once. Touches reach the screen only inside the target's rectangle
// (EventPenetrate). The hole is drawn by the overlay's material
// ("UI/Spotlight") from two parameters, computed here in the guide canvas's
// units and written every frame while the circle shrinks.
//
// One lives on the guide canvas's object and publishes itself as Instance; the
// guide's windows reach it only through Instance.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/ui/Geometry.h"
#include "engine/core/WeakRef.h"

namespace engine {
class Canvas;
class Material;
class Object;
class RawImage;
class RectTransform;
}  // namespace engine

namespace Korvane::Quelt {

class EventPenetrate;

class GuideMask : public engine::Component {
 public:
  static inline GuideMask* Instance = nullptr;

  // The mask object's overlay, rectangle and material; null while there is no mask.
  engine::RawImage* _rawImage = nullptr;
  engine::RectTransform* _rectTrans = nullptr;
  std::shared_ptr<engine::Material> _materia;
  engine::Canvas* _canvas = nullptr;
  EventPenetrate* ev = nullptr;
  // The mask object, an instance of "GuideSystem".
  engine::WeakRef<engine::Object> guide;
  // A circle is shrinking towards CurRadNum.
  bool ShowTween = false;
  float CurRadNum = 0.f;
  // Runs once when the hole has settled.
  std::function<void()> Tweencallback;
  // Run Tweencallback on the next frame (a rectangle settles at once).
  bool callback = false;

  // The circle starts this much wider than its target and stops shrinking once
  // within kSettleMargin of it; it loses kShrinkRate x the frame time of the excess per frame.
  static constexpr float kStartMargin = 1000.f;
  static constexpr float kSettleMargin = 25.f;
  static constexpr float kShrinkRate = 15.f;
  // The width of the circle's soft edge, handed to the shader.
  static constexpr float kCircleRim = 20.f;

  // A circle around the target, its radius (half the diagonal) plus offset; nothing for a null target.
  void CreateCircleMaskoffset(engine::Object* target, float offset, std::function<void()> done);
  // The same with the centre moved by (x, y) screen units.
  void CreateCircleMaskPos(engine::Object* target, float offset, float x, float y, std::function<void()> done);
  // A rectangle exactly over the target; a null target leaves no hole and blocks every touch.
  void CreateRectangleMask(engine::Object* target, std::function<void()> done);
  // The overlay opaque black or clear, its clicks going to clickCallback; the hole stays.
  void CreateMaskClick(std::function<void()> clickCallback, std::function<void()> done, bool black);
  // Removes the mask (the material is left without a hole); nothing when there is none.
  void CloseGuideMask();
  void SetTargetNil();

  // The hole as the shader has it: "_MaskType" and "_Origin".
  float MaskType() const;
  engine::Vec4 Origin() const;

  float secondsUntilDue() const override;

 protected:
  void onCreate() override;
  void onUpdate() override;
  void onDestroy() override;

 private:
  bool HasMask();
  void ShowGuideMask(const std::function<void()>& then);
  void CreateCircleMask(engine::Vec3 pos, float rad, engine::Object* target);
  void CreateRectangleMaskRect(engine::Vec3 pos1, engine::Vec3 pos2, engine::Object* target);
  engine::Vec2 GetTargetCenter(engine::RectTransform* rect);
  engine::Vec2 GetTargetCenter(engine::RectTransform* rect, float _x, float _y);
  float GetTargetRad(engine::RectTransform* rect);
  engine::Vec2 WorldToCanvasPos(engine::Vec3 world);
  void SetHole(float maskType, engine::Vec4 origin);
};

}  // namespace Korvane::Quelt
