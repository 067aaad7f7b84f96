#pragma once
// The speech bubble with a happy or sad face ("Happy", "Sad") that pops up
// beside a seat's bid badge. Its maker puts it under the table's "EmoRoot#"
// at the player's badge; on its first frame it takes the bubble shape and
// place of the seat, bobs its face and fades out, 1.2 s in all. However it
// ends (its sequence run out or killed by a restart) it destroys itself and
// lowers the player's isPlayEmotion, and it touches nothing else.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "game/core/RoundScope.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Korvane::Quelt {

class PlayerInfo;

class EmotionAnimation : public engine::Component {
 public:
  PlayerInfo* playerInfo = nullptr;
  // The bubble, the face, their images and the four bubble shapes: set in the template.
  engine::RectTransform* myRect = nullptr;
  engine::RectTransform* emotionRect = nullptr;
  engine::Image* bubbleImage = nullptr;
  engine::Image* emotionImage = nullptr;
  std::vector<std::shared_ptr<engine::Sprite>> bubleSprite;
  engine::Sequence::Ptr emotionSeq;

  // The bubble's place beside the badge, by bubble shape; the top seat's face and size.
  static constexpr std::array<engine::Vec2, 4> emotionPosArray{{{0.f, 10.f}, {0.f, 0.f}, {20.f, 20.f}, {0.f, 0.f}}};
  static constexpr engine::Vec2 player2EmoPos{-8.f, -10.f};
  static constexpr engine::Vec2 player2Size{150.f, 110.f};

  // Chooses the bubble shape and place by the player's id (and the mode).
  void SetBubbleType();

 protected:
  void onCreate() override;
  void onFirstFrame() override;
  void onDestroy() override;

 private:
  // Lowers the player's flag once, however the bubble ends.
  void Finish();
  bool finished_ = false;
  RoundScope::Token round_;
};

}  // namespace Korvane::Quelt
