#pragma once
// An object shown only in English: its scale is 1 while the language is 0 and 0
// otherwise (it stays active, so layouts keep their order).
#include "engine/core/Component.h"

class LanguageService;

class DictionaryActive : public engine::Component {
 protected:
  void onFirstFrame() override;
  void onDestroy() override;

 private:
  void Apply();
  LanguageService* service_ = nullptr;
  int subscription_ = 0;
};
