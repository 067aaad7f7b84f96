/*
 * Keeps a medal's numbers and derives its look from them. Setting or copying values redraws text
 * and sprite at once, while the transparency and touch state that a copy changes stay until Revert
 * is called on the medal concerned.
 */
#include "game/table/MedalItem.h"

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/sound/SoundManager.h"

namespace Korvane::Quelt {

namespace {
void TextAtRest(engine::Text* text) {
  auto* rect = text ? engine::RectTransform::of(text->object()) : nullptr;
  if (!rect) return;
  rect->setLocalScale({1.f, 1.f, 1.f});
  rect->setAnchoredPosition({0.f, 0.f});
}
}  // namespace

void MedalItem::InitMedalState(int team, int round, int got, int goal) {
  belongTeam = team;
  roundIndex = round;
  getNum = got;
  goalNum = goal;
  // Every third round is told apart by team: round 3 gives 0 for team 0 and 2 for any other, while
  // round 4 gives 1 for both.
  panelIndex = roundIndex % 3 != 0 ? 1 : (belongTeam != 0 ? 2 : 0);
  ShowState();
}

void MedalItem::ShowState() {
  // Reaching the goal exactly is enough: 3/3 is gold, 2/3 silver.
  const bool gold = getNum >= goalNum;
  if (medalText) {
    medalText->setText(std::to_string(getNum) + "/" + std::to_string(goalNum));
    medalText->setColor(gold ? goldTextColor : sliverTextColor);
  }
  const size_t sprite = gold ? 0 : 1;
  if (medalImage && sprite < medalSprites.size()) medalImage->setSprite(medalSprites[sprite]);
}

void MedalItem::CopyItem(MedalItem* anotherItem) {
  if (!anotherItem) return;
  InitMedalState(anotherItem->belongTeam, anotherItem->roundIndex, anotherItem->getNum, anotherItem->goalNum);
  // The other medal is hidden as well, but its touches are not blocked.
  for (MedalItem* medal : {this, anotherItem})
    if (medal->myCanvasGroup) medal->myCanvasGroup->setAlpha(0.f);
  if (myCanvasGroup) myCanvasGroup->setBlocksRaycasts(false);
}

void MedalItem::ResetItem() {
  TextAtRest(medalText);
  ShowState();
}

// Undoes the hiding done by CopyItem, for this medal only; the numbers stay as copied.
void MedalItem::Revert() {
  if (myRect) {
    myRect->setAnchorMin({0.5f, 0.5f});
    myRect->setAnchorMax({0.5f, 0.5f});
    myRect->setAnchoredPosition({0.f, 0.f});
  }
  if (myCanvasGroup) {
    myCanvasGroup->setAlpha(1.f);
    myCanvasGroup->setBlocksRaycasts(true);
  }
  TextAtRest(medalText);
}

void MedalItem::OnMedalClick() {
  if (SoundManager::instance) SoundManager::instance->PlaySound(SoundType::CommonBtnClick);
}

}  // namespace Korvane::Quelt
