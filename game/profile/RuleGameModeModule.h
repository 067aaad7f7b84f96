#pragma once
// The mode dialog: the module "GameModeModule" on UICanvas, opened by the
// table's game-mode button (which shows the table's gameModeMask and raises
// GameModule.isLookingOther). It offers the five modes, the three computer
// levels and the six match lengths, starting from the running match's rules.
// The choices live on the table (GameModule.changeNumber, aiTypeNumber,
// roundSelectIndex) for the restart to read; Back and the back key discard
// them and give the table back. Play (not during the round-end animation)
// closes the dialog and starts the chosen match at once, or first asks through
// "NewGameModule" once a card of the running match has been played; the table
// stays dimmed in between.
#include <array>
#include <memory>

#include "engine/core/WeakRef.h"
#include "engine/ui/Color.h"
#include "framework/ui/UIModuleBase.h"
#include "game/table/RestartSequence.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace Korvane::Quelt {

class GameModule;

class RuleGameModeModule : public KorvaneFrame::UI::UIModuleBase {
 public:
  using SpritePtr = std::shared_ptr<engine::Sprite>;

  // The match lengths, by roundSelectIndex.
  std::array<int, 6> roundsArr{1, 3, 5, 7, 9, 11};
  // Set in the template. Modes and levels by GameMode and AiTpye value, lengths by index.
  engine::RectTransform* AiSelectPanel = nullptr;
  std::array<engine::Text*, 5> modeTextArr{};
  std::array<engine::Image*, 5> modeSelectWidgtArr{};
  std::array<engine::Image*, 3> LevelPointArr{};
  std::array<engine::Text*, 3> LevelTextArr{};
  std::array<engine::Image*, 6> RoundPointArr{};
  std::array<engine::Text*, 6> RoundTextArr{};
  // 0 unselected, 1 selected.
  std::array<SpritePtr, 2> btnSprite{};
  std::array<SpritePtr, 2> pointSprite{};
  engine::Color SelectColor{1.f, 1.f, 1.f, 1.f};
  engine::Color DefaultColor{0.88235295f, 0.81960785f, 0.6901961f, 1.f};
  // The choice handlers act only while raised.
  bool playSound = false;

  void OpenModuleView() override;
  void CloseThisView() override;
  void CloseModuleViewAnime() override { UIModuleBase::CloseModuleViewAnime(); }

  // Copies the running match's rules into the choices and redraws.
  void InitSelectModeBtnState();
  // Redraws the three rows from the choices.
  void Reflash();

  // Handlers bound in the template.
  void OnClickSelectMode(int selectIndex);
  void OnChangeAiTypeValue(int aiTypeNumber);
  void OnChangeRoundNum(int roundSelectIndex);
  void OnBackBtnClick();
  void OnPlayBtnClick();

  // The restart with the choices on the table (no sound, the dialog closed already).
  void GotoNewGame();
  // The in-round dialogs off at once, without their close animations.
  void CloseOtherModule();
  // The restart into the choices the table holds: mode, level and, when the
  // length index is one of rounds, that length.
  static RestartSequence::Plan NewGamePlan(const GameModule& table, const std::array<int, 6>& rounds);

 private:
  // The table, found on first use and kept; null when there is none.
  GameModule* Table();
  // Stores a changed choice with its click, then redraws; the current value does nothing.
  void Choose(int GameModule::*field, int index);

  engine::WeakRef<GameModule> _gameModule;
};

}  // namespace Korvane::Quelt
