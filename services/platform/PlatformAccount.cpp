/*
 * Turns the account resource into a PlatformAccount, gathering a warning for each string it cannot
 * take instead of failing. Lookups go through Member, which answers a missing step with a JSON
 * null, so nested reads need no checks in between. FromJson works on plain text and hands the
 * warnings back; Load adds the resource and the log around it.
 */
#include "services/platform/PlatformAccount.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Korvane::Quelt {
namespace {

using Json = nlohmann::ordered_json;

// The result refers either into the given object or to the shared null, so it stays valid only as
// long as the document. A member of a null is null again: without "ads", its nine strings are each
// reported missing and nothing throws.
const Json& Member(const Json& object, const char* name) {
  static const Json none;
  if (!object.is_object()) return none;
  auto it = object.find(name);
  return it == object.end() ? none : *it;
}

void Read(const Json& object, const char* name, const std::string& path, std::string& out,
          std::vector<std::string>& warnings) {
  const Json& v = Member(object, name);
  // An empty string counts as missing, and the warning names the member but never its value.
  if (v.is_string() && !v.get<std::string>().empty()) out = v.get<std::string>();
  else warnings.push_back("platform account: " + path + name + " is missing");
}

void ReadUnits(const Json& object, const char* name, PlatformAccount::AdUnits& out, std::vector<std::string>& w) {
  const Json& units = Member(object, name);
  const std::string path = std::string("ads.") + name + ".";
  Read(units, "banner", path, out.banner, w);
  Read(units, "interstitial", path, out.interstitial, w);
  Read(units, "rewarded", path, out.rewarded, w);
}

}  // namespace

PlatformAccount PlatformAccount::FromJson(const std::string& text, std::vector<std::string>* warnings) {
  std::vector<std::string> local;
  auto& w = warnings ? *warnings : local;
  PlatformAccount a;
  // With exceptions off, broken text gives a discarded value, which is not an object either, so it
  // takes the same way out as a valid array or number.
  const Json doc = Json::parse(text, nullptr, false);
  if (!doc.is_object()) {
    w.push_back("platform account: not a JSON object");
    return a;
  }
  const Json& ads = Member(doc, "ads");
  Read(ads, "developerDomain", "ads.", a.developerDomain, w);
  Read(ads, "mediationTag", "ads.", a.mediationTag, w);
  Read(ads, "networkTag", "ads.", a.networkTag, w);
  ReadUnits(ads, "networkUnits", a.networkUnits, w);
  ReadUnits(ads, "mediationUnits", a.mediationUnits, w);
  // The list is optional: a null has no elements, so the loop does not run and no warning is made.
  // Elements that are not strings are passed over.
  for (const Json& d : Member(ads, "testDevices"))
    if (d.is_string()) a.testDevices.push_back(d.get<std::string>());

  const Json& analytics = Member(doc, "analytics");
  Read(analytics, "apiKey", "analytics.", a.analyticsApiKey, w);
  Read(analytics, "attributionAppToken", "analytics.", a.attributionAppToken, w);
  const Json& wins = Member(analytics, "attributionWinCount");
  if (wins.is_object())
    for (auto it = wins.begin(); it != wins.end(); ++it)
      if (it.value().is_string()) {
        // The keys are milestones written as text: "10" is stored under 10, while "ten" makes stoi
        // throw before the map is touched. One bad key costs only its own entry.
        try {
          a.attributionWinCount[std::stoi(it.key())] = it.value().get<std::string>();
        } catch (const std::exception&) {
          w.push_back("platform account: analytics.attributionWinCount." + it.key() + " is not a count");
        }
      }

  Read(Member(doc, "app"), "package", "app.", a.appPackage, w);
  Read(Member(doc, "support"), "email", "support.", a.supportEmail, w);
  Read(Member(doc, "store"), "pagePrefix", "store.", a.storePagePrefix, w);
  Read(Member(doc, "privacy"), "page", "privacy.", a.privacyPage, w);
  return a;
}

PlatformAccount PlatformAccount::Load(const engine::Resources& resources) {
  auto text = resources.loadText(kResource);
  // Without the resource the caller still gets an account, with every value empty.
  if (!text) {
    engine::Log::warning(std::string("the resource ") + kResource + " is missing; the platform services have no account");
    return {};
  }
  std::vector<std::string> warnings;
  PlatformAccount a = FromJson(*text, &warnings);
  for (const auto& w : warnings) engine::Log::warning(w);
  return a;
}

// A value of four bytes or fewer is hidden completely, since a prefix would give all of it away:
// "abcd" becomes "…" and "abcde" becomes "abcd…".
std::string PlatformAccount::Shorten(const std::string& value) {
  constexpr size_t kShown = 4;
  if (value.size() <= kShown) return "…";
  return value.substr(0, kShown) + "…";
}

}  // namespace Korvane::Quelt
