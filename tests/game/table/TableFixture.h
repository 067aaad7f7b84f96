#pragma once
// The table screen on a fresh engine: the framework's game scene with its five
// canvases (optionally drawn by the headless renderer at a screen size), the
// canvas measured, the sprite tables, the table loaded on GameCanvas and the
// players seated. Helpers deal a round and put it on the table as the deal and
// the bidding leave it, set hands and tricks from card texts ("s14 h10"), start
// the human's turn as the flow does, and find where a finger reaches a card.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/ui/RectTransform.h"
#include "framework/tool/SystemDefine.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIViewController.h"
#include "framework/ui/UIWidget.h"
#include "framework/widgets/CanvasSize.h"
#include "game/core/CardList.h"
#include "game/core/CoreFixture.h"
#include "game/core/GameConst.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/GameDefine.h"
#include "game/core/GameFSM.h"
#include "game/core/GameLinks.h"
#include "game/core/PlayerController.h"
#include "game/table/CardController.h"
#include "game/table/GameModule.h"
#include "game/table/TableComponents.h"
#include "support/HeadlessScene.h"

namespace tabletest {
using namespace Korvane::Quelt;

inline std::filesystem::path artifact(const std::string& name) {
  return std::filesystem::path(QUELT_TEST_ARTIFACTS) / name;
}

class TableTest : public ::testing::Test, protected headless::HeadlessScene {
 protected:
  // Drawn at the screen size when render is set.
  explicit TableTest(bool render = false, int width = 540, int height = 960)
      : render_(render), width_(width), height_(height) {}

  void SetUp() override {
    headless::SceneOptions options;
    options.registerTypes = &TableComponents::Register;
    options.width = width_;
    options.height = height_;
    options.render = render_;
    options.dataDir = dataDir_;
    std::string why;
    ASSERT_TRUE(Open(options, &why)) << why;
    GameConstThisGame::gameMode = GameMode::Normal;
    if (!loadTable_) return;
    ui().LoadModule("GameModule", KorvaneFrame::UI::CanvasType::GameCanvas);
    table = dynamic_cast<GameModule*>(ui().FindModule("GameModule"));
    ASSERT_NE(table, nullptr);
    eng().step();
  }

  void TearDown() override {
    GameFSM::instance = nullptr;
    fsm.reset();
    GameConst::Reset();
    GameConstThisGame::Reset();
    GameController::defaultSuitOrder = GameDefine::spadeTrumpDefaultSuitOrder;
    Close();
  }

  KorvaneFrame::UI::UIManager& ui() { return *KorvaneFrame::UI::UIManager::GetInstance(); }
  KorvaneFrame::UI::UIWidget* W(const std::string& name) { return table->FindWidget(name); }
  std::string TextOf(const std::string& name);
  PlayerInfo* Player(int i) { return PlayerController::GetInstance()->playerInfos[i]; }
  GameController& GC() { return *GameController::GetInstance(); }

  // Seats the mode's players (their hand areas are the table's) and clears their round state.
  void Seat(GameMode mode);
  // What the round start shows of the table for the mode: caption, buttons, logo,
  // colours, totals, badges, the score panels of the mode and the side seats.
  void RoundStartTable();
  // Seats the mode, shows the round start and deals the deck (in its label
  // order, or shuffled by the engine's seed) into hands laid out on the table.
  void DealCards(GameMode mode, bool shuffled = true);
  // Deals the deck (in its label order, or shuffled by the engine's seed), fixes
  // the trump with `declarer`, lays out the hands and the kitty and turns the
  // human's hand face up.
  void DealRound(GameMode mode, CardSuit trump, int declarer, bool shuffled = true);
  // The declarer's partner lays his hand open at his seat (Part mode).
  void OpenPartnerHand();

  // After DealRound: the hands become the cards named, one text per player (the
  // rest of the deck back in the deck object), laid out on their seats.
  void SetHands(const std::vector<std::string>& hands);
  // The trick so far, led by `leader`, on the seats' spots (taken out of any
  // hand that holds them); the player after its last card is to move.
  void SetTrick(int leader, const std::string& cards);
  // What the flow's turn start does for the human (legal suits and cards, the
  // legal layout, the hand area open) or, in Part, for the open partner hand he
  // plays; then the flow stands in "playerTurn".
  void StartHumanTurn();
  void StartPartnerTurn();
  static CardInstance* Card(const std::string& name) { return coretest::Cards(name).front(); }
  // Where a finger reaches the card rather than a card over it.
  engine::Vec2 TouchPoint(CardInstance* card);
  engine::Object* ObjectOf(CardInstance* card);
  void Seconds(float s) { eng().stepFrames(static_cast<int>(s * 60.f + 0.5f)); }
  bool Touchable(const std::string& widget);

  // The settings, mode and avatar dialogs belong to the profile layer, which the
  // table's suite does not link: plain dialogs under their template types, whose
  // Done, Back and close close them and whose other handlers do nothing.
  static void RegisterDialogStandIns();

  // The flow's flags and state name without running the flow.
  std::unique_ptr<GameFSM> fsm;

  GameModule* table = nullptr;
  // A suite that runs the game's model and dialogs without the table screen clears it before SetUp.
  bool loadTable_ = true;
  // The private data directory, when a test sets one before SetUp.
  std::filesystem::path dataDir_;
  bool render_ = false;
  int width_, height_;
};

}  // namespace tabletest
