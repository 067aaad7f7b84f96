/*
 * Keeps the list of enabled canvases, fits root canvases to the screen and works out the drawing
 * order of layers. Enabling and disabling maintain the shared registry, which layers() filters and
 * sorts. Root lookups walk up the parents and skip disabled canvases, so switching a parent canvas
 * off can turn a nested one into a root.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKind.h"

namespace engine {
namespace {
std::vector<Canvas*>& registry() {
  static std::vector<Canvas*> list;
  return list;
}
// Incremented before use, so the first canvas gets 1; serials are not reused and settle ties in
// layers().
unsigned long long gSerial = 0;
}  // namespace

Canvas::Canvas() { addKinds(kCanvasKind); }

const std::vector<Canvas*>& Canvas::all() { return registry(); }

void Canvas::onCreate() {
  serial_ = ++gSerial;
  auto* rt = RectTransform::ensure(object());
  rt->drivingCanvas_ = this;
  EventSystem::ensure(engine());
}

void Canvas::onEnable() {
  auto& r = registry();
  // The search keeps a canvas from being listed twice. One that is enabled again goes to the end,
  // so layers() compares serials and not places in this list.
  if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void Canvas::onDisable() { std::erase(registry(), this); }

void Canvas::onDestroy() {
  std::erase(registry(), this);
  // Cleared only if it still points here, so a link to another canvas is left alone.
  if (auto* rt = RectTransform::of(object()); rt && rt->drivingCanvas_ == this) rt->drivingCanvas_ = nullptr;
}

bool Canvas::isRootCanvas() const {
  for (Object* p = object()->parent(); p; p = p->parent())
    for (auto* c : p->getComponents<Canvas>())
      if (c->enabled()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (Object* p = object()->parent(); p; p = p->parent())
    for (auto* c : p->getComponents<Canvas>())
      if (c->enabled()) root = c;
  return root;
}

RectTransform* Canvas::rectTransform() const { return RectTransform::of(object()); }

// A nested canvas takes its scale from the root's scaler; a scaler on the nested object itself is
// not consulted.
float Canvas::scaleFactor() {
  Canvas* root = rootCanvas();
  auto* scaler = root->getComponent<CanvasScaler>();
  if (!scaler || !scaler->enabled()) return 1.f;
  const Engine& e = engine();
  return scaler->scaleFor(static_cast<float>(e.screenWidth()), static_cast<float>(e.screenHeight()));
}

Canvas* Canvas::of(const Object* object) {
  for (const Object* o = object; o; o = o->parent())
    for (auto* c : o->getComponents<Canvas>())
      if (c->enabled()) return c;
  return nullptr;
}

void Canvas::driveRoot() {
  if (driving_ || isDestroyed() || !isRootCanvas()) return;
  auto* rt = rectTransform();
  if (!rt) return;
  driving_ = true;  // the setters below read the rectangle again
  // With the default scaler on a 540 x 960 screen, s is 0.5: the rectangle becomes 1080 x 1920
  // units, centred at pixel (270, 480).
  const float s = scaleFactor();
  const float w = static_cast<float>(engine().screenWidth()), h = static_cast<float>(engine().screenHeight());
  rt->anchorMin_ = {0.f, 0.f};
  rt->anchorMax_ = {0.f, 0.f};
  rt->pivot_ = {0.5f, 0.5f};
  const Vec2 size{w / s, h / s};
  // This runs on every read of the rectangle, so layout is touched only when the size really
  // changes.
  if (!(rt->sizeDelta_ == size)) {
    rt->sizeDelta_ = size;
    rt->touchLayout();
  }
  Transform& t = object()->transform();
  t.localPosition = {w * 0.5f, h * 0.5f, 0.f};
  t.localScale = {s, s, s};
  t.localEulerAngles = {};
  rt->anchored_ = {w * 0.5f, h * 0.5f};
  rt->lastLocal_ = rt->anchored_;
  rt->synced_ = true;
  driving_ = false;
}

std::vector<Canvas*> Canvas::layers() {
  struct Entry {
    Canvas* canvas;
    int order;
    unsigned long long rootSerial;
    bool nested;
    unsigned long long serial;
  };
  std::vector<Entry> entries;
  for (auto* c : registry()) {
    if (!c->isActiveAndEnabled() || !c->isLayer()) continue;
    Canvas* root = c->rootCanvas();
    entries.push_back({c, c->sortingOrder_, root->serial_, root != c, c->serial_});
  }
  // Ties keep the layers of one root canvas together, the root first.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    // With equal orders, roots of serial 1 and 2 and a sorting canvas of serial 3 nested in the
    // first come out as 1, 3, 2.
    if (a.order != b.order) return a.order < b.order;
    if (a.rootSerial != b.rootSerial) return a.rootSerial < b.rootSerial;
    if (a.nested != b.nested) return !a.nested;
    return a.serial < b.serial;
  });
  std::vector<Canvas*> out;
  out.reserve(entries.size());
  for (auto& e : entries) out.push_back(e.canvas);
  return out;
}

}  // namespace engine
