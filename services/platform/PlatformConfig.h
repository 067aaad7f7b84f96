#pragma once
// The knobs of the platform stand-ins, from the optional file
// <data>/platform/platform.json; every member is optional and a missing file
// gives the defaults: Local ads and consent, every kind of ad filled after a
// short load, no pending configuration update, panels that wait for the player,
// a region where consent is not required, an app analytics service whose
// dependencies are there, and a phone with an external files directory and a
// mail composer that opens no store page. A member of the wrong type or out of
// range keeps its default with a warning.
//
//   {"manual": false,
//    "ads": {"service": "local", "dpi": 160, "reloadAfterShow": true,
//            "fill": {"banner": true, "interstitial": true, "rewarded": true},
//            "loadDelay": {"banner": 1, "interstitial": 2, "rewarded": 2},
//            "configUpdate": {"pending": false, "delay": 1}, "mediationDelay": 0.5,
//            "panel": {"answer": "manual", "seconds": 5}},
//    "consent": {"service": "local", "region": "not-required", "answer": "manual",
//                "updateError": null, "formError": null},
//    "analytics": {"dependencies": "available"},
//    "phone": {"externalFiles": true, "mailComposer": true, "openStore": false}}
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "services/platform/IAppAnalytics.h"

namespace Korvane::Quelt {

struct PlatformConfig {
  enum class Service { Local, Null };
  // How the interstitial and rewarded-video panels are answered: by the player, or by
  // themselves once their countdown has run (Close, which pays a video) or at once (Skip).
  enum class PanelAnswer { Manual, Close, Skip };
  enum class ConsentRegion { NotRequired, Required };
  enum class ConsentAnswer { Manual, Consent, Decline };

  struct Kinds {
    bool banner = true;
    bool interstitial = true;
    bool rewarded = true;
  };
  struct Delays {
    float banner = 1.f;
    float interstitial = 2.f;
    float rewarded = 2.f;
  };

  // Nothing happens by itself: loads, the configuration update, the mediation report and
  // every answer wait until a test delivers them.
  bool manual = false;

  Service ads = Service::Local;
  // The screen density the banner's height is worked out from (dots per inch).
  float dpi = 160.f;
  Kinds fill;
  Delays loadDelay;  // seconds of the engine's unscaled time
  bool configUpdatePending = false;
  float configUpdateDelay = 1.f;  // negative: the update never arrives
  float mediationDelay = 0.5f;    // negative: the mediation network never reports
  // The library loads the next interstitial or video after one has been shown.
  bool reloadAfterShow = true;
  PanelAnswer panelAnswer = PanelAnswer::Manual;
  float panelSeconds = 5.f;

  Service consent = Service::Local;
  ConsentRegion consentRegion = ConsentRegion::NotRequired;
  ConsentAnswer consentAnswer = ConsentAnswer::Manual;
  // An error the consent update or form answers with ("" is an error without a message).
  std::optional<std::string> consentUpdateError;
  std::optional<std::string> consentFormError;

  // What the app analytics service's dependency check finds.
  IAppAnalytics::DependencyStatus analyticsDependencies = IAppAnalytics::DependencyStatus::Available;

  // The phone: an external files directory (<data>/platform/external), an app that
  // takes the support e-mail (the composer writing <data>/platform/outbox), and
  // whether a store page really opens in the browser.
  bool externalFiles = true;
  bool mailComposer = true;
  bool openStore = false;

  // Density-independent pixels to screen pixels at the configured density.
  float DpToPixels(float dp) const { return dpi / 160.f * dp; }

  // Reads the text; the warnings say what was not taken.
  static PlatformConfig FromJson(const std::string& text, std::vector<std::string>* warnings = nullptr);
  // Reads the file when it exists, logging each warning.
  static PlatformConfig Load(const std::filesystem::path& file);
};

}  // namespace Korvane::Quelt
