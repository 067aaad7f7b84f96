/*
 * Sets the object's scale on its first frame and again on language changes, staying subscribed
 * until it is destroyed.
 */
#include "framework/localization/DictionaryActive.h"

#include "engine/core/Object.h"
#include "framework/localization/LanguageService.h"

void DictionaryActive::onFirstFrame() {
  service_ = LanguageService::Instance();
  Apply();
  subscription_ = service_->ChangeLanguageEvent.add([this] { Apply(); });
}

void DictionaryActive::Apply() {
  float s = service_->CurrentLanguage() == 0 ? 1.f : 0.f;
  object()->transform().localScale = {s, s, s};
}

void DictionaryActive::onDestroy() {
  // Peek avoids creating a service during teardown, and the comparison skips a service that has
  // been replaced.
  if (subscription_ && service_ && LanguageService::Peek() == service_) service_->ChangeLanguageEvent.remove(subscription_);
  subscription_ = 0;
}
