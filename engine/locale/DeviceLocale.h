#pragma once
// The language and culture of the device the game runs on. On Linux they come
// from the locale environment (LC_ALL, then LC_MESSAGES, then LANG, as POSIX
// orders them); the command line can set the language instead (--lang en|tr).
#include <string>
#include <string_view>

namespace engine {

class Culture;

enum class SystemLanguage { Unknown = 0, English = 1, Turkish = 2, Other = 3 };

class DeviceLocale {
 public:
  // The two-letter language code ("en", "tr"), lower case; "" when the locale
  // names none (unset, "C" or "POSIX").
  static std::string languageCode();
  static SystemLanguage systemLanguage();
  // "English", "Turkish", "Unknown", or the code itself for other languages.
  static std::string systemLanguageName();
  // Turkish devices format as tr-TR, English ones as en-US, all others invariant.
  static const Culture& culture();

  // Replaces what the environment says; an empty code goes back to it.
  static void setLanguageOverride(std::string code);

  // The language code of a locale name such as "tr_TR.UTF-8" or "en_US@euro".
  static std::string codeOfLocale(std::string_view locale);
  // The code the environment gives, from the three variables in POSIX order.
  static std::string codeFromEnvironment(const char* lcAll, const char* lcMessages, const char* lang);
};

}  // namespace engine
