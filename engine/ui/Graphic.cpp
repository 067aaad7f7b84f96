/*
 * Keeps a cached mesh for a UI element and decides whether a screen point hits it. Setters only
 * mark the mesh dirty; the next mesh() call rebuilds it, letting a subclass fill it and then the
 * object's enabled modifiers rewrite it. Hit testing is separate from the mesh: it uses the
 * rectangle and the filters up the parent chain.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Material.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UiKind.h"

namespace engine {

Graphic::Graphic() { addKinds(kGraphicKind); }
Graphic::~Graphic() = default;

void Graphic::setColor(Color c) {
  if (c == color_) return;
  color_ = c;
  dirty_ = true;
}

const std::shared_ptr<Material>& Graphic::material() const { return material_ ? material_ : Material::defaultUI(); }

void Graphic::setMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); }

std::shared_ptr<Texture> Graphic::mainTexture() const { return Texture::white(); }

RectTransform* Graphic::rectTransform() const { return RectTransform::of(object()); }

Canvas* Graphic::canvas() const { return Canvas::of(object()); }

Rect Graphic::pixelAdjustedRect() const {
  auto* rt = rectTransform();
  return rt ? rt->rect() : Rect{};
}

void Graphic::onEnable() { dirty_ = true; }
void Graphic::onDisable() {}

void Graphic::onPopulateMesh(VertexHelper& vh) {
  const Rect r = pixelAdjustedRect();
  const Color32 c = vertexColor();
  // Corners run clockwise from the bottom left, v growing upwards, and the two triangles share the
  // diagonal 0-2.
  vh.addVert({r.xMin(), r.yMin(), 0.f}, c, {0.f, 0.f});
  vh.addVert({r.xMin(), r.yMax(), 0.f}, c, {0.f, 1.f});
  vh.addVert({r.xMax(), r.yMax(), 0.f}, c, {1.f, 1.f});
  vh.addVert({r.xMax(), r.yMin(), 0.f}, c, {1.f, 0.f});
  vh.addTriangle(0, 1, 2);
  vh.addTriangle(2, 3, 0);
}

const VertexHelper& Graphic::mesh() {
  // The whole rectangle is compared, so a shifted origin at the same size also rebuilds.
  if (dirty_ || meshOutdated() || !(pixelAdjustedRect() == builtRect_)) rebuild();
  return mesh_;
}

void Graphic::rebuild() {
  // Cleared before populating, so a mark set while the mesh is being built survives and causes
  // another rebuild at the next mesh() call.
  dirty_ = false;
  ++rebuilds_;
  builtRect_ = pixelAdjustedRect();
  mesh_.clear();
  onPopulateMesh(mesh_);
  if (!object()) return;
  for (auto& c : object()->components()) {
    auto* m = dynamic_cast<MeshModifier*>(c.get());
    if (m && m->isActiveAndEnabled()) m->modifyMesh(mesh_);
  }
}

bool Graphic::raycast(Vec2 screenPoint) const {
  if (!raycastTarget_ || !isActiveAndEnabled()) return false;
  auto* rt = rectTransform();
  if (!rt) return false;
  Vec2 local;
  if (!rt->screenPointToLocal(screenPoint, &local)) return false;
  Rect r = rt->rect();
  // Padding that exceeds the size gives a negative width or height, which contains no point, so
  // the graphic cannot be hit.
  r = Rect::minMax(r.xMin() + raycastPadding_.x, r.yMin() + raycastPadding_.y, r.xMax() - raycastPadding_.z,
                   r.yMax() - raycastPadding_.w);
  if (!r.contains(local)) return false;
  // Filters from the object up; a layer canvas or a group that ignores its parents ends the climb.
  for (const Object* o = object(); o; o = o->parent()) {
    // Read only after the component loop, so a filter on the object that ends the climb still has
    // its say, whichever component comes first.
    bool stop = false;
    for (auto& c : o->components()) {
      if (c->isDestroyed() || !c->enabled()) continue;
      if (auto* f = dynamic_cast<const RaycastFilter*>(c.get())) {
        if (!f->isRaycastLocationValid(screenPoint)) return false;
      }
      if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->ignoreParentGroups()) stop = true;
      if (auto* cv = dynamic_cast<const Canvas*>(c.get()); cv && cv->overrideSorting()) stop = true;
    }
    if (stop) break;
  }
  return true;
}

}  // namespace engine
