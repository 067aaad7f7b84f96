/*
 * Opens the avatar picker beside one player and pays out avatar videos. Each time it is enabled it
 * takes the player from the table's HeadChangePlayerIndex, sets the cells from HeadInfoManger,
 * puts the panel at that player's seat, sorts the cells and shows the view. When the view has
 * finished hiding, its listener closes the module as well. A video reward comes back through the
 * shared event and is credited to adClickIndex, which the tapped cell has set.
 */
#include "game/profile/HeadModule.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/view/View.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIWidget.h"
#include "game/core/ActionManager.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/PlayerController.h"
#include "game/core/PlayerInfo.h"
#include "game/profile/HeadIconItem.h"
#include "game/profile/HeadInfoManger.h"
#include "game/table/GameModule.h"
#include "game/table/TableLinks.h"

namespace Korvane::Quelt {

using KorvaneFrame::UI::UIManager;

namespace {

constexpr float kTipsTime = 3.5f;

void PlaySound(SoundType type) {
  if (SoundManager::instance) SoundManager::instance->PlaySound(type);
}

}  // namespace

// Both lists are indexed by seat; the game mode decides which one applies.
const std::array<engine::Vec2, 4>& HeadModule::headPanelPos() const {
  return IsThreePlayerMode(GameConstThisGame::gameMode) ? _headPanelPos_Three : _headPanelPos_Fore;
}

// Searched again while the weak reference is empty, so a table created later is still found.
GameModule* HeadModule::Table() {
  if (!_gameModule.get())
    if (auto* table = dynamic_cast<GameModule*>(UIManager::GetInstance()->FindModule("GameModule")))
      _gameModule = table->weakAs(table);
  return _gameModule.get();
}

// With nobody seated it answers 0, the human, so the avatar lookup still gets a valid player id.
int HeadModule::OpenPlayerID() const { return openPlayer ? openPlayer->playerID : 0; }
SeatNumber HeadModule::OpenSeat() const { return openPlayer ? openPlayer->seatNumber : SeatNumber::Zero; }

// ---------------------------------------------------------------------------
// Life

void HeadModule::onCreate() {
  UIModuleBase::onCreate();
  // The position in the list is the seat number, which InitHeadPanelPos relies on. A missing image
  // keeps its place as null.
  arrowList.clear();
  for (int seat = 0; seat < 4; ++seat) arrowList.push_back(FindWidget("Arrow" + std::to_string(seat) + "#")->image());

  // The places are recorded here, before OpenHeadView first changes the order of the cells.
  // PlaceCells later deals out these same places in the new order.
  slots_.clear();
  if (HeadIconItem* first = headItemList[0])
    if (engine::Object* grid = first->object()->parent())
      for (engine::Object* child : grid->children())
        if (child->getComponent<HeadIconItem>())
          if (auto* rect = engine::RectTransform::of(child)) slots_.push_back(rect->anchoredPosition());

  // Hidden by a tap beside it, the panel takes the picker with it.
  if (headView) {
    // The listener may outlive the module, hence the weak reference. A picker that is already
    // switched off, as after CloseHeadPanel, is not closed a second time.
    engine::WeakRef<HeadModule> self = weakAs(this);
    headView->onHideFinished().addListener([self] {
      if (HeadModule* m = self.get(); m && m->object()->activeSelf()) m->CloseThisView();
    });
  }
}

void HeadModule::onFirstFrame() {
  engine::WeakRef<HeadModule> self = weakAs(this);
  ActionManager::onVideoADReward.add([self] {
    if (HeadModule* m = self.get()) m->UpdateHeadProcess();
  });
}

void HeadModule::onEnable() {
  GameModule* table = Table();
  const int id = table ? table->HeadChangePlayerIndex : 0;
  const auto& players = PlayerController::GetInstance()->playerInfos;
  // Set before the two Init calls, which both read it. An id outside the player list gives null,
  // and the picker then opens for player 0 at seat zero with a warning.
  openPlayer = id >= 0 && id < static_cast<int>(players.size()) ? players[static_cast<size_t>(id)] : nullptr;
  if (!openPlayer) engine::Log::warning("HeadModule: player " + std::to_string(id) + " is not seated");
  InitHeadItemState();
  InitHeadPanelPos();
  // Switched off first so that OpenHeadView really switches it on again, even if it was left
  // active.
  if (headView) headView->object()->setActive(false);
  OpenHeadView();
}

// ---------------------------------------------------------------------------
// Opening

void HeadModule::InitHeadItemState() {
  // Progress first, use second: InitItemState knows only locked and unlocked and would wipe the
  // mark of the avatar in use.
  for (int k = 0; k < HeadInfoManger::kHeadCount; ++k)
    if (HeadIconItem* cell = headItemList[static_cast<size_t>(k)]) cell->InitItemState(HeadInfoManger::GetHeadItemProgress(k));
  const int used = HeadInfoManger::CurHeadItemIndex(OpenPlayerID());
  if (HeadIconItem* cell = headItemList[static_cast<size_t>(used)]) cell->SetUseState();
}

void HeadModule::InitHeadPanelPos() {
  // One seat number picks the arrow, the parent widget and the panel position. For seat 2 that is
  // the third arrow, "Player2#" and the third entry of headPanelPos.
  const int seat = static_cast<int>(OpenSeat());
  for (size_t i = 0; i < arrowList.size(); ++i)
    if (arrowList[i]) arrowList[i]->setEnabled(static_cast<int>(i) == seat);
  if (!headView) return;
  headView->object()->setParent(FindWidget("Player" + std::to_string(seat) + "#")->object());
  const engine::Vec2 at = headPanelPos()[static_cast<size_t>(seat)];
  headView->setRestPosition({at.x, at.y, 0.f});
}

// The loop runs backwards because each usable cell is put in front of those before it. With 0, 1,
// 4 and 8 usable, it moves 8, 4, 1, 0 and ends with 0, 1, 4, 8 at the front.
void HeadModule::OpenHeadView() {
  PlaySound(SoundType::OpenView);
  // Usable avatars first, in avatar order, then the locked ones.
  for (int k = HeadInfoManger::kHeadCount - 1; k >= 0; --k)
    if (HeadIconItem* cell = headItemList[static_cast<size_t>(k)]; cell && cell->myState != HeadIconState::Locked)
      cell->object()->setAsFirstSibling();
  // Changing the sibling order does not place the cells, so their positions are dealt out
  // afterwards.
  PlaceCells();
  if (!headView) return;
  // The view shows from a fresh start, as the panel's object comes back on.
  headView->object()->setActive(true);
  OpenView(headView);
}

// Walks the children in their present order and gives the first cell the first recorded place, and
// so on. Children that are not cells use up no place, and a cell beyond the recorded places stays
// where it is.
void HeadModule::PlaceCells() {
  HeadIconItem* first = headItemList[0];
  engine::Object* grid = first ? first->object()->parent() : nullptr;
  if (!grid) return;
  size_t slot = 0;
  for (engine::Object* child : grid->children()) {
    if (!child->getComponent<HeadIconItem>() || slot >= slots_.size()) continue;
    if (auto* rect = engine::RectTransform::of(child)) rect->setAnchoredPosition(slots_[slot]);
    ++slot;
  }
}

// ---------------------------------------------------------------------------
// Closing

void HeadModule::ClickEmpty() {
  PlaySound(SoundType::OpenView);
  // Only hides the panel; the module itself closes through the hide-finished listener set in
  // onCreate.
  if (headView && headView->object()->activeSelf()) headView->hide();
}

// Unlike CloseThisView alone, this also switches the picker's object off at once.
void HeadModule::CloseHeadPanel() {
  CloseThisView();
  object()->setActive(false);
}

void HeadModule::CloseThisView() { CloseModuleViewAnime(); }

// ---------------------------------------------------------------------------
// Videos

void HeadModule::UpdateHeadProcess() {
  // Theme videos raise the same event, so a reward of another type must not count for an avatar.
  if (TableLinks::adClient().rewardType() != RewardType::HeadChange) return;
  HeadInfoManger::UpdateWatchAdCount(adClickIndex);
  // Paid for: kept now, not only when the focus comes back.
  HeadInfoManger::SaveWatchCount();
  // The same clamp as in UpdateWatchAdCount, so the cell redrawn is the one whose count went up.
  // It becomes usable at once but moves to the front only at the next opening.
  const int k = std::clamp(adClickIndex, 0, HeadInfoManger::kHeadCount - 1);
  if (HeadIconItem* cell = headItemList[static_cast<size_t>(k)]) cell->InitItemState(HeadInfoManger::GetHeadItemProgress(k));
}

void HeadModule::ShowAdTips() {
  // Without tipsTrans the tip is shown with a null target.
  TableLinks::tipsManager().ShowNormalTipsWithTarget(kTipsTime, "Tips_Unlock", "", tipsTrans ? tipsTrans->object() : nullptr);
}

void HeadModule::ShowNoAdTips() {
  TableLinks::tipsManager().ShowNormalTipsWithTarget(kTipsTime, "Tips_NoADS", "", tipsTrans ? tipsTrans->object() : nullptr);
}

}  // namespace Korvane::Quelt
