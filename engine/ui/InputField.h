#pragma once
// A text entry, only as far as screens use one: it holds the text (cut to the
// character limit), shows it in its text component and the placeholder while
// empty, and reports changes. Typing is not handled.
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class Text;

class InputField : public Selectable {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string t);
  void setTextWithoutNotify(std::string t);
  int characterLimit() const { return limit_; }
  void setCharacterLimit(int n);
  Text* textComponent() const;
  void setTextComponent(Text* t);
  Graphic* placeholder() const;
  void setPlaceholder(Graphic* g);
  UiEvent<std::string>& onValueChanged() { return onValueChanged_; }
  UiEvent<std::string>& onEndEdit() { return onEndEdit_; }

 private:
  void set(std::string t, bool notify);
  void show();

  std::string text_;
  int limit_ = 0;
  WeakRef<Text> textComponent_;
  WeakRef<Graphic> placeholder_;
  UiEvent<std::string> onValueChanged_, onEndEdit_;
};

}  // namespace engine
