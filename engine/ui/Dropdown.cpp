/*
 * Keeps the option list, the chosen index and the caption in step. Every change ends in
 * refreshShownValue, which relies on the index being 0 or within the list.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/ui/Text.h"

namespace engine {

void Dropdown::setOptions(std::vector<std::string> o) {
  options_ = std::move(o);
  set(value_, false);
}

void Dropdown::addOptions(const std::vector<std::string>& o) {
  options_.insert(options_.end(), o.begin(), o.end());
  refreshShownValue();
}

void Dropdown::clearOptions() {
  options_.clear();
  value_ = 0;
  refreshShownValue();
}

void Dropdown::setValue(int v) { set(v, true); }
void Dropdown::setValueWithoutNotify(int v) { set(v, false); }

// Stores the index and caption before the event, so handlers read the new state. With three
// options, 7 becomes 2 and -1 becomes 0.
void Dropdown::set(int v, bool notify) {
  v = options_.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
  const bool changed = v != value_;
  value_ = v;
  refreshShownValue();
  if (changed && notify) onValueChanged_.invoke(value_);
}

Text* Dropdown::captionText() const { return caption_.get(); }
void Dropdown::setCaptionText(Text* t) {
  caption_ = t ? t->weakAs(t) : WeakRef<Text>();
  refreshShownValue();
}

void Dropdown::refreshShownValue() {
  if (auto* c = caption_.get())
    c->setText(options_.empty() ? std::string() : options_[static_cast<size_t>(value_)]);
}

}  // namespace engine
