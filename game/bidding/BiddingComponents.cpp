/*
 * Ties the markup of the bidding dialogs to their C++ components. Register files a maker under
 * each dialog's template name, together with the methods that templates may call by name. A maker
 * adds the component to the object, reads the sprite lists at once, and hands the path attributes
 * to the current TemplateContext with small setters that fill the matching fields. A wrong sprite
 * count or an attribute the maker doesn't know is reported while the template is being built, not
 * later at the table.
 */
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
#include "game/bidding/RewardSwapModule.h"
#include "game/bidding/SelectTrumpSuitModule.h"
#include "game/bidding/SwapCardsModule.h"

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
  // The order usable, chosen, unusable matters: PassBidModule asks SetNumberFace for face 0 when a
  // number can be bid and for face 2 when it can't.
  if (m->numSprites.size() != 3) p.fail("numSprites", "needs 3 sprites");
  // The paths are resolved through the context and not through p, so they are marked as used by
  // hand. This stands outside the context test below, so that checkAllUsed accepts them with or
  // without a context.
  for (const char* attr : {"myUIView", "tipsTrans"}) p.use(attr);
  // With no current context the two pointers keep the values the component was constructed with.
  // DecisionDialog::HideView copes with a null myUIView by switching the object off.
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
  // A new path field needs its name both in this list and in a reference call below; with the name
  // missing here, checkAllUsed would take the attribute for an unknown one.
  for (const char* attr : {"myUIView", "bgMask", "guideSelectBtn"}) p.use(attr);
  if (auto* ctx = engine::TemplateContext::current()) {
    ctx->reference<engine::View>(o, node, "myUIView", [m](engine::View* v) { m->myUIView = v; });
    ctx->reference<engine::Image>(o, node, "bgMask", [m](engine::Image* i) { m->bgMask = i; });
    ctx->reference<engine::Object>(o, node, "guideSelectBtn", [m](engine::Object* b) { m->guideSelectBtn = b; });
  }
  p.checkAllUsed();
  return m;
}

// <SwapCardsModule myUIView="..." SwapCards="..." BtnSprites="waiting ready"/>
engine::Component* MakeSwapCardsModule(engine::Object* o, const pugi::xml_node& node) {
  engine::Props p(node);
  auto* m = o->addComponent<SwapCardsModule>();
  m->BtnSprites = p.sprites("BtnSprites");
  // Two faces, waiting first and ready second, as the markup sample above gives them.
  if (m->BtnSprites.size() != 2) p.fail("BtnSprites", "needs 2 sprites");
  for (const char* attr : {"myUIView", "SwapCards"}) p.use(attr);
  if (auto* ctx = engine::TemplateContext::current()) {
    ctx->reference<engine::View>(o, node, "myUIView", [m](engine::View* v) { m->myUIView = v; });
    ctx->reference<engine::RectTransform>(o, node, "SwapCards", [m](engine::RectTransform* r) { m->SwapCards = r; });
  }
  p.checkAllUsed();
  return m;
}

// <RewardSwapModule myUIView="..." SwapToLeftBtn="..." SwapToRightBtn="..." btnSprites="none chosen"/>
engine::Component* MakeRewardSwapModule(engine::Object* o, const pugi::xml_node& node) {
  engine::Props p(node);
  auto* m = o->addComponent<RewardSwapModule>();
  m->btnSprites = p.sprites("btnSprites");
  // RefreshButtons takes index 0 while no card is chosen and index 1 once one is, so the order in
  // the markup decides what the player sees.
  if (m->btnSprites.size() != 2) p.fail("btnSprites", "needs 2 sprites");
  for (const char* attr : {"myUIView", "SwapToLeftBtn", "SwapToRightBtn"}) p.use(attr);
  if (auto* ctx = engine::TemplateContext::current()) {
    ctx->reference<engine::View>(o, node, "myUIView", [m](engine::View* v) { m->myUIView = v; });
    // The left button belongs to player 1 and the right one to player 2;
    // RewardSwapModule::SwapButton relies on this pairing.
    ctx->reference<engine::RectTransform>(o, node, "SwapToLeftBtn", [m](engine::RectTransform* r) { m->SwapToLeftBtn = r; });
    ctx->reference<engine::RectTransform>(o, node, "SwapToRightBtn",
                                          [m](engine::RectTransform* r) { m->SwapToRightBtn = r; });
  }
  p.checkAllUsed();
  return m;
}

}  // namespace

void BiddingComponents::Register() {
  // One name stands for the whole set, because all of them are added in this one call. If that
  // dialog's name changes below, it must change here too, or a second call would register
  // everything again.
  if (ComponentRegistry::has("SelectTrumpSuitModule")) return;
  // The four bid dialogs can share one maker because it touches only what they have in common:
  // numSprites, bidSprites, myUIView and tipsTrans.
  ComponentRegistry::add<BidModule_Normal>("BidModule_Normal", &MakeBidModule<BidModule_Normal>);
  ComponentRegistry::add<BidModule_Part>("BidModule_Part", &MakeBidModule<BidModule_Part>);
  ComponentRegistry::add<BidModule_Gommeli>("BidModule_Gommeli", &MakeBidModule<BidModule_Gommeli>);
  ComponentRegistry::add<BidModule_Spades>("BidModule_Spades", &MakeBidModule<BidModule_Spades>);
  // OpenFinished is added for this one bid dialog. In PassBidModule the method does nothing unless
  // the dialog's range is guided.
  ComponentRegistry::addMethod("BidModule_Normal", "OpenFinished", &BidModule_Normal::OpenFinished);
  ComponentRegistry::add<SelectTrumpSuitModule>("SelectTrumpSuitModule", &MakeSelectTrumpSuitModule);
  ComponentRegistry::addMethod("SelectTrumpSuitModule", "OpenFinish", &SelectTrumpSuitModule::OpenFinish);
  ComponentRegistry::addMethod("SelectTrumpSuitModule", "OnClickTrumpSuit", &SelectTrumpSuitModule::OnClickTrumpSuit);
  ComponentRegistry::add<SwapCardsModule>("SwapCardsModule", &MakeSwapCardsModule);
  ComponentRegistry::addMethod("SwapCardsModule", "OpenFinished", &SwapCardsModule::OpenFinished);
  ComponentRegistry::addMethod("SwapCardsModule", "OnClickSwapCards", &SwapCardsModule::OnClickSwapCards);
  ComponentRegistry::addMethod("SwapCardsModule", "BtnAnimFinished", &SwapCardsModule::BtnAnimFinished);
  ComponentRegistry::addMethod("SwapCardsModule", "CloseFinished", &SwapCardsModule::CloseFinished);
  ComponentRegistry::add<RewardSwapModule>("RewardSwapModule", &MakeRewardSwapModule);
  // The argument is the opponent's player id, 1 or 2; SwapToCard turns down 0, the human himself.
  ComponentRegistry::addMethod("RewardSwapModule", "SwapToCard", &RewardSwapModule::SwapToCard);
}

}  // namespace Korvane::Quelt
