/*
 * Builds a face's motion from two endless sequences, one for the eyes and one for brows and hands,
 * kept apart because their periods differ: 0.2 s against 0.4 s. Starting first stops whatever
 * loops are running, so two never pull at the same part.
 */
#include "game/table/EmotionAnime.h"

#include "engine/core/LookupError.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"

namespace Korvane::Quelt {

namespace {

engine::TweenPtr Tilt(engine::RectTransform* part, float degrees) {
  return engine::Tweens::localRotate(part->object(), {0.f, 0.f, degrees}, 0.1f);
}

// Both brows to y in 0.2 s while both hands shake, mirrored.
void BrowStep(engine::Sequence& seq, const EmotionAnime& face, float y) {
  seq.append(engine::UiTweens::anchorPosY(face.browLeft, y, 0.2f));
  seq.join(engine::UiTweens::anchorPosY(face.browRight, y, 0.2f));
  // The shakes last 0.15 s inside a 0.2 s brow step, so the hands rest briefly before the next
  // step shakes them again.
  seq.join(engine::UiTweens::shakeAnchorPos(face.handLeft, 0.15f, 1.5f, 10, 90.f, false, true));
  seq.join(engine::UiTweens::shakeAnchorPos(face.handRight, 0.15f, -1.5f, 10, 90.f, false, true));
}

}  // namespace

void EmotionAnime::PlayEmotionAnime() {
  if (!eyeLeft || !eyeRight || !handLeft || !handRight || !browLeft || !browRight)
    throw engine::LookupError("EmotionAnime: the template sets no eyes, hands or brows");
  StopEmotionAnime();
  emotionSeq = engine::Tweens::sequence();
  emotionSeq->append(Tilt(eyeLeft, 4.5f));
  emotionSeq->join(Tilt(eyeRight, -4.5f));
  emotionSeq->append(Tilt(eyeLeft, -4.5f));
  emotionSeq->join(Tilt(eyeRight, 4.5f));
  emotionSeq->setLoops(-1);
  emotionSeq->setTarget(this);

  browSeq = engine::Tweens::sequence();
  BrowStep(*browSeq, *this, 35.4f);
  BrowStep(*browSeq, *this, 37.4f);
  browSeq->setLoops(-1);
  browSeq->setTarget(this);
}

void EmotionAnime::StopEmotionAnime() {
  for (engine::Sequence::Ptr* seq : {&emotionSeq, &browSeq}) {
    if (*seq) (*seq)->kill();
    // Dropping the handle as well makes a repeated stop harmless.
    seq->reset();
  }
}

}  // namespace Korvane::Quelt
