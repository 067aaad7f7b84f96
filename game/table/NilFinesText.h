#pragma once
// The fine of a Spades nil bidder who takes his first trick ("nilFinesText"):
// it moves onto the seat's nil badge and, once the trick has been collected,
// fades in above it and goes.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace Korvane::Quelt {

class NilFinesText : public engine::Component {
 public:
  using Action = std::function<void()>;

  // Set in the template.
  engine::RectTransform* myRect = nullptr;
  engine::Text* nilText = nullptr;
  engine::CanvasGroup* myCanvasGroup = nullptr;
  // Its place above the nil badge.
  engine::Vec2 targetPos{0.f, 40.f};

  // callBack runs when the sequence ends or is killed, just before the object goes.
  void InitAndShowAnime(int point, int playerId, Action callBack);
};

}  // namespace Korvane::Quelt
