/*
 * Finds the object's label once, on the first frame, then fills it from the language file there
 * and on language changes until destroyed.
 */
#include "framework/localization/LanguageText.h"

#include "engine/core/Object.h"
#include "engine/locale/Culture.h"
#include "framework/localization/LanguageService.h"

namespace {
LanguageText::LabelBinder& binder() {
  static LanguageText::LabelBinder b;
  return b;
}
}  // namespace

void LanguageText::SetLabelBinder(LabelBinder b) { binder() = std::move(b); }

void LanguageText::onFirstFrame() {
  Localization = LanguageService::Instance();
  if (binder()) label = binder()(*object());
  Refresh();
  subscription_ = Localization->ChangeLanguageEvent.add([this] { Refresh(); });
}

void LanguageText::Refresh() {
  if (!label) return;
  // The label's present text is the fallback, so a missing file or key writes it back, still
  // upper-cased if isToUpper is set.
  std::string text = Localization->GetFromFile(File, Key, label->get());
  if (isToUpper) text = engine::Culture::current().toUpper(text);
  label->set(text);
}

void LanguageText::onDestroy() {
  if (subscription_ && Localization && LanguageService::Peek() == Localization)
    Localization->ChangeLanguageEvent.remove(subscription_);
  subscription_ = 0;
}
