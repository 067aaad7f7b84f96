/*
 * Plays the round-end banner as a single tween sequence and ties the banner's life to it.
 * onFirstFrame checks the template's references, sets the picture and builds the sequence, and
 * onUpdate lets a press finish it early. Completion and kill have separate effects: completing
 * raises endTurn on the flow, while the kill step destroys the object. A sequence killed before
 * its end therefore removes the banner without advancing the flow.
 */
#include "game/table/RoundCompleteAnim.h"

#include "engine/core/Engine.h"
#include "engine/core/LookupError.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/assets/SpriteManger.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UISprites.h"
#include "game/core/GameFSM.h"

namespace Korvane::Quelt {

namespace {

bool PrimaryPointerWentDown(const engine::Input& input) {
  // Only pointer 0 counts, so a second finger going down does not end the banner.
  for (const engine::PointerEvent& e : input.pointerEvents())
    if (e.pointerId == 0 && e.type == engine::PointerEvent::Type::Down) return true;
  return false;
}

}  // namespace

void RoundCompleteAnim::onFirstFrame() {
  if (!myRect || !finisheImage) throw engine::LookupError("RoundCompleteAnim: the template sets no myRect or finisheImage");
  finisheImage->setSprite(KorvaneFrame::UI::UISprites::FromRecord(SpriteManger::GetLanguageSprite("FINISHED")));
  finisheImage->setNativeSize();
  if (SoundManager::instance) SoundManager::instance->PlaySound(SoundType::GameComplete);

  // Drop (stretched), squash on the way back up, settle; hold; fade.
  engine::Object* banner = myRect->object();
  animeSeq = engine::Sequence::create();
  // Each append starts a new step and the join after it runs alongside, pairing scale with height.
  // The steps last 0.3 + 0.15 + 0.15 + 2.4 + 0.33 s, so an untouched banner takes 3.33 s.
  animeSeq->append(engine::Tweens::scale(banner, engine::Vec3{0.9f, 1.1f, 1.f}, 0.3f));
  animeSeq->join(engine::UiTweens::anchorPosY(myRect, 0.f, 0.3f)->setEase(engine::Ease::InCubic));
  animeSeq->append(engine::Tweens::scale(banner, engine::Vec3{1.05f, 0.95f, 1.f}, 0.15f));
  animeSeq->join(engine::UiTweens::anchorPosY(myRect, 150.f, 0.15f));
  animeSeq->append(engine::Tweens::scale(banner, engine::Vec3{1.f, 1.f, 1.f}, 0.15f));
  animeSeq->join(engine::UiTweens::anchorPosY(myRect, 100.f, 0.15f));
  animeSeq->appendInterval(2.4f);
  animeSeq->append(engine::UiTweens::fade(finisheImage, 0.f, 0.33f));
  animeSeq->setTarget(this);
  animeSeq->onComplete([] {
    if (GameFSM::instance) GameFSM::instance->endTurn = true;
  });
  // Killed with every tween by a new round's start, it must not stay on screen.
  engine::WeakRef<engine::Object> self = object()->weak();
  // The weak reference covers a kill that comes after the object is already gone; get() then gives
  // null and nothing is destroyed twice.
  animeSeq->onKill([self] {
    if (engine::Object* o = self.get()) o->engine().destroy(o);
  });
}

void RoundCompleteAnim::onUpdate() {
  // complete() is used and not a kill, so that the completion step still raises endTurn. The
  // isActive test keeps later presses away from a finished sequence.
  if (animeSeq && animeSeq->isActive() && PrimaryPointerWentDown(engine().input())) animeSeq->complete();
}

}  // namespace Korvane::Quelt
