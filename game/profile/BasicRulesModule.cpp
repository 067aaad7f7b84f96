/*
 * Lays the rules page out afresh at each opening: it keeps room for the banner, returns the text
 * to its starting position, fills it in from the language service and fits the content's height to
 * it. The back button and the back key share one close, which plays the opening sound again and
 * animates the view out.
 */
#include "game/profile/BasicRulesModule.h"

#include "engine/core/Object.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/LanguageService.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIWidget.h"
#include "game/table/TableLinks.h"

namespace Korvane::Quelt {

void BasicRulesModule::OpenModuleView() {
  UIModuleBase::OpenModuleView();
  // Above the banner; the background still reaches the screen's bottom.
  const float banner = TableLinks::adClient().UIBannerAdHeight();
  // The two offsets cancel out: with a banner of 100 the root's bottom edge moves up by 120, and
  // the background inside it reaches down by the same 120.
  SetRootOffsetMin({0.f, banner + 20.f});
  if (auto* mask = FindWidget("MaskBg#")->rectTransform()) mask->setOffsetMin({0.f, -20.f - banner});
  if (SoundManager::instance) SoundManager::instance->PlaySound(SoundType::OpenView);
  KorvaneFrame::UI::UIWidget* content = FindWidget("RulesContent#");
  if (auto* rect = content->rectTransform()) rect->setLocalPosition({0.f, 0.f, 0.f});
  if (auto* text = content->text()) {
    // The text has to be set before preferredHeight is read below, or the content would get the
    // height of the previous text.
    text->setText(LanguageService::Instance()->GetBasicRulesStr());
    // The scroll view's content is as tall as the text.
    if (auto* rect = content->rectTransform())
      rect->setSizeDelta({rect->sizeDelta().x, text->preferredHeight()});
  }
}

void BasicRulesModule::CloseThisView() {
  if (SoundManager::instance) SoundManager::instance->PlaySound(SoundType::OpenView);
  CloseModuleViewAnime();
}

void BasicRulesModule::OnBackBtnClick() { CloseThisView(); }

void BasicRulesModule::RegisterType() {
  UIModuleBase::RegisterType<BasicRulesModule>("BasicRulesModule");
  engine::ComponentRegistry::addMethod("BasicRulesModule", "OnBackBtnClick", &BasicRulesModule::OnBackBtnClick);
}

}  // namespace Korvane::Quelt
