/*
 * Animates one number of a count-up with two tweens sharing a delay: a slide to the parent's
 * anchor and a blink whose completion updates the total. The blink's end, early or not, destroys
 * the object.
 */
#include "game/table/FlyText.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/LookupError.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Korvane::Quelt {

void FlyText::FlyAnime(engine::Text* fromText, engine::Text* toText, int point, int step, int i, bool last) {
  if (!flyRect || !stepText) throw engine::LookupError("FlyText: the template sets no flyRect or stepText");
  // Negative numbers bring their own sign and zero gets none: 3 shows as "+3", 0 as "0", -2 as
  // "-2".
  stepText->setText(step >= 1 ? "+" + std::to_string(step) : std::to_string(step));
  const float delay = static_cast<float>(i) * 0.15f;
  engine::UiTweens::anchorPos(flyRect, {0.f, 0.f}, 0.15f)->setDelay(delay);

  // The sheet may close under a number still in flight: hold its texts weakly.
  engine::WeakRef<engine::Text> from = fromText ? fromText->weakAs(fromText) : engine::WeakRef<engine::Text>();
  engine::WeakRef<engine::Text> to = toText ? toText->weakAs(toText) : engine::WeakRef<engine::Text>();
  engine::WeakRef<engine::Object> self = object()->weak();
  auto seq = engine::Sequence::create();
  seq->append(engine::UiTweens::fade(stepText, 1.f, 0.05f));
  seq->append(engine::UiTweens::fade(stepText, 0.f, 0.15f)->setEase(engine::Ease::InCubic));
  seq->setDelay(delay);
  seq->setTarget(this);
  // The total is written 0.2 s after the delay, so number 2 lands at 0.5 s. A sequence killed
  // before completing skips this and leaves texts and sizes alone.
  seq->onComplete([from, to, point, last] {
    engine::Text* f = from.get();
    engine::Text* t = to.get();
    if (t) t->setText(std::to_string(point));
    if (last) {
      // Fixed sizes on the last number end the count-up at 50 and 70 however many single steps
      // came before.
      if (f) f->setFontSize(50);
      if (t) t->setFontSize(70);
    } else {
      if (f) f->setFontSize(f->fontSize() - 1);
      if (t) t->setFontSize(t->fontSize() + 1);
    }
  });
  seq->onKill([self] {
    if (engine::Object* o = self.get()) o->engine().destroy(o);
  });
}

}  // namespace Korvane::Quelt
