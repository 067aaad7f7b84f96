/*
 * Fills one text widget with a localized sentence that has suit symbols put into it. Both
 * SetGuideText overloads turn their suits into strings and meet in SetText, which looks up the
 * format and sets the result. The window has to be opened once before a text can be set.
 */
#include "game/guide/LongTipPlayGuideModule.h"

#include "engine/ui/Text.h"
#include "framework/localization/LanguageService.h"
#include "framework/ui/UIWidget.h"
#include "game/guide/GuideWindow.h"
#include "game/guide/TipsManager.h"

namespace Korvane::Quelt {

void LongTipPlayGuideModule::Register() { RegisterType<LongTipPlayGuideModule>("LongTipPlayGuideModule"); }

void LongTipPlayGuideModule::OpenModuleView() {
  UIModuleBase::OpenModuleView();
  if (hasInit) return;
  hasInit = true;
  // Looked up on the first opening and kept; until then the pointer is null and SetText returns
  // without effect.
  guideContentText = FindWidget("ContentText#")->text();
}

std::string LongTipPlayGuideModule::GetSuitStr(CardSuit cardSuit) { return TipsManager::GetSuitStr(cardSuit); }

void LongTipPlayGuideModule::SetText(const std::string& tipsKey, std::initializer_list<std::string> symbols) {
  if (!guideContentText) return;
  const std::string format = LanguageService::Instance()->GetStringByKey(tipsKey, "Not Found");
  guideContentText->setText(TipsManager::Format(format, symbols));
}

void LongTipPlayGuideModule::SetGuideText(const std::string& tipsKey, CardSuit cardSuit) {
  SetText(tipsKey, {GetSuitStr(cardSuit)});
}

void LongTipPlayGuideModule::SetGuideText(const std::string& tipsKey, CardSuit cardSuit0, CardSuit cardSuit1) {
  SetText(tipsKey, {GetSuitStr(cardSuit0), GetSuitStr(cardSuit1)});
}

void LongTipPlayGuideModule::CloseThisView() { GuideWindow::Hide(this); }

}  // namespace Korvane::Quelt
