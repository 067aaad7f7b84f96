#include "game/guide/GuideMask.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/LookupError.h"
#include "engine/core/Object.h"
#include "engine/core/StaticResets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Material.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpotlightShader.h"
#include "engine/ui/UiTemplate.h"
#include "framework/assets/AssetManager.h"
#include "framework/ui/UiTemplateLoader.h"
#include "game/guide/EventPenetrate.h"

namespace Korvane::Quelt {

namespace {
engine::StaticReset gReset([] { GuideMask::Instance = nullptr; });
}  // namespace

void GuideMask::onCreate() { Instance = this; }

void GuideMask::onDestroy() {
  CloseGuideMask();
  if (Instance == this) Instance = nullptr;
}

// The mask object may have gone with its parent; then there is no mask.
bool GuideMask::HasMask() {
  if (!guide.get()) {
    _rawImage = nullptr;
    _rectTrans = nullptr;
    ev = nullptr;
  }
  return _rectTrans != nullptr;
}

float GuideMask::MaskType() const { return _materia ? _materia->getFloat("_MaskType") : 1.f; }

engine::Vec4 GuideMask::Origin() const { return _materia ? _materia->getVector("_Origin") : engine::Vec4{}; }

void GuideMask::SetHole(float maskType, engine::Vec4 origin) {
  if (!_materia) return;
  _materia->setFloat("_MaskType", maskType);
  _materia->setVector("_Origin", origin);
}

// ---------------------------------------------------------------------------
// Coordinates: the guide canvas's local units, origin at its pivot

engine::Vec2 GuideMask::WorldToCanvasPos(engine::Vec3 world) {
  if (!_canvas) _canvas = object()->getComponent<engine::Canvas>();
  engine::RectTransform* canvasRect = engine::RectTransform::of(object());
  engine::Vec2 local{};
  if (canvasRect) canvasRect->screenPointToLocal({world.x, world.y}, &local);
  return local;
}

engine::Vec2 GuideMask::GetTargetCenter(engine::RectTransform* rect) { return GetTargetCenter(rect, 0.f, 0.f); }

engine::Vec2 GuideMask::GetTargetCenter(engine::RectTransform* rect, float _x, float _y) {
  engine::Vec3 c[4];
  rect->getWorldCorners(c);
  const float x = c[0].x + (c[3].x - c[0].x) / 2.f + _x;
  const float y = c[0].y + (c[1].y - c[0].y) / 2.f + _y;
  return WorldToCanvasPos({x, y, 0.f});
}

float GuideMask::GetTargetRad(engine::RectTransform* rect) {
  engine::Vec3 c[4];
  rect->getWorldCorners(c);
  const engine::Vec2 a = WorldToCanvasPos(c[0]), b = WorldToCanvasPos(c[2]);
  return std::hypot(b.x - a.x, b.y - a.y) / 2.f;
}

// ---------------------------------------------------------------------------
// Putting the mask up

void GuideMask::ShowGuideMask(const std::function<void()>& then) {
  ShowTween = false;
  if (!HasMask()) {
    auto tpl = AssetManager::GetInstance()->GetAssetByName<engine::UiTemplate>("GuideSystem");
    if (!tpl) throw engine::LookupError("the spotlight template \"GuideSystem\" is missing");
    engine::Object* o = tpl->instantiate(object());
    guide = o->weak();
    _rectTrans = engine::RectTransform::of(o);
    _rawImage = o->getComponent<engine::RawImage>();
    ev = o->getComponent<EventPenetrate>();
    if (!_rectTrans || !_rawImage || !ev) {
      engine().destroy(o);
      guide.reset();
      _rectTrans = nullptr;
      throw engine::LookupError("the spotlight template \"GuideSystem\" lacks its overlay or its touch filter");
    }
    _rawImage->setColor(engine::Color::white());
    // The hole lives in the overlay's own material; a template without one gets one.
    _materia = _rawImage->material();
    if (!_materia || _materia->shader() != engine::Shader::find(engine::SpotlightShader::kName)) {
      _materia = engine::Material::create(engine::SpotlightShader::kName);
      _rawImage->setMaterial(_materia);
    }
  }
  if (then) then();
}

void GuideMask::CreateCircleMask(engine::Vec3 pos, float rad, engine::Object* target) {
  ShowGuideMask([&] {
    ShowTween = true;
    ev->SetTargetImage(target);
    _rectTrans->setSizeDelta({0.f, 0.f});
    CurRadNum = rad;
    SetHole(0.f, {pos.x, pos.y, rad + kStartMargin, kCircleRim});
  });
}

void GuideMask::CreateRectangleMaskRect(engine::Vec3 pos1, engine::Vec3 pos2, engine::Object* target) {
  ShowGuideMask([&] {
    callback = true;
    ev->SetTargetImage(target);
    _rectTrans->setSizeDelta({0.f, 0.f});
    SetHole(1.f, {pos1.x, pos1.y, pos2.x, pos2.y});
  });
}

void GuideMask::CreateCircleMaskoffset(engine::Object* target, float offset, std::function<void()> done) {
  engine::RectTransform* rect = target ? engine::RectTransform::of(target) : nullptr;
  if (!rect) return;
  const engine::Vec2 centre = GetTargetCenter(rect);
  CreateCircleMask({centre.x, centre.y, 0.f}, GetTargetRad(rect) + offset, target);
  Tweencallback = std::move(done);
}

void GuideMask::CreateCircleMaskPos(engine::Object* target, float offset, float x, float y,
                                    std::function<void()> done) {
  engine::RectTransform* rect = target ? engine::RectTransform::of(target) : nullptr;
  if (!rect) return;
  const engine::Vec2 centre = GetTargetCenter(rect, x, y);
  CreateCircleMask({centre.x, centre.y, 0.f}, GetTargetRad(rect) + offset, target);
  Tweencallback = std::move(done);
}

void GuideMask::CreateRectangleMask(engine::Object* target, std::function<void()> done) {
  engine::RectTransform* rect = target ? engine::RectTransform::of(target) : nullptr;
  engine::Vec2 p1{}, p2{};
  if (rect) {
    engine::Vec3 c[4];
    rect->getWorldCorners(c);
    p1 = WorldToCanvasPos(c[0]);
    p2 = WorldToCanvasPos(c[2]);
  }
  CreateRectangleMaskRect({p1.x, p1.y, 0.f}, {p2.x, p2.y, 0.f}, rect ? target : nullptr);
  Tweencallback = std::move(done);
}

void GuideMask::CreateMaskClick(std::function<void()> clickCallback, std::function<void()> done, bool black) {
  ShowGuideMask([&] {
    _rawImage->setColor(black ? engine::Color{0.f, 0.f, 0.f, 1.f} : engine::Color{1.f, 1.f, 1.f, 0.f});
    if (auto* button = guide.get()->getComponent<engine::Button>()) {
      button->onClick().removeAllListeners();
      if (clickCallback) button->onClick().addListener(std::move(clickCallback));
    }
  });
  if (done) done();
}

void GuideMask::SetTargetNil() {
  if (HasMask()) ev->SetTargetImage(nullptr);
}

void GuideMask::CloseGuideMask() {
  ShowTween = false;
  callback = false;
  if (!HasMask()) return;
  engine::Object* o = guide.get();
  _rawImage = nullptr;
  _rectTrans = nullptr;
  ev = nullptr;
  SetHole(1.f, {0.f, 0.f, 0.f, 0.f});
  guide.reset();
  engine().destroy(o);
}

// ---------------------------------------------------------------------------
// Every frame: the circle shrinks on scaled time, so it stands still while the game does

void GuideMask::onUpdate() {
  if (ShowTween && _materia) {
    engine::Vec4 o = _materia->getVector("_Origin");
    if (o.z <= CurRadNum + kSettleMargin) {
      ShowTween = false;
      if (Tweencallback) Tweencallback();
      return;
    }
    const float t = std::min(engine().time().deltaTime() * kShrinkRate, 1.f);
    o.z = o.z + (CurRadNum - o.z) * t;
    _materia->setVector("_Origin", o);
  }
  if (callback) {
    callback = false;
    if (Tweencallback) Tweencallback();
  }
}

float GuideMask::secondsUntilDue() const { return ShowTween || callback ? 0.f : Component::secondsUntilDue(); }

}  // namespace Korvane::Quelt
