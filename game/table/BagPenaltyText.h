#pragma once
// The number a Spades nil bidder who took no trick earns ("NilSuccessText"),
// made under his seat panel at the round end: it fades in over the seat and
// slides onto his score on the table (his own score label in the solo
// layouts, his team's otherwise), then goes.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace Korvane::Quelt {

class BagPenaltyText : public engine::Component {
 public:
  using Action = std::function<void()>;

  // Set in the template.
  engine::RectTransform* myRect = nullptr;
  engine::Text* nilText = nullptr;
  engine::CanvasGroup* myCanvasGroup = nullptr;
  // Where it ends under the team score label.
  engine::Vec2 targetPos{0.f, -40.f};

  // SoloAnime in the modes of the stored settings that score seats (Normal,
  // Spades), MultiAnime otherwise. callBack runs when the flight ends or is
  // killed, just before the object goes.
  void InitAndShowAnime(int point, int playerId, Action callBack);
  void SoloAnime(int point, int playerId, Action callBack);
  void MultiAnime(int point, int playerId, Action callBack);

 private:
  void CheckParts() const;
  // The fade-in, then the flight (added by the caller) with the fade to 0.4.
  void Play(engine::TweenPtr flight, Action callBack);
};

}  // namespace Korvane::Quelt
