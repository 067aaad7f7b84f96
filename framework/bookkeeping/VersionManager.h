#pragma once
// The app version with which the player first started and the one of the
// current start, as numbers (major × 10000 + minor × 100: 1.5.3 gives 10500),
// mirrored in the preference store.
#include <string>
#include <string_view>

namespace Korvane::Quelt {

class VersionManager {
 public:
  // First start: both the first and the current version become the app's.
  static void SetFirstLoginVersion();
  // Every later start: the current version becomes the app's; a player from
  // before versions were recorded gets the first version 15000 (1.50).
  static void SetCurrentVersion();

  // The field when set in this run, else the stored key, else the app's number.
  static int FirstLoginVersion();
  static void FirstLoginVersion(int value);
  static int CurrentLoginVersion();
  static void CurrentLoginVersion(int value);

  static std::string AppVersion();
  static int AppVersionNumber() { return VersionNumber(AppVersion()); }
  // The first two numeric parts of a version string; a missing part counts as 0.
  static int VersionNumber(std::string_view version);

  // The preference keys belong to the game's stored flags; it names them at start-up.
  static void SetPreferenceKeys(std::string firstLoginKey, std::string currentLoginKey);

  static constexpr int kUnrecordedFirstVersion = 15000;

 private:
  static int _firstLoginVersion;
  static int _curVersion;
};

}  // namespace Korvane::Quelt
