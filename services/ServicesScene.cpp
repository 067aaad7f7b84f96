/*
 * Sets up the services in the order they depend on each other: the platform, then the analytics
 * service and the game's links, then the components that use them.
 */
#include "services/ServicesScene.h"

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/core/GameLinks.h"
#include "game/table/TableLinks.h"
#include "game/profile/SettingModule.h"
#include "services/ADClient.h"
#include "services/AdConsentController.h"
#include "services/AdjustLogManger.h"
#include "services/FireBaseLogManger.h"
#include "services/FlurryHelper.h"
#include "services/FlurryManager.h"
#include "services/RateDialog.h"
#include "services/RateStrategy.h"
#include "services/platform/PlatformOverlay.h"
#include "services/tavirel/AdHandler.h"

namespace Korvane::Quelt {

void ServicesScene::Build(engine::Engine& e, PlatformSetup setup) {
  // Must come first, since everything below takes its services or account values from the
  // platform.
  Platform* platform = Platform::Create(e, std::move(setup));
  // The settings dialog's privacy button opens the account's privacy page.
  SettingModule::SetPrivacyPageProvider([page = platform->account().privacyPage] { return page; });

  // Creates an object that survives scene loads; it is marked before its component is added.
  auto kept = [&e](const char* name) {
    engine::Object* o = e.createObject(name);
    e.dontDestroyOnLoad(o);
    return o;
  };
  // Analytics first: the loading screen and the ad events send as soon as they can.
  FlurryManager::SetService(platform->eventLogger());
  // The cast to the interface tells Set which link is being filled.
  GameLinks::Set(static_cast<IFlurryManager*>(&FlurryManager::Link()));
  GameLinks::Set(static_cast<IAdjustLogManger*>(&AdjustLogManger::Link()));
  TableLinks::Set(static_cast<IRateStrategy*>(&RateStrategy::Link()));
  RateDialog::RegisterType();
  // Its creation step looks up the platform and starts the event logger, so the platform must
  // exist by now.
  kept("FlurryHelper")->addComponent<FlurryHelper>();
  kept("FireBaseLogManger")->addComponent<FireBaseLogManger>();
  kept("AdHandler")->addComponent<Tavirel::AdHandler>();
  kept("ADClient")->addComponent<ADClient>();
  auto* consent = kept("AdConsentController")->addComponent<AdConsentController>();
  PlatformOverlay* overlay = platform->overlay();
  // The consent step gets weak references, so it does not keep the overlay's popup and text alive.
  consent->_errorPopup = overlay->ErrorPopup()->weak();
  engine::Text* text = overlay->ErrorText();
  consent->_errorText = text->weakAs(text);
}

}  // namespace Korvane::Quelt
