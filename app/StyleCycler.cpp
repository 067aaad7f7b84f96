/*
 * Runs a timed series of style changes on a live table. The frame loop calls StartWhenTableIsUp
 * until it succeeds; the new component then starts Run on its first frame, and Run calls
 * ChangeOnce between waits.
 */
#include "app/StyleCycler.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/assets/SpriteManger.h"
#include "game/core/CardList.h"
#include "game/core/GameConst.h"
#include "game/table/GameModule.h"

namespace quelt {
namespace {
Korvane::Quelt::GameModule* Table() {
  return engine::Engine::current().findObjectOfType<Korvane::Quelt::GameModule>();
}
}  // namespace

bool StyleCycler::StartWhenTableIsUp(engine::Engine& engine, int changes) {
  if (!Table()) return false;
  auto* o = engine.createObject("StyleCycler");
  // Keeps the cycler alive if another scene loads during the series.
  engine.dontDestroyOnLoad(o);
  o->addComponent<StyleCycler>()->changes_ = changes;
  return true;
}

void StyleCycler::onFirstFrame() { startRoutine(Run(this)); }

engine::Routine StyleCycler::Run(StyleCycler* self) {
  // Unscaled time keeps the pace independent of the game's speed: three changes come at about 2,
  // 2.5 and 3 seconds.
  co_yield engine::Wait::unscaledSeconds(2.f);
  engine::Log::info("cycle-styles: start");
  for (int i = 1; i <= self->changes_; ++i) {
    ChangeOnce();
    engine::Log::info("cycle-styles: change " + std::to_string(i) + " of " + std::to_string(self->changes_));
    co_yield engine::Wait::unscaledSeconds(0.5f);
  }
  engine::Log::info("cycle-styles: done");
}

void StyleCycler::ChangeOnce() {
  using Korvane::Quelt::GameConst;
  // Flips between 0 and 1, so an even number of changes restores face and back; the theme index
  // instead wraps to 0 after the last theme.
  GameConst::cardFaceIndex ^= 1;
  GameConst::cardBackIndex ^= 1;
  GameConst::gameThemeIndex = (GameConst::gameThemeIndex + 1) % Korvane::Quelt::GameModule::kThemeCount;
  Korvane::Quelt::SpriteManger::InitCardFaceTable();
  if (auto* table = Table()) table->SetGameTable();
  for (auto* card : Korvane::Quelt::CardList::InitialCardList) {
    if (!card) continue;
    // Each card is refreshed on the side it already shows, so no hidden card is turned over.
    if (card->isShowingCardFace) card->ShowReallyCardFace();
    else card->BackBackCardFace();
  }
}

}  // namespace quelt
