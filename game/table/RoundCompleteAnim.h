#pragma once
// The round-end banner ("RoundComplete", on GameCanvas): the word FINISHED of
// the current language drops in, bounces, holds and fades, and then hands the
// round over to scoring by raising the flow's endTurn. A touch anywhere ends it
// at once. A banner made without a running game flow (a preview) only plays.
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Korvane::Quelt {

class RoundCompleteAnim : public engine::Component {
 public:
  // Set in the template: the banner's rectangle and its picture.
  engine::RectTransform* myRect = nullptr;
  engine::Image* finisheImage = nullptr;
  engine::Sequence::Ptr animeSeq;

 protected:
  void onFirstFrame() override;
  void onUpdate() override;
};

}  // namespace Korvane::Quelt
