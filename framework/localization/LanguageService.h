#pragma once
// Every text the player reads, by key, in English or Turkish. The service reads
// "LocalizationConfig" (the language folders, in language-id order), picks the
// start language on first use, holds the texts of the current language only and
// raises ChangeLanguageEvent after a switch, so that labels re-read their texts.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/tool/Event.h"

enum class LanguageType { EN = 0, TU = 1 };
using LanguageDel = std::function<void()>;

class LanguageService {
 public:
  // The service, created and loaded on first use.
  static LanguageService* Instance();
  // The service if it exists; never creates it.
  static LanguageService* Peek();

  int CurrentLanguage() const { return _currentLanguage; }
  // Switches the language: stores it, reloads the texts, raises the event.
  // Setting the present language again after start-up does nothing.
  void CurrentLanguage(int value);

  std::string GetStringByKey(const std::string& key, const std::string& fallback) const;
  std::string GetFromFile(const std::string& groupId, const std::string& key, const std::string& fallback) const;
  std::string GetBasicRulesStr() const;
  std::string GetTerminologyStr() const;
  // "tu" for language 1, "en" for every other id: the suffix of the language sprite table.
  std::string GetLanguageName() const;
  // The folder of the current language, or "" for an id without one.
  std::string CurrentFolder() const;

  std::vector<std::string> LanguageNames;
  std::vector<std::string> Files;
  std::unordered_map<std::string, std::unordered_map<std::string, std::string>> GetValueByFile;
  std::unordered_map<std::string, std::string> LanguageKeyValue;
  KorvaneFrame::Tool::Event<> ChangeLanguageEvent;

 private:
  LanguageService();
  void ReloadTexts();
  std::string ReadText(const std::string& resource) const;

  int _currentLanguage = 0;
  bool isFirstIn = true;
};
