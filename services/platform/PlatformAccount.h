#pragma once
// The account values of the platform services: ad-network and mediation unit
// ids and tags, the developer domain and test devices of the ad library, the
// analytics key and attribution tokens, the app's package identifier, the
// support address, the store prefix and the privacy page. They live in the resource
// "Configurations/PlatformAccount" (placeholders in the source tree), never in
// code, and whatever is logged of them is shortened first.
#include <map>
#include <string>
#include <vector>

namespace engine {
class Resources;
}

namespace Korvane::Quelt {

struct PlatformAccount {
  struct AdUnits {
    std::string banner, interstitial, rewarded;
  };

  std::string developerDomain;
  std::string mediationTag, networkTag;
  AdUnits networkUnits, mediationUnits;
  std::vector<std::string> testDevices;

  std::string analyticsApiKey;
  std::string attributionAppToken;
  std::map<int, std::string> attributionWinCount;  // milestone to event token

  std::string appPackage;  // the app's package identifier
  std::string supportEmail;
  std::string storePagePrefix;
  std::string privacyPage;

  static constexpr const char* kResource = "Configurations/PlatformAccount";

  // Missing or mistyped members stay empty; the warnings name them.
  static PlatformAccount FromJson(const std::string& text, std::vector<std::string>* warnings = nullptr);
  // Reads the resource, logging what is missing.
  static PlatformAccount Load(const engine::Resources& resources);
  // What a log may show of an account value: its first four characters.
  static std::string Shorten(const std::string& value);
};

}  // namespace Korvane::Quelt
