#pragma once
// A picture switch for a stored animation: the template binds SetCenterImage
// to the animation's steps, and the centre picture shows the sprite of that
// index at its native size.
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Korvane::Quelt {

class WinAnimation : public engine::Component {
 public:
  // Set in the template.
  engine::Image* centerImage = nullptr;
  std::vector<std::shared_ptr<engine::Sprite>> centerSprites;

  // An index outside centerSprites is a fault of the template (a LookupError).
  void SetCenterImage(int index);
};

}  // namespace Korvane::Quelt
