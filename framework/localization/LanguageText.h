#pragma once
// A text label of a template filled from a language file: on its first frame
// and after every language switch it shows the text of Key in the file File,
// upper-cased by the process culture when isToUpper is set. A missing key keeps
// whatever the label showed before.
//
// The component reaches its label through a LabelAccess that the UI layer's
// binder makes for the object (its text widget); this keeps the lookup logic
// free of any widget type.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"

class LanguageService;

class LanguageText : public engine::Component {
 public:
  struct LabelAccess {
    std::function<std::string()> get;
    std::function<void(const std::string&)> set;
  };
  using LabelBinder = std::function<std::optional<LabelAccess>(engine::Object&)>;
  // Installed once by the UI layer; without a binder labels are left alone.
  static void SetLabelBinder(LabelBinder binder);

  std::string File;
  std::string Key;
  bool isToUpper = false;
  LanguageService* Localization = nullptr;
  std::optional<LabelAccess> label;
  // Kept for templates that set them; nothing reads them.
  std::string Language;
  std::string Value;

 protected:
  void onFirstFrame() override;
  void onDestroy() override;

 private:
  void Refresh();
  int subscription_ = 0;
};
