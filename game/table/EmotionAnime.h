#pragma once
// A looping face: the eyes rock, the brows bob and the hands shake, without
// end, until it is stopped (the rating dialog plays it while open). The tears
// stay still. Playing again starts new loops.
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace engine {
class RectTransform;
}

namespace Korvane::Quelt {

class EmotionAnime : public engine::Component {
 public:
  // The parts of the face: set in the template.
  engine::RectTransform* eyeLeft = nullptr;
  engine::RectTransform* eyeRight = nullptr;
  engine::RectTransform* handLeft = nullptr;
  engine::RectTransform* handRight = nullptr;
  engine::RectTransform* browLeft = nullptr;
  engine::RectTransform* browRight = nullptr;
  engine::RectTransform* tearLeft = nullptr;
  engine::RectTransform* tearRight = nullptr;
  engine::Sequence::Ptr emotionSeq;
  engine::Sequence::Ptr browSeq;

  void PlayEmotionAnime();
  // Stops both loops where they stand; nothing before the first play.
  void StopEmotionAnime();
};

}  // namespace Korvane::Quelt
