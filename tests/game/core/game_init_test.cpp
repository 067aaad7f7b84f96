// The table's share of the resets before a deal.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Engine.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameInit.h"
#include "game/core/GameLinks.h"

using namespace Korvane::Quelt;

namespace {
// Runs SetPointPanelState once per mode against a table that makes each widget on its first
// lookup, so the map ends up listing every name the reset asked for. Each mode gets a new engine
// and table, and the link is cleared at the end of the pass, before the table it points to goes
// out of scope.
struct PanelTable : IGameModule {
  engine::Engine* engine;
  std::map<std::string, engine::Object*> widgets;
  explicit PanelTable(engine::Engine& e) : engine(&e) {}
  engine::Object* FindWidgetObject(const std::string& name) override {
    auto& w = widgets[name];
    if (!w) w = engine->createObject(name);
    return w;
  }
};
}  // namespace

TEST(GameInit, PointPanelsFollowTheRunningMode) {
  struct Case {
    GameMode mode;
    const char* shown;
  };
  for (Case c : {Case{GameMode::Normal, "Solo"}, Case{GameMode::Spades, "Solo"}, Case{GameMode::Part, "Multi"},
                 Case{GameMode::Gommeli, "Three"}, Case{GameMode::Fixed, "Three"}}) {
    engine::Engine e;
    PanelTable table(e);
    GameLinks::Set(static_cast<IGameModule*>(&table));
    GameConstThisGame::gameMode = c.mode;
    GameInit::GetInstance()->SetPointPanelState();
    EXPECT_EQ(table.widgets.size(), 14u);
    // rfind with position 0 is a prefix test: in Part, names starting with "Multi" must be active
    // and the others inactive.
    for (auto& [name, obj] : table.widgets)
      EXPECT_EQ(obj->activeSelf(), name.rfind(c.shown, 0) == 0) << name << " in mode " << static_cast<int>(c.mode);
    GameLinks::Set(static_cast<IGameModule*>(nullptr));
  }
}
