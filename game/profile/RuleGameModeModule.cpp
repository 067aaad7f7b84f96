/*
 * Lets the player pick a mode, a computer level and a match length, keeping the picks as indexes
 * on the table. Opening copies the running rules into those indexes; a click goes through Choose,
 * which stores one index and has Reflash redraw the rows from the table. Play closes the dialog
 * and either loads the confirmation or runs RestartSequence with a plan built from the indexes. No
 * method here writes to GameConstThisGame, so leaving by Back changes no rule of the running
 * match.
 */
#include "game/profile/RuleGameModeModule.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIWidget.h"
#include "framework/ui/UIViewController.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameData.h"
#include "game/table/GameModule.h"

namespace Korvane::Quelt {

using KorvaneFrame::UI::UIManager;

namespace {

// The match length a new player starts with.
constexpr int kDefaultRoundNum = 5;

// One row: the chosen entry's picture and label stand out, the others are plain.
template <size_t N>
void DrawRow(const std::array<engine::Image*, N>& pictures, const std::array<engine::Text*, N>& labels, int chosen,
             const std::array<RuleGameModeModule::SpritePtr, 2>& sprites, engine::Color selected, engine::Color plain) {
  for (int i = 0; i < static_cast<int>(N); ++i) {
    // An index outside the row matches no entry and leaves the whole row plain.
    const bool on = i == chosen;
    if (pictures[i]) pictures[i]->setSprite(sprites[on ? 1 : 0]);
    if (labels[i]) labels[i]->setColor(on ? selected : plain);
  }
}

}  // namespace

GameModule* RuleGameModeModule::Table() { return GameModule::Find(_gameModule); }

void RuleGameModeModule::OpenModuleView() {
  UIModuleBase::OpenModuleView();
  // Lowered while the rows are filled, so that a choice handler raised by the filling is turned
  // away in Choose instead of clicking and redrawing.
  playSound = false;
  if (SoundManager::instance) SoundManager::instance->PlaySound(SoundType::OpenView);
  InitSelectModeBtnState();
  // The rows have fixed places here, so AiSelectPanel needs no layout pass after opening.
  playSound = true;
}

void RuleGameModeModule::InitSelectModeBtnState() {
  FindWidget("BackBtn#")->object()->setActive(true);
  FindWidget("PlayBtn#")->object()->setActive(true);
  GameModule* table = Table();
  if (!table) return;
  table->changeNumber = static_cast<int>(GameConstThisGame::gameMode);
  // A length that is none of the six (a settings file written elsewhere) shows,
  // and plays, as 5 rounds.
  auto at = std::find(roundsArr.begin(), roundsArr.end(), GameConstThisGame::roundNum);
  if (at == roundsArr.end()) at = std::find(roundsArr.begin(), roundsArr.end(), kDefaultRoundNum);
  // The distance from the start is the index: a match of 7 rounds gives 3, while one of 4 rounds
  // falls back to 5 and gives 2. The default must stay in roundsArr, or the index would be 6 and
  // no length would be marked.
  table->roundSelectIndex = static_cast<int>(at - roundsArr.begin());
  table->aiTypeNumber = static_cast<int>(GameConstThisGame::aiTpye);
  Reflash();
}

void RuleGameModeModule::Reflash() {
  GameModule* table = Table();
  if (!table) return;
  engine::Object* frame = FindWidget("SelectBox#")->object();
  for (int i = 0; i < static_cast<int>(modeSelectWidgtArr.size()); ++i) {
    engine::Image* button = modeSelectWidgtArr[i];
    const bool on = i == table->changeNumber;
    if (button) button->setSprite(btnSprite[on ? 1 : 0]);
    if (modeTextArr[i]) modeTextArr[i]->setColor(on ? SelectColor : DefaultColor);
    if (on && button) {
      // One frame serves all the mode buttons: it moves under the chosen one, and zeroing its
      // local position drops any offset it had under the button before.
      frame->setParent(button->object());
      if (auto* rect = engine::RectTransform::of(frame)) rect->setLocalPosition({0.f, 0.f, 0.f});
    }
  }
  DrawRow(LevelPointArr, LevelTextArr, table->aiTypeNumber, pointSprite, SelectColor, DefaultColor);
  DrawRow(RoundPointArr, RoundTextArr, table->roundSelectIndex, pointSprite, SelectColor, DefaultColor);
}

// The member pointer lets one body serve the three rows. Choosing the current value returns before
// the sound and the redraw. The index is stored as given; only NewGamePlan checks a range, and
// only that of the length.
void RuleGameModeModule::Choose(int GameModule::*field, int index) {
  GameModule* table = Table();
  if (!playSound || !table || table->*field == index) return;
  if (SoundManager::instance) SoundManager::instance->PlaySoundWithoutDuplicate(SoundType::SwitchBtn);
  table->*field = index;
  Reflash();
}

void RuleGameModeModule::OnClickSelectMode(int selectIndex) { Choose(&GameModule::changeNumber, selectIndex); }
void RuleGameModeModule::OnChangeAiTypeValue(int aiTypeNumber) { Choose(&GameModule::aiTypeNumber, aiTypeNumber); }
void RuleGameModeModule::OnChangeRoundNum(int roundSelectIndex) { Choose(&GameModule::roundSelectIndex, roundSelectIndex); }

void RuleGameModeModule::OnBackBtnClick() {
  if (SoundManager::instance) SoundManager::instance->PlaySound(SoundType::OpenView);
  CloseThisView();
}

void RuleGameModeModule::OnPlayBtnClick() {
  // During the round-end animation the click is dropped without a sound and the dialog stays open.
  if (UIViewController::Instance()->roundEndAnimePlaying) return;
  if (SoundManager::instance) SoundManager::instance->PlaySound(SoundType::OpenView);
  // Not CloseThisView: the table stays dimmed and covered for what follows.
  CloseModuleViewAnime();
  if (GameData::ShouldShowNewGameMode())
    UIManager::GetInstance()->LoadModule("NewGameModule", KorvaneFrame::UI::CanvasType::UICanvas);
  else
    GotoNewGame();
}

void RuleGameModeModule::GotoNewGame() {
  if (GameModule* table = Table()) RestartSequence::Run(NewGamePlan(*table, roundsArr));
}

void RuleGameModeModule::CloseOtherModule() { RestartSequence::CloseOtherModule(); }

RestartSequence::Plan RuleGameModeModule::NewGamePlan(const GameModule& table, const std::array<int, 6>& rounds) {
  RestartSequence::Plan plan;
  plan.newGame = true;
  plan.lowerLookingOther = true;
  plan.gameMode = table.changeNumber;
  plan.aiType = table.aiTypeNumber;
  // Length index 4 gives 9 rounds. An index outside the array leaves roundNum at the plan's own
  // default instead of reading past the end.
  if (table.roundSelectIndex >= 0 && table.roundSelectIndex < static_cast<int>(rounds.size()))
    plan.roundNum = rounds[table.roundSelectIndex];
  return plan;
}

void RuleGameModeModule::CloseThisView() {
  // Uncovering happens here and not in CloseModuleViewAnime, which lets Play close the dialog
  // without giving the table back.
  if (GameModule* table = Table()) table->SetCovered(false);
  CloseModuleViewAnime();
}

}  // namespace Korvane::Quelt
