/*
 * Builds sprites over a shared texture and converts their pixel rectangles to texture coordinates
 * by dividing by the texture's size.
 */
#include "engine/ui/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit,
                                       Vec4 border) {
  auto s = std::make_shared<Sprite>();
  // The name must be read before the next line moves the texture away.
  s->name_ = texture ? texture->name() : std::string();
  s->texture_ = std::move(texture);
  s->rect_ = rect;
  s->pivot_ = pivot;
  // Zero or negative values fall back to 100, which also keeps the division below valid.
  s->pixelsPerUnit_ = pixelsPerUnit > 0.f ? pixelsPerUnit : 100.f;
  // Art of 200 pixels per unit is drawn at half its size on a canvas of the reference size.
  if (s->texture_) s->texture_->noteArtScale(100.f / s->pixelsPerUnit_);
  s->border_ = border;
  return s;
}

std::shared_ptr<Sprite> Sprite::whole(std::shared_ptr<Texture> texture, float pixelsPerUnit, Vec4 border) {
  // The size is taken before the texture is moved into create(); without a texture the rectangle
  // is empty.
  Rect r = texture ? Rect{0.f, 0.f, static_cast<float>(texture->width()), static_cast<float>(texture->height())} : Rect{};
  return create(std::move(texture), r, {0.5f, 0.5f}, pixelsPerUnit, border);
}

Vec4 Sprite::outerUV() const {
  if (!texture_ || texture_->width() == 0 || texture_->height() == 0) return {0.f, 0.f, 1.f, 1.f};
  const float tw = static_cast<float>(texture_->width()), th = static_cast<float>(texture_->height());
  return {rect_.x / tw, rect_.y / th, rect_.xMax() / tw, rect_.yMax() / th};
}

Vec4 Sprite::innerUV() const {
  if (!texture_ || texture_->width() == 0 || texture_->height() == 0) return {0.f, 0.f, 1.f, 1.f};
  const float tw = static_cast<float>(texture_->width()), th = static_cast<float>(texture_->height());
  // Borders move each edge inwards: in a texture 128 wide, a rectangle from 0 to 64 with side
  // borders of 16 gives 16 / 128 = 0.125 and 48 / 128 = 0.375.
  return {(rect_.x + border_.x) / tw, (rect_.y + border_.y) / th, (rect_.xMax() - border_.z) / tw,
          (rect_.yMax() - border_.w) / th};
}

}  // namespace engine
