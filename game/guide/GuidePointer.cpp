/*
 * Builds the two looping tweens of a finger object and a ring object and keeps a handle to each.
 * Start goes through Kill first, then builds the part of whichever object is not null, so each
 * handle holds at most one running loop.
 */
#include "game/guide/GuidePointer.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"

namespace Korvane::Quelt {

void GuidePointer::Kill() {
  if (fingerAnimSeq) fingerAnimSeq->kill();
  if (ringAnimSeq) ringAnimSeq->kill();
  fingerAnimSeq.reset();
  ringAnimSeq.reset();
}

void GuidePointer::Start(engine::Object* finger, engine::Object* ring, bool unscaled, bool whiteRing) {
  Kill();
  if (finger) {
    finger->transform().localScale = {1.05f, 1.05f, 1.05f};
    auto seq = engine::Tweens::sequence();
    // Two legs of 0.5 s, down to 0.95 and back to 1.05, the scale set just above, so the restart
    // shows no jump.
    seq->append(engine::Tweens::scale(finger, 0.95f, 0.5f))->append(engine::Tweens::scale(finger, 1.05f, 0.5f));
    seq->setTarget(finger)->setLoops(-1, engine::LoopType::Restart)->setUpdate(unscaled);
    fingerAnimSeq = seq;
  }
  if (ring) {
    ring->transform().localScale = {0.5f, 0.5f, 0.5f};
    engine::Image* image = ring->getComponent<engine::Image>();
    if (image && whiteRing) image->setColor(engine::Color::white());
    auto seq = engine::Tweens::sequence();
    seq->append(engine::Tweens::scale(ring, 1.1f, 1.f));
    // join runs the fade beside the growth, not after it. InCubic keeps the ring visible for long:
    // halfway through, only 0.125 of the fade is done, so an opaque ring still has alpha 0.8875.
    if (image) seq->join(engine::UiTweens::fade(image, 0.1f, 1.f)->setEase(engine::Ease::InCubic));
    seq->setTarget(ring)->setLoops(-1, engine::LoopType::Restart)->setUpdate(unscaled);
    ringAnimSeq = seq;
  }
}

}  // namespace Korvane::Quelt
