/*
 * Both text setters go through set, which cuts the text, stores it, refreshes the linked
 * components and only then notifies. The components are held weakly, so show looks them up on each
 * refresh and skips an empty reference.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/FontAtlas.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
// The first n code points of a UTF-8 string.
std::string cut(const std::string& s, int n) {
  // A limit of 0 means no limit, not an empty text.
  if (n <= 0) return s;
  size_t i = 0;
  int count = 0;
  while (i < s.size() && count < n) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length: 0xE2 >> 4 is 14, so three bytes. A stray continuation byte
    // counts as one code point.
    i += c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    ++count;
  }
  return s.substr(0, std::min(i, s.size()));
}
}  // namespace

void InputField::setText(std::string t) { set(std::move(t), true); }
void InputField::setTextWithoutNotify(std::string t) { set(std::move(t), false); }

void InputField::set(std::string t, bool notify) {
  t = cut(t, limit_);
  if (t == text_) {
    show();
    return;
  }
  text_ = std::move(t);
  show();
  if (notify) onValueChanged_.invoke(text_);
}

// Running the current text through set cuts it at once; listeners hear of it only if it got
// shorter.
void InputField::setCharacterLimit(int n) {
  limit_ = n < 0 ? 0 : n;
  set(text_, true);
}

Text* InputField::textComponent() const { return textComponent_.get(); }
void InputField::setTextComponent(Text* t) {
  textComponent_ = t ? t->weakAs(t) : WeakRef<Text>();
  show();
}
Graphic* InputField::placeholder() const { return placeholder_.get(); }
void InputField::setPlaceholder(Graphic* g) {
  placeholder_ = g ? g->weakAs(g) : WeakRef<Graphic>();
  show();
}

void InputField::show() {
  if (auto* t = textComponent_.get()) t->setText(text_);
  if (auto* p = placeholder_.get()) p->setEnabled(text_.empty());
}

}  // namespace engine
