#pragma once
// Preference keys of the start-up and language state.
class PlayPrefConstant {
 public:
  // Integer 1, written at every start: present once the app has been started before.
  static constexpr const char* IsNewPlayer = "IsNewPlayer_Quelt";
  // Short date strings of the first and of the latest start, in the running culture.
  static constexpr const char* FirstLoginTime = "FirstLoginTime_Quelt";
  static constexpr const char* LastLoginTime = "LastLoginTime_Quelt";
  // The language id, 0 English or 1 Turkish.
  static constexpr const char* CurrentLanguage = "Language_Quelt";
};
