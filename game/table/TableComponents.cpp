/*
 * Connects the table's components to the template system. Each Make function adds its component to
 * the object, names the attributes it understands, hands object paths to the current
 * TemplateContext to be resolved into fields, and ends with checkAllUsed on the attributes.
 * Register then enters these factories under their element names, together with the methods that
 * templates may bind by name. GameModule, PointModule and CardView register themselves, and
 * CardView also supplies the factory for card views.
 */
#include "game/table/TableComponents.h"

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/TemplateContext.h"
#include "engine/ui/TemplateProps.h"
#include "engine/ui/Text.h"
#include "engine/view/View.h"
#include "game/core/GameLinks.h"
#include "game/core/PlayerCardSuit.h"
#include "game/table/BagPenaltyText.h"
#include "game/table/CardView.h"
#include "game/table/EmotionAnimation.h"
#include "game/table/EmotionAnime.h"
#include "game/table/FlyText.h"
#include "game/table/GameModule.h"
#include "game/table/GetExpSmall.h"
#include "game/table/MedalItem.h"
#include "game/table/NilFinesText.h"
#include "game/table/PointModule.h"
#include "game/table/RoundCompleteAnim.h"
#include "game/table/SpadesBrokenAnima.h"
#include "game/table/WinAnimation.h"

namespace Korvane::Quelt {

namespace {

// <PlayerCardSuit spade="..." heart="..." diamond="..." club="..."/>: the four
// icons by path, in CardSuit order.
engine::Component* MakePlayerCardSuit(engine::Object* o, const pugi::xml_node& node) {
  engine::Props p(node);
  auto* panel = o->addComponent<PlayerCardSuit>();
  // The position in this array is the slot written in cardSuitObj, so the order must stay that of
  // CardSuit: "diamond", for example, fills slot 2.
  const char* icons[4] = {"spade", "heart", "diamond", "club"};
  for (int s = 0; s < 4; ++s) {
    p.use(icons[s]);
    // s is captured by value, so each callback keeps its own slot number after the loop has moved
    // on. Without a current context nothing is requested and the slots keep their initial values.
    if (auto* ctx = engine::TemplateContext::current())
      ctx->reference<engine::Object>(o, node, icons[s], [panel, s](engine::Object* icon) { panel->cardSuitObj[s] = icon; });
  }
  p.checkAllUsed();
  return panel;
}

// The component T of the object at the path in attribute `attr`, into `field`.
template <class T>
void Ref(engine::Object* o, const pugi::xml_node& node, const engine::Props& p, const char* attr, T*& field) {
  // Named outside the context test, so the attribute counts as known even when there is no context
  // to resolve it.
  p.use(attr);
  // The callback writes through a reference to the field itself. Pass a member of the component,
  // as the callers here do; a local variable could be gone by the time the path is resolved.
  if (auto* ctx = engine::TemplateContext::current())
    ctx->reference<T>(o, node, attr, [&field](T* t) { field = t; });
}

// <FlyText flyRect="..." stepText="..."/>
engine::Component* MakeFlyText(engine::Object* o, const pugi::xml_node& node) {
  engine::Props p(node);
  auto* c = o->addComponent<FlyText>();
  // The field's type selects T, so the same call asks for whichever component type the member
  // points to.
  Ref(o, node, p, "flyRect", c->flyRect);
  Ref(o, node, p, "stepText", c->stepText);
  p.checkAllUsed();
  return c;
}

// <BagPenaltyText|NilFinesText myRect="..." nilText="..." myCanvasGroup="..."/>
template <class T>
engine::Component* MakeNilText(engine::Object* o, const pugi::xml_node& node) {
  // One body serves both penalty texts: T only has to offer myRect, nilText and myCanvasGroup, and
  // Ref deduces each pointer type from the member.
  engine::Props p(node);
  auto* c = o->addComponent<T>();
  Ref(o, node, p, "myRect", c->myRect);
  Ref(o, node, p, "nilText", c->nilText);
  Ref(o, node, p, "myCanvasGroup", c->myCanvasGroup);
  p.checkAllUsed();
  return c;
}

// <RoundCompleteAnim myRect="..." finisheImage="..."/>
engine::Component* MakeRoundCompleteAnim(engine::Object* o, const pugi::xml_node& node) {
  engine::Props p(node);
  auto* c = o->addComponent<RoundCompleteAnim>();
  // Both references are mandatory in practice: RoundCompleteAnim::onFirstFrame throws a
  // LookupError if either is still null.
  Ref(o, node, p, "myRect", c->myRect);
  Ref(o, node, p, "finisheImage", c->finisheImage);
  p.checkAllUsed();
  return c;
}

// <SpadesBrokenAnima myRect="..." viewList="path path ..." brokenImage="..." spadeImage="..."
//                    leftImage="..." rightImage="..."/>
engine::Component* MakeSpadesBrokenAnima(engine::Object* o, const pugi::xml_node& node) {
  engine::Props p(node);
  auto* c = o->addComponent<SpadesBrokenAnima>();
  // These five single references are the ones SpadesBrokenAnima::onFirstFrame insists on. viewList
  // is not checked there; an empty list just means that no view is shown.
  Ref(o, node, p, "myRect", c->myRect);
  Ref(o, node, p, "brokenImage", c->brokenImage);
  Ref(o, node, p, "spadeImage", c->spadeImage);
  Ref(o, node, p, "leftImage", c->leftImage);
  Ref(o, node, p, "rightImage", c->rightImage);
  // A list of paths does not fit Ref, which handles a single pointer, so the attribute is named
  // and resolved by hand through references().
  p.use("viewList");
  if (auto* ctx = engine::TemplateContext::current())
    ctx->references<engine::View>(o, node, "viewList", [c](std::vector<engine::View*> views) { c->viewList = views; });
  p.checkAllUsed();
  return c;
}

// <WinAnimation centerImage="..." centerSprites="Table/Name Table/Name ..."/>
engine::Component* MakeWinAnimation(engine::Object* o, const pugi::xml_node& node) {
  engine::Props p(node);
  auto* c = o->addComponent<WinAnimation>();
  Ref(o, node, p, "centerImage", c->centerImage);
  // Sprites are named as table and entry, not as object paths, so they are read straight from the
  // properties and need no template context.
  c->centerSprites = p.sprites("centerSprites");
  p.checkAllUsed();
  return c;
}

// <EmotionAnimation myRect="." emotionRect="..." bubbleImage="." emotionImage="..."
//                   bubleSprite="Table/Name Table/Name Table/Name Table/Name"/>
engine::Component* MakeEmotionAnimation(engine::Object* o, const pugi::xml_node& node) {
  engine::Props p(node);
  auto* c = o->addComponent<EmotionAnimation>();
  Ref(o, node, p, "myRect", c->myRect);
  Ref(o, node, p, "emotionRect", c->emotionRect);
  Ref(o, node, p, "bubbleImage", c->bubbleImage);
  Ref(o, node, p, "emotionImage", c->emotionImage);
  // Read before checkAllUsed, like the other attributes, so that bubleSprite has been consumed
  // when the check runs.
  c->bubleSprite = p.sprites("bubleSprite");
  p.checkAllUsed();
  return c;
}

// <EmotionAnime eyeLeft="..." eyeRight="..." handLeft="..." handRight="..." browLeft="..."
//               browRight="..." tearLeft="..." tearRight="..."/>: the parts' rects by path.
engine::Component* MakeEmotionAnime(engine::Object* o, const pugi::xml_node& node) {
  engine::Props p(node);
  auto* c = o->addComponent<EmotionAnime>();
  // Attribute and member share one spelling for all eight parts. Renaming an attribute here also
  // means changing the templates that use it.
  Ref(o, node, p, "eyeLeft", c->eyeLeft);
  Ref(o, node, p, "eyeRight", c->eyeRight);
  Ref(o, node, p, "handLeft", c->handLeft);
  Ref(o, node, p, "handRight", c->handRight);
  Ref(o, node, p, "browLeft", c->browLeft);
  Ref(o, node, p, "browRight", c->browRight);
  Ref(o, node, p, "tearLeft", c->tearLeft);
  Ref(o, node, p, "tearRight", c->tearRight);
  p.checkAllUsed();
  return c;
}

// <GetExpSmall textInfo="..." lightArray="path path ..."/>
engine::Component* MakeGetExpSmall(engine::Object* o, const pugi::xml_node& node) {
  engine::Props p(node);
  auto* c = o->addComponent<GetExpSmall>();
  Ref(o, node, p, "textInfo", c->textInfo);
  p.use("lightArray");
  // The lambda captures the component pointer and replaces the whole vector in one assignment, so
  // lightArray is never seen half filled by this code.
  if (auto* ctx = engine::TemplateContext::current())
    ctx->references<engine::Object>(o, node, "lightArray", [c](std::vector<engine::Object*> lights) { c->lightArray = lights; });
  p.checkAllUsed();
  return c;
}

// <MedalItem myRect="." myCanvasGroup="." medalText="..." panelPos="..." medalImage="..."
//            medalSprites="Table/Gold Table/Silver"/>
engine::Component* MakeMedalItem(engine::Object* o, const pugi::xml_node& node) {
  engine::Props p(node);
  auto* c = o->addComponent<MedalItem>();
  Ref(o, node, p, "myRect", c->myRect);
  Ref(o, node, p, "myCanvasGroup", c->myCanvasGroup);
  Ref(o, node, p, "medalText", c->medalText);
  Ref(o, node, p, "panelPos", c->panelPos);
  Ref(o, node, p, "medalImage", c->medalImage);
  // The order of the names in the attribute is the order of the vector; the template form above
  // lists gold first, then silver.
  c->medalSprites = p.sprites("medalSprites");
  p.checkAllUsed();
  return c;
}

}  // namespace

// Has to run before a template that uses these elements is built, since the factories are found
// through the registry.
void TableComponents::Register() {
  using engine::ComponentRegistry;
  GameModule::RegisterType();
  PointModule::RegisterType();
  CardView::RegisterType();
  ComponentRegistry::add<PlayerCardSuit>("PlayerCardSuit", &MakePlayerCardSuit);
  ComponentRegistry::add<FlyText>("FlyText", &MakeFlyText);
  // Two element names share the MakeNilText template, each instantiated with its own component
  // class.
  ComponentRegistry::add<BagPenaltyText>("BagPenaltyText", &MakeNilText<BagPenaltyText>);
  ComponentRegistry::add<NilFinesText>("NilFinesText", &MakeNilText<NilFinesText>);
  ComponentRegistry::add<RoundCompleteAnim>("RoundCompleteAnim", &MakeRoundCompleteAnim);
  ComponentRegistry::add<SpadesBrokenAnima>("SpadesBrokenAnima", &MakeSpadesBrokenAnima);
  // The strings are what templates write to bind a view's show or hide to a method. They are
  // matched at run time, so renaming the C++ method does not update them, and the compiler cannot
  // warn about a stale name.
  ComponentRegistry::addMethod("SpadesBrokenAnima", "ChangeImage", &SpadesBrokenAnima::ChangeImage);
  ComponentRegistry::addMethod("SpadesBrokenAnima", "FadeAnime", &SpadesBrokenAnima::FadeAnime);
  ComponentRegistry::addMethod("SpadesBrokenAnima", "OnFadeFinish", &SpadesBrokenAnima::OnFadeFinish);
  ComponentRegistry::add<WinAnimation>("WinAnimation", &MakeWinAnimation);
  // Registered by name as well, so a template can call it without C++ code that connects the two.
  ComponentRegistry::addMethod("WinAnimation", "SetCenterImage", &WinAnimation::SetCenterImage);
  ComponentRegistry::add<EmotionAnimation>("EmotionAnimation", &MakeEmotionAnimation);
  ComponentRegistry::add<EmotionAnime>("EmotionAnime", &MakeEmotionAnime);
  ComponentRegistry::add<GetExpSmall>("GetExpSmall", &MakeGetExpSmall);
  ComponentRegistry::add<MedalItem>("MedalItem", &MakeMedalItem);
  ComponentRegistry::addMethod("MedalItem", "OnMedalClick", &MedalItem::OnMedalClick);
  // Handed over as a function pointer, which lets the game core create card views without
  // including the table's CardView.
  GameLinks::SetCardViewFactory(&CardView::Create);
}

}  // namespace Korvane::Quelt
