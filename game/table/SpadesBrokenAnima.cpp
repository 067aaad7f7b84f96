/*
 * Runs the trump-broken banner from its first frame to its removal. onFirstFrame dresses the
 * pictures for the trump suit, shows the views and starts an empty sequence that serves as a
 * lifetime timer. ChangeImage chains two delayed steps, the second of which calls FadeAnime, and a
 * tap in onUpdate can get there sooner. Both the end of the hide and the death of the sequence
 * destroy the object, whichever comes first.
 */
#include "game/table/SpadesBrokenAnima.h"

#include "engine/core/Engine.h"
#include "engine/core/LookupError.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/view/View.h"
#include "framework/assets/SpriteManger.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UISprites.h"
#include "framework/widgets/CanvasSize.h"
#include "game/core/GameController.h"
#include "game/core/GameFSM.h"
#include "game/core/GameLinks.h"

namespace Korvane::Quelt {

namespace {

bool PrimaryPointerWentUp(const engine::Input& input) {
  for (const engine::PointerEvent& e : input.pointerEvents())
    if (e.pointerId == 0 && e.type == engine::PointerEvent::Type::Up) return true;
  return false;
}

void SetSuitSprite(engine::Image* image, const char* name, CardSuit suit, bool localised) {
  image->setSprite(KorvaneFrame::UI::UISprites::FromRecord(SpriteManger::GetSuitSprite(name, ToInt(suit), localised)));
}

}  // namespace

// The height follows half of the canvas's excess over 1206: at 1206 the banner sits at 724, at
// 1406 it sits at 724 + 100 = 824.
void SpadesBrokenAnima::onFirstFrame() {
  if (!myRect || !brokenImage || !spadeImage || !leftImage || !rightImage)
    throw engine::LookupError("SpadesBrokenAnima: the template leaves a picture or the rectangle unset");
  // Just above the table's centre on any screen height.
  myRect->setAnchoredPosition({0.f, 724.f + (CanvasSize::Height - 1206.f) * 0.5f});

  // Kept in a member because ChangeImage's delayed step needs the same suit again for the broken
  // captions.
  trumpSuit = GameController::GetInstance()->trumpSuit();
  SetSuitSprite(brokenImage, "BGBroke", trumpSuit, false);
  SetSuitSprite(spadeImage, "BGFull", trumpSuit, false);
  SetSuitSprite(leftImage, "LeftFullText", trumpSuit, true);
  SetSuitSprite(rightImage, "RightFullText", trumpSuit, true);

  for (engine::View* view : viewList) {
    // Each view is hidden before it is shown, so the show starts from the hidden state whatever
    // the template left visible.
    view->setVisible(false);
    view->show();
  }
  if (SoundManager::instance) SoundManager::instance->PlaySound(SoundType::SpadesBroken);

  engine::WeakRef<engine::Object> self = object()->weak();
  brokenSeq = engine::Sequence::create();
  // The sequence animates nothing; its 2.4 s interval only bounds how long the banner can stay.
  brokenSeq->appendInterval(2.4f);
  brokenSeq->setTarget(this);
  brokenSeq->onKill([self] {
    if (engine::Object* o = self.get()) o->engine().destroy(o);
  });
}

void SpadesBrokenAnima::ChangeImage() {
  // Both steps depend on the banner: once it is gone they are dropped.
  engine::WeakRef<SpadesBrokenAnima> self = weakAs(this);
  // Given to both delayed calls, while the weak reference inside them guards the component itself.
  const DelayManager::Dependence banner{object()};
  DelayManager::DelayCallBack(
      0.2f,
      [self, banner] {
        SpadesBrokenAnima* me = self.get();
        if (!me) return;
        engine::UiTweens::fade(me->brokenImage, 1.f, 0.2f)->setEase(engine::Ease::InCubic);
        SetSuitSprite(me->leftImage, "LeftBrokeText", me->trumpSuit, true);
        SetSuitSprite(me->rightImage, "RightBrokeText", me->trumpSuit, true);
        // Stored only when the first step runs, so delayFun refers to the fade and not to the 0.2
        // s step. Undisturbed, the fade comes 0.2 + 0.6 = 0.8 s after ChangeImage.
        me->delayFun = DelayManager::DelayCallBack(
            0.6f,
            [self] {
              if (SpadesBrokenAnima* m = self.get()) m->FadeAnime();
            },
            banner);
      },
      banner);
}

// Once per banner: a later tap or the pending delayed fade would otherwise
// hide the views again or, at the guide step, open its window a second time.
void SpadesBrokenAnima::FadeAnime() {
  if (faded_) return;
  faded_ = true;
  IGuideManager& guide = GameLinks::guideManager();
  // The guide branch returns before the hide, so no hide started here leads to OnFadeFinish and
  // the lifetime sequence has to remove the banner.
  if (guide.IsTrumpBrokenGuide()) {
    guide.ShowPlayGuide_TrumpBroken();
    return;
  }
  engine::View::hideViews("WidgetAnime", "SpadeAnime");
}

void SpadesBrokenAnima::OnFadeFinish() { engine().destroy(object()); }

void SpadesBrokenAnima::onUpdate() {
  if (!PrimaryPointerWentUp(engine().input())) return;
  // Without a running flow, or outside the player's turn, a tap leaves the scheduled fade alone.
  if (!GameFSM::instance || !GameFSM::instance->isPlayerTurn) return;
  // The pending fade is stopped first, since this tap takes its place.
  delayFun.Stop();
  FadeAnime();
}

}  // namespace Korvane::Quelt
