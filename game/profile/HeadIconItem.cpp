/*
 * Runs one avatar cell: its look, and what its taps lead to. HeadModule sets each cell's state
 * from the watch counts and then marks the one in use; a tap on the picture moves that mark and
 * lets HeadInfoManger swap the avatars. A tap on the video button only leaves the cell's index
 * with the picker and asks for the video, and the picker handles the reward.
 */
#include "game/profile/HeadIconItem.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "game/core/PlayerController.h"
#include "game/core/PlayerInfo.h"
#include "game/profile/HeadInfoManger.h"
#include "game/profile/HeadModule.h"
#include "game/table/GameModule.h"
#include "game/table/TableLinks.h"

namespace Korvane::Quelt {

using KorvaneFrame::UI::UIManager;

// The weak reference is looked up again whenever it is empty, so a picker created anew is found.
// Null when there is none.
HeadModule* HeadIconItem::Picker() {
  if (!headModule.get())
    if (auto* m = dynamic_cast<HeadModule*>(UIManager::GetInstance()->FindModule("HeadModule")))
      headModule = m->weakAs(m);
  return headModule.get();
}

GameModule* HeadIconItem::Table() {
  if (!gameModule.get())
    if (auto* m = dynamic_cast<GameModule*>(UIManager::GetInstance()->FindModule("GameModule")))
      gameModule = m->weakAs(m);
  return gameModule.get();
}

// ---------------------------------------------------------------------------
// States

void HeadIconItem::SetRing(int sprite) {
  // The index must be 0 or 1. A missing image or sprite leaves the ring as it is.
  if (ringProgressImage && ringSprite[static_cast<size_t>(sprite)])
    ringProgressImage->setSprite(ringSprite[static_cast<size_t>(sprite)]);
}

// A progress of 0.25 fills the ring to 0.25 and the cover to 0.75. A progress of 2, from extra
// videos, counts as unlocked with a full ring. This also clears a Used state, so SetUseState has
// to come after it.
void HeadIconItem::InitItemState(float unLockProgress) {
  const bool unlocked = unLockProgress >= 1.f;
  myState = unlocked ? HeadIconState::Unlocked : HeadIconState::Locked;
  if (adBtnObj) adBtnObj->setActive(!unlocked);
  if (headMask) headMask->setActive(!unlocked);
  SetRing(0);
  if (ringProgressImage) ringProgressImage->setFillAmount(unlocked ? 1.f : unLockProgress);
  if (!unlocked && headMaskImage) headMaskImage->setFillAmount(1.f - unLockProgress);
}

// Leaves cover and button alone: it is called for the cell that was in use.
void HeadIconItem::SetUnlockedState() {
  myState = HeadIconState::Unlocked;
  SetRing(0);
}

void HeadIconItem::SetUseState() {
  myState = HeadIconState::Used;
  SetRing(1);
}

// ---------------------------------------------------------------------------
// Taps

void HeadIconItem::OnHeadIconClick() {
  HeadModule* picker = Picker();
  if (!picker) return;
  const int player = picker->OpenPlayerID();
  const int current = HeadInfoManger::CurHeadItemIndex(player);
  // Choosing the avatar already shown would change nothing, so it ends before the sound and the
  // save.
  if (current == itemIndex) return;
  if (SoundManager::instance) SoundManager::instance->PlaySound(SoundType::CommonBtnClick);
  // The old cell is unmarked through the index read above, since UpdateHeadItemIndex changes that
  // entry.
  if (current >= 0 && current < static_cast<int>(picker->headItemList.size()))
    if (HeadIconItem* was = picker->headItemList[static_cast<size_t>(current)]) was->SetUnlockedState();
  SetUseState();
  // The swap comes before the table is redrawn. If player 0 shows 0 and takes 4 from player 1,
  // player 1 now shows 0, so every seated player's picture is set again.
  HeadInfoManger::UpdateHeadItemIndex(player, itemIndex);
  // A computer player who lost the avatar in the swap shows his new one at once.
  if (GameModule* table = Table())
    for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos)
      if (p) table->UpdateHeadImage(static_cast<int>(p->seatNumber), HeadInfoManger::CurHeadItemIndex(p->playerID));
}

void HeadIconItem::OnADBtnClick() {
  HeadModule* picker = Picker();
  // Noted before the video starts, as UpdateHeadProcess credits the reward to this index.
  if (picker) picker->adClickIndex = itemIndex;
  IADClient& ads = TableLinks::adClient();
  ads.SetRewardType(RewardType::HeadChange);
  // Before the ad service is up there is no video either.
  if (ads.HasInstance() && ads.RewardVideoReady())
    ads.TryShowRewardVideo();
  else if (picker)
    picker->ShowNoAdTips();
}

void HeadIconItem::OnHeadMaskClick() {
  if (HeadModule* picker = Picker()) picker->ShowAdTips();
}

}  // namespace Korvane::Quelt
