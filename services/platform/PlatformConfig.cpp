/*
 * Overlays the members found in platform.json on a PlatformConfig that already holds its defaults.
 * A Reader wraps one JSON object together with its dotted path; its methods write to their target
 * only when the value fits, and otherwise add a warning to a list shared by all readers. FromJson
 * walks the document section by section with child readers, and Load supplies the text and logs
 * the warnings. Names that FromJson does not ask for are ignored without a warning.
 */
#include "services/platform/PlatformConfig.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Storage.h"

namespace Korvane::Quelt {
namespace {

using Json = nlohmann::ordered_json;

// Reads the members of one object, noting what cannot be taken.
class Reader {
 public:
  // Holds references only, so the document and the warning list must outlive the reader. The
  // object must be a JSON object, since find relies on it; FromJson checks the root and child
  // checks the rest.
  Reader(const Json& object, std::string path, std::vector<std::string>& warnings)
      : object_(object), path_(std::move(path)), warnings_(warnings) {}

  // An absent section reads as an empty object, so all its members keep their defaults without a
  // warning. A section of the wrong type, null included, gives one warning for itself and none for
  // its members. The path grows with each level: "ads." and "fill" give "ads.fill.".
  Reader child(const char* name) const {
    // Static because the returned reader keeps a reference to it.
    static const Json empty = Json::object();
    const Json* v = find(name);
    if (v && !v->is_object()) warn(name, "an object");
    return Reader(v && v->is_object() ? *v : empty, path_ + name + ".", warnings_);
  }
  void flag(const char* name, bool& out) const {
    if (const Json* v = find(name)) {
      if (v->is_boolean()) out = v->get<bool>();
      else warn(name, "true or false");
    }
  }
  // A number in [min, max].
  void number(const char* name, float& out, float min, float max) const {
    if (const Json* v = find(name)) {
      // The range includes both ends and is checked as a double, before the value is narrowed to
      // float. A dpi of 2500 is outside 0 to 2000, so 160 stays and the warning names both limits.
      if (v->is_number() && v->get<double>() >= min && v->get<double>() <= max) out = v->get<float>();
      else warn(name, "a number from " + Text(min) + " to " + Text(max));
    }
  }
  template <class E>
  void choice(const char* name, E& out, std::initializer_list<std::pair<const char*, E>> options) const {
    const Json* v = find(name);
    if (!v) return;
    // A value that is not a string and a string that matches no option both end at the warning
    // below. The comparison is exact, so "Local" does not match "local".
    if (v->is_string())
      for (auto& [text, value] : options)
        if (v->get<std::string>() == text) {
          out = value;
          return;
        }
    std::string list;
    // Lists the accepted texts for the warning, such as "local" or "null" in quotes.
    for (auto& [text, value] : options) list += std::string(list.empty() ? "" : " or ") + "\"" + text + "\"";
    warn(name, list);
  }
  // null or absent: no error; a string: that error.
  void error(const char* name, std::optional<std::string>& out) const {
    // An explicit null leaves the target as it was, which is no error when the configuration
    // starts from its defaults.
    if (const Json* v = find(name)) {
      if (v->is_string()) out = v->get<std::string>();
      else if (!v->is_null()) warn(name, "a text or null");
    }
  }

 private:
  const Json* find(const char* name) const {
    auto it = object_.find(name);
    return it == object_.end() ? nullptr : &*it;
  }
  void warn(const char* name, const std::string& expected) const {
    warnings_.push_back("platform.json: " + path_ + name + " must be " + expected + "; the default is kept");
  }

  // A stream prints 3600 where std::to_string would print 3600.000000, which keeps the warnings
  // readable.
  static std::string Text(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
  }

  const Json& object_;
  std::string path_;
  std::vector<std::string>& warnings_;
};

}  // namespace

PlatformConfig PlatformConfig::FromJson(const std::string& text, std::vector<std::string>* warnings) {
  std::vector<std::string> local;
  auto& notes = warnings ? *warnings : local;
  PlatformConfig c;
  // Parsing without exceptions turns broken text into a value that is not an object, so the check
  // below covers both cases.
  Json doc = Json::parse(text, nullptr, false);
  if (!doc.is_object()) {
    notes.push_back("platform.json is not a JSON object; the defaults are used");
    return c;
  }
  const Reader root(doc, "", notes);
  root.flag("manual", c.manual);
  // The longest wait, in seconds, that a load, the configuration update or the mediation report
  // may be given.
  constexpr float kLongest = 3600.f;

  const Reader ads = root.child("ads");
  ads.choice("service", c.ads, {{"local", Service::Local}, {"null", Service::Null}});
  ads.number("dpi", c.dpi, 0.f, 2000.f);
  ads.flag("reloadAfterShow", c.reloadAfterShow);
  const Reader fill = ads.child("fill");
  fill.flag("banner", c.fill.banner);
  fill.flag("interstitial", c.fill.interstitial);
  fill.flag("rewarded", c.fill.rewarded);
  const Reader delay = ads.child("loadDelay");
  delay.number("banner", c.loadDelay.banner, 0.f, kLongest);
  delay.number("interstitial", c.loadDelay.interstitial, 0.f, kLongest);
  delay.number("rewarded", c.loadDelay.rewarded, 0.f, kLongest);
  const Reader update = ads.child("configUpdate");
  update.flag("pending", c.configUpdatePending);
  // The lower bound of -1 lets a negative delay through, which stands for "never". A value of -2
  // is out of range and keeps the default of 1.
  update.number("delay", c.configUpdateDelay, -1.f, kLongest);
  ads.number("mediationDelay", c.mediationDelay, -1.f, kLongest);
  const Reader panel = ads.child("panel");
  panel.choice("answer", c.panelAnswer,
               {{"manual", PanelAnswer::Manual}, {"close", PanelAnswer::Close}, {"skip", PanelAnswer::Skip}});
  panel.number("seconds", c.panelSeconds, 0.f, 600.f);

  const Reader consent = root.child("consent");
  consent.choice("service", c.consent, {{"local", Service::Local}, {"null", Service::Null}});
  consent.choice("region", c.consentRegion,
                 {{"not-required", ConsentRegion::NotRequired}, {"required", ConsentRegion::Required}});
  consent.choice("answer", c.consentAnswer,
                 {{"manual", ConsentAnswer::Manual}, {"consent", ConsentAnswer::Consent},
                  {"decline", ConsentAnswer::Decline}});
  consent.error("updateError", c.consentUpdateError);
  consent.error("formError", c.consentFormError);

  using Status = IAppAnalytics::DependencyStatus;
  // The reader is a temporary, but what it refers to lives in doc and notes, so the chained call
  // is enough for a single member.
  root.child("analytics")
      .choice("dependencies", c.analyticsDependencies,
              {{"available", Status::Available}, {"missing", Status::Missing}, {"disabled", Status::Disabled},
               {"update-required", Status::UpdateRequired}});
  const Reader phone = root.child("phone");
  phone.flag("externalFiles", c.externalFiles);
  phone.flag("mailComposer", c.mailComposer);
  phone.flag("openStore", c.openStore);
  return c;
}

PlatformConfig PlatformConfig::Load(const std::filesystem::path& file) {
  // An empty path, as given without a data directory, and a missing file are normal cases and log
  // nothing. A file that exists but cannot be read is worth a warning.
  if (file.empty() || !engine::Storage::exists(file)) return {};
  auto text = engine::Storage::readFile(file);
  if (!text) {
    engine::Log::warning("platform.json cannot be read; the defaults are used");
    return {};
  }
  std::vector<std::string> warnings;
  PlatformConfig c = FromJson(*text, &warnings);
  for (const auto& w : warnings) engine::Log::warning(w);
  return c;
}

}  // namespace Korvane::Quelt
