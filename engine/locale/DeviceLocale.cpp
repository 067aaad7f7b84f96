/*
 * Works out the device language as a short lower-case code, from the command-line override if one
 * is set, else from the environment. The enum value, the display name and the culture all derive
 * from that one code, so they agree with each other. Nothing is cached: each call reads the
 * override or environment again.
 */
#include "engine/locale/DeviceLocale.h"

#include <cstdlib>

#include "engine/locale/Culture.h"

namespace engine {
namespace {
// Set once by the command line before the game starts; not part of any test reset.
std::string gOverride;
}  // namespace

std::string DeviceLocale::codeOfLocale(std::string_view locale) {
  // Cuts at the first separator, or keeps the whole text if there is none: "tr_TR.UTF-8" gives
  // "tr", and "C.UTF-8" gives "c", which then counts as no language.
  size_t end = locale.find_first_of("_.@-");
  std::string code(locale.substr(0, end));
  for (char& c : code)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (code == "c" || code == "posix") return "";
  return code;
}

std::string DeviceLocale::codeFromEnvironment(const char* lcAll, const char* lcMessages, const char* lang) {
  // The first variable that is set and not empty decides, even when it names no language: LC_ALL=C
  // with LANG=tr_TR gives "", not "tr".
  for (const char* v : {lcAll, lcMessages, lang})
    if (v && *v) return codeOfLocale(v);
  return "";
}

std::string DeviceLocale::languageCode() {
  if (!gOverride.empty()) return gOverride;
  return codeFromEnvironment(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

SystemLanguage DeviceLocale::systemLanguage() {
  std::string code = languageCode();
  if (code.empty()) return SystemLanguage::Unknown;
  if (code == "en") return SystemLanguage::English;
  if (code == "tr") return SystemLanguage::Turkish;
  return SystemLanguage::Other;
}

std::string DeviceLocale::systemLanguageName() {
  switch (systemLanguage()) {
    case SystemLanguage::English: return "English";
    case SystemLanguage::Turkish: return "Turkish";
    case SystemLanguage::Unknown: return "Unknown";
    case SystemLanguage::Other: break;
  }
  return languageCode();
}

const Culture& DeviceLocale::culture() {
  switch (systemLanguage()) {
    case SystemLanguage::English: return Culture::enUS();
    case SystemLanguage::Turkish: return Culture::trTR();
    default: break;
  }
  return Culture::invariant();
}

// Takes a full locale name too, since it is reduced like the environment's. "C" reduces to an
// empty code and so also removes the override.
void DeviceLocale::setLanguageOverride(std::string code) { gOverride = codeOfLocale(code); }

}  // namespace engine
