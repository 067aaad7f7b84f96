/*
 * Runs the consent exchange as a chain of callbacks: GatherConsent asks for an update, then for
 * the form if ads still may not be requested. Each answer passes through OnMainThread, which posts
 * it to the engine's queue and drops it when the controller is gone by then. Chain wraps the
 * caller's completion so that the error popup follows it. Meanwhile onUpdate looks for the
 * settings dialog every frame until its button is adopted.
 */
#include "services/AdConsentController.h"

#include <iostream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/LookupError.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIModuleBase.h"
#include "framework/ui/UIWidget.h"
#include "services/platform/Platform.h"

namespace Korvane::Quelt {

using Status = IConsentService::ConsentStatus;

void AdConsentController::onCreate() {
  // A service set beforehand is kept. With neither, the pointer stays null: CanRequestAds answers
  // false and the requests return without calling their completion.
  if (!service)
    if (Platform* p = Platform::Instance()) service = p->consent();
}

void AdConsentController::onFirstFrame() {
  if (auto* b = _privacyButton.get()) b->setInteractable(false);
  if (auto* popup = _errorPopup.get()) popup->setActive(false);
  GatherConsent([](const std::optional<std::string>& message) { std::cout << "Msg:" << message.value_or("") << "\n"; });
}

bool AdConsentController::CanRequestAds() const {
  if (!service) return false;
  const Status s = service->consentStatus();
  return s == Status::Obtained || s == Status::NotRequired;
}

AdConsentController::Completion AdConsentController::Chain(Completion onComplete) {
  engine::WeakRef<AdConsentController> self = weakAs(this);
  return [self, onComplete = std::move(onComplete)](const std::optional<std::string>& message) {
    // The controller is looked up only after onComplete has run, so a completion that destroys it
    // merely skips the popup.
    if (onComplete) onComplete(message);
    if (auto* c = self.get()) c->UpdateErrorPopup(message);
  };
}

IConsentService::Completion AdConsentController::OnMainThread(
    std::function<void(const std::optional<std::string>&)> handle) {
  // Fetched here because the returned callback may run on another thread, where it only copies the
  // message and posts. The weak reference is tested inside the posted task, and that test is what
  // allows the handlers to capture this bare.
  engine::PostQueue* queue = &engine().posts();
  engine::WeakRef<AdConsentController> self = weakAs(this);
  return [queue, self, handle = std::move(handle)](const std::optional<IConsentService::FormError>& error) {
    std::optional<std::string> message;
    if (error) message = error->Message;
    queue->post([self, handle, message] {
      if (self.get()) handle(message);
    });
  };
}

void AdConsentController::GatherConsent(Completion onComplete) {
  engine::Log::info("Gathering consent.");
  if (!service) return;
  IConsentService::RequestParameters parameters;
  parameters.tagForUnderAgeOfConsent = false;
  parameters.debugGeography = false;
  Completion complete = Chain(std::move(onComplete));
  service->RequestConsentInfoUpdate(parameters, OnMainThread([this, complete](const std::optional<std::string>& error) {
    UpdatePrivacyButton();
    // A failed update ends the exchange with its error and no form is tried. Each path through
    // this handler leads to a single call of complete.
    if (error) {
      complete(error);
      return;
    }
    // Consent already obtained, or not required, needs no form.
    if (CanRequestAds()) {
      complete(std::nullopt);
      return;
    }
    service->LoadAndShowConsentFormIfRequired(OnMainThread([this, complete](const std::optional<std::string>& formError) {
      UpdatePrivacyButton();
      complete(formError);
    }));
  }));
}

void AdConsentController::ShowPrivacyOptionsForm(Completion onComplete) {
  engine::Log::info("Showing privacy options form.");
  if (!service) return;
  Completion complete = Chain(std::move(onComplete));
  service->ShowPrivacyOptionsForm(OnMainThread([this, complete](const std::optional<std::string>& error) {
    UpdatePrivacyButton();
    complete(error);
  }));
}

void AdConsentController::ResetConsentInformation() {
  if (service) service->Reset();
  // The requirement is read again after the reset, so the button follows the cleared state.
  UpdatePrivacyButton();
}

void AdConsentController::UpdatePrivacyButton() {
  auto* b = _privacyButton.get();
  if (!b || !service) return;
  b->setInteractable(service->privacyOptionsRequirementStatus() ==
                     IConsentService::PrivacyOptionsRequirementStatus::Required);
}

void AdConsentController::UpdateErrorPopup(const std::optional<std::string>& message) {
  // An empty message counts as no error. An answer without one leaves a popup that is already open
  // as it is.
  if (!message || message->empty()) return;
  if (auto* t = _errorText.get()) t->setText(*message);
  if (auto* popup = _errorPopup.get()) popup->setActive(true);
}

// The settings dialog exists from the first time it is loaded; its button is taken once.
void AdConsentController::onUpdate() {
  if (!adopted_) AdoptPrivacyButton();
}

void AdConsentController::AdoptPrivacyButton() {
  KorvaneFrame::UI::UIModuleBase* settings = nullptr;
  try {
    settings = KorvaneFrame::UI::UIManager::GetInstance()->FindModule("SettingModule");
  } catch (const engine::LookupError&) {
    adopted_ = true;  // no canvases: no dialogs, ever
    return;
  }
  // Not loaded yet: adopted_ stays false and the next frame looks again.
  if (!settings) return;
  // Set before the button is looked up, so a dialog without one is not searched every frame.
  adopted_ = true;
  auto it = settings->allChildDic.find(kPrivacyButtonWidget);
  if (it == settings->allChildDic.end() || !it->second->button()) return;
  engine::Button* button = it->second->button();
  _privacyButton = button->weakAs(button);
  // The button belongs to the dialog and may outlive this controller, hence the weak reference in
  // the listener.
  engine::WeakRef<AdConsentController> self = weakAs(this);
  button->onClick().addListener([self] {
    if (auto* c = self.get()) c->ShowPrivacyOptionsForm(nullptr);
  });
  // The consent answer may have arrived before there was a button to switch, so its state is
  // brought up to date now.
  UpdatePrivacyButton();
}

}  // namespace Korvane::Quelt
