#pragma once
// The avatar picker: the module "HeadModule" on OtherCanvas, opened by a tap on
// a player's head on the table (GameModule.ClickOpenHeadPanel, which names the
// player in HeadChangePlayerIndex). A panel of the sixteen avatars opens next to
// that player's seat with an arrow towards his head: the usable avatars first,
// the one he shows ringed, then the locked ones with their progress and video
// button. Choosing an avatar gives it to him at once (swapping with whoever
// showed it) and redraws the table's heads; the panel stays open. A video that
// pays while an avatar video is pending unlocks its cell at once and is saved
// at once.
//
// A tap beside the panel hides it; when it has gone the module closes (off the
// view stack and switched off). The back key and the corner button close it at once.
//
// The panel's cells are placed on the slots the template puts them at, taken
// in sibling order, so that reordering the cells reorders the grid.
#include <array>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "framework/ui/UIModuleBase.h"
#include "game/core/GameTypes.h"

namespace engine {
class Image;
class RectTransform;
class View;
}  // namespace engine

namespace Korvane::Quelt {

class GameModule;
class HeadIconItem;
class PlayerInfo;

class HeadModule : public KorvaneFrame::UI::UIModuleBase {
 public:
  // Set in the template: the panel's view, the cells (cell k shows avatar k), the toasts' parent.
  engine::View* headView = nullptr;
  std::array<HeadIconItem*, 16> headItemList{};
  engine::RectTransform* tipsTrans = nullptr;
  // The player whose avatar is being changed.
  PlayerInfo* openPlayer = nullptr;
  // The arrow towards each seat ("Arrow0#" .. "Arrow3#").
  std::vector<engine::Image*> arrowList;
  // The avatar whose video button was pressed last.
  int adClickIndex = 0;

  // The panel's place by seat, relative to that seat's anchor "Player{0}#".
  const std::array<engine::Vec2, 4>& headPanelPos() const;

  void CloseThisView() override;
  virtual void ClickEmpty();
  // Bound in the template: the corner button.
  void CloseHeadPanel();

  void InitHeadItemState();
  void InitHeadPanelPos();
  void OpenHeadView();
  // A rewarded video has paid.
  void UpdateHeadProcess();
  void ShowAdTips();
  void ShowNoAdTips();

  // The player id and seat the picker is open for (the human's when none is seated).
  int OpenPlayerID() const;
  SeatNumber OpenSeat() const;
  // The table, found on first use; null when there is none.
  GameModule* Table();

 protected:
  void onCreate() override;
  void onEnable() override;
  void onFirstFrame() override;

 private:
  // Each cell to the slot of its sibling place.
  void PlaceCells();

  static constexpr std::array<engine::Vec2, 4> _headPanelPos_Fore{{{0, 430}, {515, -182}, {0, -455}, {-515, -182}}};
  static constexpr std::array<engine::Vec2, 4> _headPanelPos_Three{{{0, 430}, {515, -22}, {0, -455}, {-515, -22}}};

  engine::WeakRef<GameModule> _gameModule;
  // The template's cell places, in the cells' sibling order.
  std::vector<engine::Vec2> slots_;
};

}  // namespace Korvane::Quelt
