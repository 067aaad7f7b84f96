// Frames of the table's animations headless at 540 x 960, update and software
// drawing together: a frame during the deal (cards flying to the four hands)
// and a frame during a trick's sweep to its winner. Each iteration is one
// frame; the animation starts over, untimed, whenever it has run its course.
// A frame of the dealt table at rest is measured beside them.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/tool/DelayManager.h"
#include "framework/ui/UIManager.h"
#include "game/core/CardList.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/GameDefine.h"
#include "game/core/GameLinks.h"
#include "game/core/PlayerController.h"
#include "game/core/PlayerInfo.h"
#include "game/table/AnimationManager.h"
#include "game/table/CardController.h"
#include "game/table/CardView.h"
#include "game/table/GameModule.h"
#include "game/table/TableComponents.h"
#include "tests/support/HeadlessScene.h"

namespace {

using namespace Korvane::Quelt;

// The table on GameCanvas with a Normal round dealt into the deck.
struct Table : headless::HeadlessScene {
  Table() {
    headless::SceneOptions options;
    options.registerTypes = &TableComponents::Register;
    Open(options, nullptr);
    GameConstThisGame::gameMode = GameMode::Normal;
    KorvaneFrame::UI::UIManager::GetInstance()->LoadModule("GameModule", KorvaneFrame::UI::CanvasType::GameCanvas);
    GameLinks::Set(static_cast<IAnimationManager*>(AnimationManager::GetInstance()));
    PlayerController::GetInstance()->CreatePlayers();
    eng().step();
    auto* table = dynamic_cast<GameModule*>(KorvaneFrame::UI::UIManager::GetInstance()->FindModule("GameModule"));
    table->PlayLastGameInit();
    Redeal();
  }

  // Every card back in the deck, dealt again into the hands (not yet on screen).
  void Redeal() {
    DelayManager::StopAll();
    engine::Tweens::killAll();
    CardList::GameReady();
    CardList::CardSizeInit();
    CardController::GetInstance()->DealHands();
    GameController::defaultSuitOrder = GameDefine::GetDefaultSuitOrder(CardSuit::Spade);
    for (CardInstance* c : CardList::InitialCardList) c->InitCardValue();
    AnimationManager::GetInstance()->AnimationInit();
  }
};

void BM_FrameDuringTheDeal(benchmark::State& state) {
  Table table;
  auto* anim = AnimationManager::GetInstance();
  int frame = 0;
  for (auto _ : state) {
    if (frame % 70 == 0) {  // the deck placed, 0.72 s of steps and the last card's 0.4 s
      state.PauseTiming();
      table.Redeal();
      anim->SortCardAnimation();
      state.ResumeTiming();
    }
    table.eng().step();
    ++frame;
  }
}
BENCHMARK(BM_FrameDuringTheDeal)->Unit(benchmark::kMillisecond);

// For comparison: the same dealt table with nothing moving.
void BM_FrameDealtTableAtRest(benchmark::State& state) {
  Table table;
  AnimationManager::GetInstance()->GetCardsAnimation();
  table.eng().stepFrames(80);
  DelayManager::StopAll();
  for (auto _ : state) table.eng().step();
}
BENCHMARK(BM_FrameDealtTableAtRest)->Unit(benchmark::kMillisecond);

void BM_FrameDuringASweep(benchmark::State& state) {
  Table table;
  auto* anim = AnimationManager::GetInstance();
  auto* gc = GameController::GetInstance();
  // The hands laid out once; each trick takes one card of every hand to its spot.
  anim->GetCardsAnimation();
  table.eng().stepFrames(80);
  DelayManager::StopAll();
  auto& ps = PlayerController::GetInstance()->playerInfos;
  int trick = 0, frame = 0;
  for (auto _ : state) {
    if (frame % 30 == 0) {  // the sweep's 0.48 s
      state.PauseTiming();
      if (trick == 13) {
        table.Redeal();
        anim->GetCardsAnimation();
        table.eng().stepFrames(80);
        DelayManager::StopAll();
        trick = 0;
      }
      gc->cardsInDropPool.clear();
      for (PlayerInfo* p : ps) {
        CardInstance* c = p->cardsInHand[trick];
        auto* spot = dynamic_cast<GameModule*>(KorvaneFrame::UI::UIManager::GetInstance()->FindModule("GameModule"))
                         ->FindWidgetObject("DropPos" + std::to_string(p->playerID) + "#");
        auto* view = dynamic_cast<CardView*>(c->view);
        view->object()->setParent(spot);
        view->myRect->setLocalPosition({0.f, 0.f, 0.f});
        view->myRect->setLocalEulerAngles({0.f, 0.f, 0.f});
        c->ShowReallyCardFace();
        gc->cardsInDropPool.push_back(c);
      }
      gc->SetMaxCardNow();
      anim->getTrickPlayer = gc->maxCardNow->owner;
      anim->GetCardTrickAnimation();
      ++trick;
      state.ResumeTiming();
    }
    table.eng().step();
    ++frame;
  }
}
BENCHMARK(BM_FrameDuringASweep)->Unit(benchmark::kMillisecond);

}  // namespace
