/*
 * Shows a player's bubble for one pass: the round is captured at creation, and the first frame
 * either gives up at once or places the bubble and starts a sequence whose kill handler destroys
 * the object. These exits and plain destruction share one clean-up, which lowers the player's flag
 * a single time.
 */
#include "game/table/EmotionAnimation.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/LookupError.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/widgets/Utils.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameLinks.h"
#include "game/core/PlayerInfo.h"

namespace Korvane::Quelt {

void EmotionAnimation::onCreate() { round_ = RoundScope::Capture(); }

void EmotionAnimation::SetBubbleType() {
  if (!playerInfo || !myRect) return;
  const bool three = IsThreePlayerMode(GameConstThisGame::gameMode);
  int shape;
  // With three players, player 2 takes shape 3 and so skips the resizing below. Shapes stay within
  // the four entries of emotionPosArray, while the sprite list comes from the template and needs
  // its bounds check.
  switch (playerInfo->playerID) {
    case 0: shape = 0; break;
    case 1: shape = 1; break;
    case 2: shape = three ? 3 : 2; break;
    default: shape = 3; break;
  }
  if (bubbleImage && shape < static_cast<int>(bubleSprite.size())) bubbleImage->setSprite(bubleSprite[shape]);
  const engine::Vec2 at = emotionPosArray[shape];
  myRect->setLocalPosition({at.x, at.y, 0.f});
  if (shape == 2) {
    if (emotionRect) emotionRect->setAnchoredPosition(player2EmoPos);
    myRect->setSizeDelta(player2Size);
  }
}

void EmotionAnimation::onFirstFrame() {
  // Made in a round that has ended before it could show.
  if (!round_.Alive() || !playerInfo || !myRect || !emotionRect) {
    Finish();
    engine().destroy(object());
    return;
  }
  IGameModule& table = GameLinks::gameModule();
  const int seat = static_cast<int>(playerInfo->seatNumber);
  engine::Object* badge = table.FindWidgetObject("PlayerCallBid" + std::to_string(seat) + "#");
  engine::Object* root = table.FindWidgetObject("EmoRoot#");
  // The offsets are local to the badge, so the bubble hangs under it while being placed; the move
  // to the root then keeps that spot on screen.
  if (badge && root) {
    Utils::SetParentKeepingPlace(object(), badge);
    SetBubbleType();
    Utils::SetParentKeepingPlace(object(), root);
  }

  const float y = emotionRect->anchoredPosition().y;
  emotionSeq = engine::Tweens::sequence();
  emotionSeq->appendInterval(0.1f);
  emotionSeq->append(engine::UiTweens::anchorPosY(emotionRect, y + 21.f, 0.2f)->setEase(engine::Ease::OutCirc));
  emotionSeq->append(engine::UiTweens::anchorPosY(emotionRect, y, 0.7f)->setEase(engine::Ease::OutBounce));
  emotionSeq->appendInterval(0.1f);
  if (bubbleImage) emotionSeq->append(engine::UiTweens::fade(bubbleImage, 0.f, 0.1f));
  if (emotionImage) emotionSeq->join(engine::UiTweens::fade(emotionImage, 0.f, 0.1f));
  emotionSeq->setTarget(object());
  engine::WeakRef<EmotionAnimation> self = weakAs(this);
  emotionSeq->onKill([self] {
    if (EmotionAnimation* e = self.get()) {
      e->Finish();
      e->engine().destroy(e->object());
    }
  });
}

void EmotionAnimation::onDestroy() { Finish(); }

void EmotionAnimation::Finish() {
  // The kill handler runs this and the destruction it starts runs it again; the guard keeps that
  // second call from lowering a flag raised again in between.
  if (finished_) return;
  finished_ = true;
  if (playerInfo) playerInfo->isPlayEmotion = false;
}

}  // namespace Korvane::Quelt
