#include "game/bidding/BiddingComponents.h"

#include "engine/core/Object.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateContext.h"
#include "engine/ui/TemplateProps.h"
#include "engine/view/View.h"
#include "game/bidding/BidModule_Gommeli.h"
#include "game/bidding/BidModule_Normal.h"
#include "game/bidding/BidModule_Part.h"
#include "game/bidding/BidModule_Spades.h"
#include "game/bidding/SelectTrumpSuitModule.h"

namespace Korvane::Quelt {

using engine::ComponentRegistry;

namespace {

// <BidModule_X myUIView="..." tipsTrans="..." numSprites="usable chosen unusable" bidSprites="usable unusable"/>
template <class T>
engine::Component* MakeBidModule(engine::Object* o, const pugi::xml_node& node) {
  engine::Props p(node);
  auto* m = o->addComponent<T>();
  m->numSprites = p.sprites("numSprites");
  m->bidSprites = p.sprites("bidSprites");
  if (m->numSprites.size() != 3) p.fail("numSprites", "needs 3 sprites");
  for (const char* attr : {"myUIView", "tipsTrans"}) p.use(attr);
  if (auto* ctx = engine::TemplateContext::current()) {
    ctx->reference<engine::View>(o, node, "myUIView", [m](engine::View* v) { m->myUIView = v; });
    ctx->reference<engine::RectTransform>(o, node, "tipsTrans", [m](engine::RectTransform* r) { m->tipsTrans = r; });
  }
  p.checkAllUsed();
  return m;
}

// <SelectTrumpSuitModule myUIView="..." bgMask="..." guideSelectBtn="..."/>
engine::Component* MakeSelectTrumpSuitModule(engine::Object* o, const pugi::xml_node& node) {
  engine::Props p(node);
  auto* m = o->addComponent<SelectTrumpSuitModule>();
  for (const char* attr : {"myUIView", "bgMask", "guideSelectBtn"}) p.use(attr);
  if (auto* ctx = engine::TemplateContext::current()) {
    ctx->reference<engine::View>(o, node, "myUIView", [m](engine::View* v) { m->myUIView = v; });
    ctx->reference<engine::Image>(o, node, "bgMask", [m](engine::Image* i) { m->bgMask = i; });
    ctx->reference<engine::Object>(o, node, "guideSelectBtn", [m](engine::Object* b) { m->guideSelectBtn = b; });
  }
  p.checkAllUsed();
  return m;
}

}  // namespace

void BiddingComponents::Register() {
  if (ComponentRegistry::has("SelectTrumpSuitModule")) return;
  ComponentRegistry::add<BidModule_Normal>("BidModule_Normal", &MakeBidModule<BidModule_Normal>);
  ComponentRegistry::add<BidModule_Part>("BidModule_Part", &MakeBidModule<BidModule_Part>);
  ComponentRegistry::add<BidModule_Gommeli>("BidModule_Gommeli", &MakeBidModule<BidModule_Gommeli>);
  ComponentRegistry::add<BidModule_Spades>("BidModule_Spades", &MakeBidModule<BidModule_Spades>);
  ComponentRegistry::addMethod("BidModule_Normal", "OpenFinished", &BidModule_Normal::OpenFinished);
  ComponentRegistry::add<SelectTrumpSuitModule>("SelectTrumpSuitModule", &MakeSelectTrumpSuitModule);
  ComponentRegistry::addMethod("SelectTrumpSuitModule", "OpenFinish", &SelectTrumpSuitModule::OpenFinish);
  ComponentRegistry::addMethod("SelectTrumpSuitModule", "OnClickTrumpSuit", &SelectTrumpSuitModule::OnClickTrumpSuit);
}

}  // namespace Korvane::Quelt
