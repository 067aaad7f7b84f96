/*
 * Shows a number that fades in, flies to a score label and then removes itself. The game mode
 * decides between a player's own label and that of his side, and both ways end in Play, which sets
 * the timing. The parts set by the template are checked before anything is changed.
 */
#include "game/table/BagPenaltyText.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/LookupError.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameConst.h"
#include "game/core/GameLinks.h"

namespace Korvane::Quelt {

namespace {

// Throws instead of returning null, so callers use the result unchecked.
engine::RectTransform* TableWidget(const std::string& name) {
  engine::Object* o = GameLinks::gameModule().FindWidgetObject(name);
  engine::RectTransform* r = o ? engine::RectTransform::of(o) : nullptr;
  if (!r) throw engine::LookupError("BagPenaltyText: the table has no widget \"" + name + "\"");
  return r;
}

}  // namespace

void BagPenaltyText::CheckParts() const {
  if (!myRect || !nilText || !myCanvasGroup)
    throw engine::LookupError("BagPenaltyText: the template sets no myRect, nilText or myCanvasGroup");
}

void BagPenaltyText::InitAndShowAnime(int point, int playerId, Action callBack) {
  if (GameConst::gameMode == GameMode::Normal || GameConst::gameMode == GameMode::Spades)
    SoloAnime(point, playerId, std::move(callBack));
  else
    MultiAnime(point, playerId, std::move(callBack));
}

void BagPenaltyText::SoloAnime(int point, int playerId, Action callBack) {
  CheckParts();
  nilText->setText(std::to_string(point));
  engine::RectTransform* label = TableWidget("SoloScoreText" + std::to_string(playerId) + "#");
  Play(engine::UiTweens::move(myRect, label->position(), 0.4f), std::move(callBack));
}

void BagPenaltyText::MultiAnime(int point, int playerId, Action callBack) {
  CheckParts();
  nilText->setText(std::to_string(point));
  // Odd ids are the other side: 1 and 3 go to TheirCurScore#, 0 and 2 to OurCurScore#.
  engine::RectTransform* label = TableWidget(playerId % 2 != 0 ? "TheirCurScore#" : "OurCurScore#");
  const engine::Vec3 onScreen = myRect->position();
  myRect->object()->setParent(label->object());
  // Puts the text back where it was seen before the change of parent. The flight is built
  // afterwards, as targetPos is measured under the new parent.
  myRect->setPosition(onScreen);
  Play(engine::UiTweens::anchorPos(myRect, targetPos, 0.4f), std::move(callBack));
}

void BagPenaltyText::Play(engine::TweenPtr flight, Action callBack) {
  // The template leaves it transparent; it fades in from there.
  engine::WeakRef<engine::Object> self = object()->weak();
  auto seq = engine::Sequence::create();
  seq->append(engine::UiTweens::fade(myCanvasGroup, 1.f, 1.f));
  seq->append(std::move(flight));
  seq->join(engine::UiTweens::fade(myCanvasGroup, 0.4f, 0.4f));
  seq->setTarget(this);
  // The callback runs first and even if the object is already gone, which the weak reference
  // detects.
  seq->onKill([self, callBack] {
    if (callBack) callBack();
    if (engine::Object* o = self.get()) o->engine().destroy(o);
  });
}

}  // namespace Korvane::Quelt
