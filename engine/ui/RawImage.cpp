/*
 * Draws one textured quad whose texture coordinates come from the uv rectangle, and rebuilds it
 * when either input changes.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Texture.h"

namespace engine {

void RawImage::setTexture(std::shared_ptr<Texture> t) {
  if (t == texture_) return;
  texture_ = std::move(t);
  setVerticesDirty();
}

void RawImage::setUvRect(Rect r) {
  uvRect_ = r;
  setVerticesDirty();
}

std::shared_ptr<Texture> RawImage::mainTexture() const { return texture_ ? texture_ : Texture::white(); }

void RawImage::setNativeSize() {
  auto* rt = rectTransform();
  if (!texture_ || !rt) return;
  // With the anchors together the parent's size drops out, so the size delta is the full size.
  rt->setAnchorMax(rt->anchorMin());
  // A texture 256 wide with a uv width of 0.5 gives 128.
  rt->setSizeDelta({texture_->width() * uvRect_.width, texture_->height() * uvRect_.height});
}

void RawImage::onPopulateMesh(VertexHelper& vh) {
  const Rect r = pixelAdjustedRect();
  const Color32 c = vertexColor();
  vh.addVert({r.xMin(), r.yMin(), 0.f}, c, {uvRect_.xMin(), uvRect_.yMin()});
  vh.addVert({r.xMin(), r.yMax(), 0.f}, c, {uvRect_.xMin(), uvRect_.yMax()});
  vh.addVert({r.xMax(), r.yMax(), 0.f}, c, {uvRect_.xMax(), uvRect_.yMax()});
  vh.addVert({r.xMax(), r.yMin(), 0.f}, c, {uvRect_.xMax(), uvRect_.yMin()});
  // These indices count from 0, so the helper must hold no vertices on entry.
  vh.addTriangle(0, 1, 2);
  vh.addTriangle(2, 3, 0);
}

}  // namespace engine
