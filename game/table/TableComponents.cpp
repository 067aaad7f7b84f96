#include "game/table/TableComponents.h"

#include "engine/core/Object.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/TemplateContext.h"
#include "engine/ui/TemplateProps.h"
#include "game/core/GameLinks.h"
#include "game/core/PlayerCardSuit.h"
#include "game/table/CardView.h"
#include "game/table/GameModule.h"

namespace Korvane::Quelt {

namespace {

// <PlayerCardSuit spade="..." heart="..." diamond="..." club="..."/>: the four
// icons by path, in CardSuit order.
engine::Component* MakePlayerCardSuit(engine::Object* o, const pugi::xml_node& node) {
  engine::Props p(node);
  auto* panel = o->addComponent<PlayerCardSuit>();
  const char* icons[4] = {"spade", "heart", "diamond", "club"};
  for (int s = 0; s < 4; ++s) {
    p.use(icons[s]);
    if (auto* ctx = engine::TemplateContext::current())
      ctx->reference<engine::Object>(o, node, icons[s], [panel, s](engine::Object* icon) { panel->cardSuitObj[s] = icon; });
  }
  p.checkAllUsed();
  return panel;
}

}  // namespace

void TableComponents::Register() {
  GameModule::RegisterType();
  CardView::RegisterType();
  engine::ComponentRegistry::add<PlayerCardSuit>("PlayerCardSuit", &MakePlayerCardSuit);
  GameLinks::SetCardViewFactory(&CardView::Create);
}

}  // namespace Korvane::Quelt
