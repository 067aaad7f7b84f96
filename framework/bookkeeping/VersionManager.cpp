/*
 * Turns the app's version string into a number and records it for the first and the current start.
 * Each setter writes a static field and, for values from 0 up, the preference store; each getter
 * tries the field, then the store, then the app's own number. The preference keys can be replaced,
 * which has to happen before the first read or write that should use the new names.
 */
#include "framework/bookkeeping/VersionManager.h"

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/core/StaticResets.h"

#ifndef QUELT_APP_VERSION
#define QUELT_APP_VERSION "0.0.0"
#endif

namespace Korvane::Quelt {
namespace {
struct Keys {
  std::string first = "firstLoginVersion_Key_0";
  std::string current = "curVersionLogin_Key_0";
};
Keys& keys() {
  static Keys k;
  return k;
}
}  // namespace

int VersionManager::_firstLoginVersion = -1;
int VersionManager::_curVersion = -1;

static engine::StaticReset gResetVersions([] {
  VersionManager::FirstLoginVersion(-1);
  VersionManager::CurrentLoginVersion(-1);
});

std::string VersionManager::AppVersion() { return QUELT_APP_VERSION; }

int VersionManager::VersionNumber(std::string_view version) {
  int parts[2] = {0, 0};
  // "1.5.3" fills the parts with 1 and 5 and never reaches the 3, giving 10500; "2" has no dot, so
  // the loop stops with the second part still 0, giving 20000.
  for (int& part : parts) {
    size_t dot = version.find('.');
    std::string_view text = version.substr(0, dot);
    // Text that does not start with a digit or a minus sign leaves the part at 0, and reading
    // stops at the first character that is no digit.
    std::from_chars(text.data(), text.data() + text.size(), part);
    if (dot == std::string_view::npos) break;
    version.remove_prefix(dot + 1);
  }
  return parts[0] * 10000 + parts[1] * 100;
}

void VersionManager::SetPreferenceKeys(std::string firstLoginKey, std::string currentLoginKey) {
  keys().first = std::move(firstLoginKey);
  keys().current = std::move(currentLoginKey);
}

void VersionManager::SetFirstLoginVersion() {
  int v = AppVersionNumber();
  FirstLoginVersion(v);
  CurrentLoginVersion(v);
}

void VersionManager::SetCurrentVersion() {
  CurrentLoginVersion(AppVersionNumber());
  // Asks the store, not the field, so a first version that is already recorded is never
  // overwritten.
  if (!engine::Engine::current().prefs().hasKey(keys().first)) FirstLoginVersion(kUnrecordedFirstVersion);
}

// Writing -1 only forgets the field (the test reset); it never reaches the store.
void VersionManager::FirstLoginVersion(int value) {
  _firstLoginVersion = value;
  if (value >= 0) engine::Engine::current().prefs().setInt(keys().first, value);
}

void VersionManager::CurrentLoginVersion(int value) {
  _curVersion = value;
  if (value >= 0) engine::Engine::current().prefs().setInt(keys().current, value);
}

int VersionManager::FirstLoginVersion() {
  if (_firstLoginVersion >= 0) return _firstLoginVersion;
  auto& prefs = engine::Engine::current().prefs();
  return prefs.hasKey(keys().first) ? prefs.getInt(keys().first) : AppVersionNumber();
}

int VersionManager::CurrentLoginVersion() {
  if (_curVersion >= 0) return _curVersion;
  auto& prefs = engine::Engine::current().prefs();
  return prefs.hasKey(keys().current) ? prefs.getInt(keys().current) : AppVersionNumber();
}

}  // namespace Korvane::Quelt
