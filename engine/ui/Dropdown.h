#pragma once
// A choice among text options, only as far as screens use one: the options,
// the chosen index shown in the caption text, and a change event. The pop-up
// list is not built.
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Text;

class Dropdown : public Selectable {
 public:
  const std::vector<std::string>& options() const { return options_; }
  void setOptions(std::vector<std::string> o);
  void addOptions(const std::vector<std::string>& o);
  void clearOptions();
  int value() const { return value_; }
  void setValue(int v);
  void setValueWithoutNotify(int v);
  Text* captionText() const;
  void setCaptionText(Text* t);
  UiEvent<int>& onValueChanged() { return onValueChanged_; }
  void refreshShownValue();

 private:
  void set(int v, bool notify);

  std::vector<std::string> options_;
  int value_ = 0;
  WeakRef<Text> caption_;
  UiEvent<int> onValueChanged_;
};

}  // namespace engine
