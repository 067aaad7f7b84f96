/*
 * Makes the dialogs' components known to the template system under string names, together with the
 * methods a template may bind. Four types have a maker here that turns the attributes of an XML
 * node into fields; the others are registered through the module base or by their own class. A
 * maker adds the component to the object, reads plain values at once, marks the attributes that
 * name other objects as used, asks the template context to resolve those, and finally checks that
 * no attribute is left over. Register has to run before a template that names one of these types
 * is built.
 */
#include "game/profile/ProfileComponents.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/TemplateContext.h"
#include "engine/ui/TemplateProps.h"
#include "engine/ui/Text.h"
#include "engine/view/View.h"
#include "game/profile/BasicRulesModule.h"
#include "game/profile/ChangeThemModule.h"
#include "game/profile/HeadIconItem.h"
#include "game/profile/HeadModule.h"
#include "game/profile/NewGameModule.h"
#include "game/profile/QuitGameModule.h"
#include "game/profile/RuleAttentionModule.h"
#include "game/profile/RuleGameModeModule.h"
#include "game/profile/SettingModule.h"
#include "game/profile/StatisticModule.h"

namespace Korvane::Quelt {

using engine::ComponentRegistry;

namespace {

// Sprites by "Table/Name", separated by spaces; exactly `count` of them unless count is 0.
std::vector<std::shared_ptr<engine::Sprite>> SpriteList(const engine::Props& p, const char* attr, size_t count) {
  std::vector<std::shared_ptr<engine::Sprite>> out = p.sprites(attr);
  // A count of 0 switches the length test off, for lists whose size the template is free to
  // choose.
  if (count && out.size() != count) p.fail(attr, "needs " + std::to_string(count) + " sprites");
  return out;
}

template <size_t N>
std::array<std::shared_ptr<engine::Sprite>, N> SpriteArray(const engine::Props& p, const char* attr) {
  std::array<std::shared_ptr<engine::Sprite>, N> out;
  // N goes along as the required count, so a list of another length ends in p.fail. The copy below
  // takes its length from the list and has no test of its own, so it depends on that check.
  const auto list = SpriteList(p, attr, N);
  std::copy(list.begin(), list.end(), out.begin());
  return out;
}

// <SettingModule myUIView="." speedSlider="..." soundSlider="..." showSuitSlider="..." languageSlider="..."
//                bgMaskImage="..." themeLogoSprites="Table/Logo0 Table/Logo1 Table/Logo2" defaultColor="#00000070"/>
engine::Component* MakeSettingModule(engine::Object* o, const pugi::xml_node& node) {
  engine::Props p(node);
  auto* m = o->addComponent<SettingModule>();
  // The logos may be any number, unlike the sprite pairs of the other makers, so whoever picks one
  // by index has to go by the list's size.
  m->themeLogoSprites = SpriteList(p, "themeLogoSprites", 0);
  // The member's own initial value is handed in as the fallback, so the default colour is kept in
  // one place, the class.
  m->defaultColor = p.color("defaultColor", m->defaultColor);
  const char* refs[] = {"myUIView", "speedSlider", "soundSlider", "showSuitSlider", "languageSlider", "bgMaskImage"};
  // These attributes are read by the context and not through p, so they have to be marked here or
  // checkAllUsed would count them as unknown. A new reference needs both an entry in this list and
  // a call below.
  for (const char* attr : refs) p.use(attr);
  // Without a current template context there is nothing to resolve paths against, so no references
  // are requested and the component keeps its initial pointers.
  if (auto* ctx = engine::TemplateContext::current()) {
    // The pointer is set from a callback and not by the call's result, so nothing in this maker
    // may count on it being filled. The type argument says which component is wanted on the object
    // that the path names.
    ctx->reference<engine::View>(o, node, "myUIView", [m](engine::View* v) { m->myUIView = v; });
    ctx->reference<engine::Slider>(o, node, "speedSlider", [m](engine::Slider* s) { m->speedSlider = s; });
    ctx->reference<engine::Slider>(o, node, "soundSlider", [m](engine::Slider* s) { m->soundSlider = s; });
    ctx->reference<engine::Slider>(o, node, "showSuitSlider", [m](engine::Slider* s) { m->showSuitSlider = s; });
    ctx->reference<engine::Slider>(o, node, "languageSlider", [m](engine::Slider* s) { m->languageSlider = s; });
    ctx->reference<engine::Image>(o, node, "bgMaskImage", [m](engine::Image* i) { m->bgMaskImage = i; });
  }
  // Has to stay last, since it judges by what has been read or marked up to this point. That is
  // how a misspelt attribute comes to light.
  p.checkAllUsed();
  return m;
}

// <RuleGameModeModule myUIView="." AiSelectPanel="..." modeTextArr="5 paths" modeSelectWidgtArr="5 paths"
//                     LevelPointArr="3 paths" LevelTextArr="3 paths" RoundPointArr="6 paths" RoundTextArr="6 paths"
//                     btnSprite="plain chosen" pointSprite="plain chosen" SelectColor="..." DefaultColor="..."/>
engine::Component* MakeRuleGameModeModule(engine::Object* o, const pugi::xml_node& node) {
  engine::Props p(node);
  auto* m = o->addComponent<RuleGameModeModule>();
  // The order inside the pair matters: the plain sprite is entry 0 and the chosen one entry 1. The
  // same holds for pointSprite.
  m->btnSprite = SpriteArray<2>(p, "btnSprite");
  m->pointSprite = SpriteArray<2>(p, "pointSprite");
  m->SelectColor = p.color("SelectColor", m->SelectColor);
  m->DefaultColor = p.color("DefaultColor", m->DefaultColor);
  const char* refs[] = {"myUIView",      "AiSelectPanel", "modeTextArr", "modeSelectWidgtArr",
                        "LevelPointArr", "LevelTextArr",  "RoundPointArr", "RoundTextArr"};
  for (const char* attr : refs) p.use(attr);
  if (auto* ctx = engine::TemplateContext::current()) {
    ctx->reference<engine::View>(o, node, "myUIView", [m](engine::View* v) { m->myUIView = v; });
    ctx->reference<engine::RectTransform>(o, node, "AiSelectPanel", [m](engine::RectTransform* r) { m->AiSelectPanel = r; });
    // Arrays are filled in place through the member's address, with no callback. The attribute
    // lists the paths in the order of the entries, so reordering the paths in the template changes
    // which object an index means.
    ctx->referenceArray(o, node, "modeTextArr", &m->modeTextArr);
    ctx->referenceArray(o, node, "modeSelectWidgtArr", &m->modeSelectWidgtArr);
    ctx->referenceArray(o, node, "LevelPointArr", &m->LevelPointArr);
    ctx->referenceArray(o, node, "LevelTextArr", &m->LevelTextArr);
    ctx->referenceArray(o, node, "RoundPointArr", &m->RoundPointArr);
    ctx->referenceArray(o, node, "RoundTextArr", &m->RoundTextArr);
  }
  p.checkAllUsed();
  return m;
}

// <HeadModule headView="..." headItemList="16 paths" tipsTrans="..."/>: the picker has no view of its
// own (its close switches it off); headView is the panel's.
engine::Component* MakeHeadModule(engine::Object* o, const pugi::xml_node& node) {
  engine::Props p(node);
  auto* m = o->addComponent<HeadModule>();
  for (const char* attr : {"headView", "headItemList", "tipsTrans"}) p.use(attr);
  if (auto* ctx = engine::TemplateContext::current()) {
    ctx->reference<engine::View>(o, node, "headView", [m](engine::View* v) { m->headView = v; });
    ctx->reference<engine::RectTransform>(o, node, "tipsTrans", [m](engine::RectTransform* r) { m->tipsTrans = r; });
    // Sixteen paths for the sixteen entries of headItemList. Their order has to follow the avatar
    // numbers, because cell k stands for avatar k; the place on the screen comes from the sibling
    // order instead.
    ctx->referenceArray(o, node, "headItemList", &m->headItemList);
  }
  p.checkAllUsed();
  return m;
}

// <HeadIconItem itemIndex="3" adBtnObj="AdBtn" headMask="HeadMask" ringProgressImage="Ring"
//               headMaskImage="HeadMask" ringSprite="plain in-use"/>
engine::Component* MakeHeadIconItem(engine::Object* o, const pugi::xml_node& node) {
  engine::Props p(node);
  auto* c = o->addComponent<HeadIconItem>();
  // A cell without the attribute gets 0, the first avatar's number, so every cell but the first
  // has to state its own.
  c->itemIndex = p.integer("itemIndex", 0);
  c->ringSprite = SpriteArray<2>(p, "ringSprite");
  for (const char* attr : {"adBtnObj", "headMask", "ringProgressImage", "headMaskImage"}) p.use(attr);
  if (auto* ctx = engine::TemplateContext::current()) {
    ctx->reference<engine::Object>(o, node, "adBtnObj", [c](engine::Object* b) { c->adBtnObj = b; });
    // In the tag shown above, headMask and headMaskImage name the same object: this reference
    // takes the object as a whole, the one for headMaskImage its Image component.
    ctx->reference<engine::Object>(o, node, "headMask", [c](engine::Object* b) { c->headMask = b; });
    ctx->reference<engine::Image>(o, node, "ringProgressImage", [c](engine::Image* i) { c->ringProgressImage = i; });
    ctx->reference<engine::Image>(o, node, "headMaskImage", [c](engine::Image* i) { c->headMaskImage = i; });
  }
  p.checkAllUsed();
  return c;
}

}  // namespace

void ProfileComponents::Register() {
  // The string is the tag name a template uses and the maker is what runs for it. Each addMethod
  // below repeats the type's name, so a renamed type has to be changed in all of its lines and in
  // the templates.
  ComponentRegistry::add<SettingModule>("SettingModule", &MakeSettingModule);
  ComponentRegistry::addMethod("SettingModule", "OnDoneBtnClick", &SettingModule::OnDoneBtnClick);
  ComponentRegistry::addMethod("SettingModule", "OnSpeedValueChange", &SettingModule::OnSpeedValueChange);
  ComponentRegistry::addMethod("SettingModule", "OnSoundValueChange", &SettingModule::OnSoundValueChange);
  ComponentRegistry::addMethod("SettingModule", "OnShowSuitChange", &SettingModule::OnShowSuitChange);
  ComponentRegistry::addMethod("SettingModule", "OnLanguageChange", &SettingModule::OnLanguageChange);
  ComponentRegistry::addMethod("SettingModule", "OnTutorialClick", &SettingModule::OnTutorialClick);
  ComponentRegistry::addMethod("SettingModule", "OnRuleClick", &SettingModule::OnRuleClick);
  ComponentRegistry::addMethod("SettingModule", "OnStatisticBtnClick", &SettingModule::OnStatisticBtnClick);
  ComponentRegistry::addMethod("SettingModule", "OnChangeThemeClick", &SettingModule::OnChangeThemeClick);
  ComponentRegistry::addMethod("SettingModule", "OnPrivacyPolicyClick", &SettingModule::OnPrivacyPolicyClick);

  ComponentRegistry::add<HeadModule>("HeadModule", &MakeHeadModule);
  // ClickEmpty is virtual, and a call through a member pointer still picks the override, so a
  // class derived from HeadModule would get its own version without a new line here.
  ComponentRegistry::addMethod("HeadModule", "ClickEmpty", &HeadModule::ClickEmpty);
  ComponentRegistry::addMethod("HeadModule", "CloseHeadPanel", &HeadModule::CloseHeadPanel);
  ComponentRegistry::add<HeadIconItem>("HeadIconItem", &MakeHeadIconItem);
  ComponentRegistry::addMethod("HeadIconItem", "OnHeadIconClick", &HeadIconItem::OnHeadIconClick);
  ComponentRegistry::addMethod("HeadIconItem", "OnADBtnClick", &HeadIconItem::OnADBtnClick);
  ComponentRegistry::addMethod("HeadIconItem", "OnHeadMaskClick", &HeadIconItem::OnHeadMaskClick);

  // Has no attributes of its own to read here, so the module base's general registration takes the
  // place of a maker; only its click method is added by hand.
  KorvaneFrame::UI::UIModuleBase::RegisterType<StatisticModule>("StatisticModule");
  ComponentRegistry::addMethod("StatisticModule", "ClickEmpty", &StatisticModule::ClickEmpty);

  // These classes register themselves. NewGameModule, for one, adds its type and its two button
  // methods in its own RegisterType, so a new button there is bound in that class and not here.
  BasicRulesModule::RegisterType();
  QuitGameModule::RegisterType();
  RuleAttentionModule::RegisterType();
  ChangeThemModule::RegisterType();
  NewGameModule::RegisterType();

  // Uses its own maker and not the module base's registration, because its sprite pairs, colours
  // and arrays of widgets have to be read from the node.
  ComponentRegistry::add<RuleGameModeModule>("RuleGameModeModule", &MakeRuleGameModeModule);
  ComponentRegistry::addMethod("RuleGameModeModule", "OnClickSelectMode", &RuleGameModeModule::OnClickSelectMode);
  ComponentRegistry::addMethod("RuleGameModeModule", "OnChangeAiTypeValue", &RuleGameModeModule::OnChangeAiTypeValue);
  ComponentRegistry::addMethod("RuleGameModeModule", "OnChangeRoundNum", &RuleGameModeModule::OnChangeRoundNum);
  ComponentRegistry::addMethod("RuleGameModeModule", "OnBackBtnClick", &RuleGameModeModule::OnBackBtnClick);
  ComponentRegistry::addMethod("RuleGameModeModule", "OnPlayBtnClick", &RuleGameModeModule::OnPlayBtnClick);
}

}  // namespace Korvane::Quelt
