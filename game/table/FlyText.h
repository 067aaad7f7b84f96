#pragma once
// One number of a score-sheet count-up ("FlyTextObj"): made under the total
// text it flies into, it blinks in, slides onto the total's centre and fades,
// and on landing writes the running total and nudges the two font sizes, so
// that from the reset size both texts end at 50 and 70 after the last number.
#include "engine/core/Component.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Korvane::Quelt {

class FlyText : public engine::Component {
 public:
  // Set in the template: the moving part and the text of the number.
  engine::RectTransform* flyRect = nullptr;
  engine::Text* stepText = nullptr;

  // The i-th number of a count-up (each starts i x 0.15 s late): shows step,
  // and on landing writes point, the running total, into toText. The object
  // goes when its sequence ends or is killed.
  void FlyAnime(engine::Text* fromText, engine::Text* toText, int point, int step, int i, bool last);
};

}  // namespace Korvane::Quelt
