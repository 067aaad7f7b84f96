#pragma once
// A sprite as the sprite tables describe it: which picture, which part of it,
// its nine-slice border, pivot and pixels per unit. The UI layer turns it into
// a drawable sprite; nothing here depends on a texture type.
#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "framework/assets/PixelImage.h"

namespace Korvane::Quelt {

struct SpriteRecord {
  struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
  };
  struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;
  };

  std::string name;
  // The resource name of the picture ("Art/Cards/Classic/s14"); for a user
  // image, its file path.
  std::string texture;
  // Pixels, from the picture's bottom-left corner; may be fractional.
  Rect rect;
  Border border;
  engine::Vec2 pivot{0.5f, 0.5f};
  // Pixels per unit against the canvas's 100: art drawn at twice the canvas size uses 200.
  float pixelsPerUnit = 100.f;
  // Set for user images, which have no resource to load.
  std::shared_ptr<const PixelImage> pixels;

  static constexpr float kCanvasPixelsPerUnit = 100.f;
  // The size in canvas units that the sprite shows at when set to its native size.
  engine::Vec2 nativeSize() const {
    float scale = kCanvasPixelsPerUnit / pixelsPerUnit;
    return {rect.width * scale, rect.height * scale};
  }
};

}  // namespace Korvane::Quelt
