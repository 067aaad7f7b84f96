/*
 * Looks up a widget's UI components once and then answers the getters from weak references.
 * LoadAllUIComponent has to run before the getters give anything; it is called both by the
 * creation hook and by the module that registers the widget, and the loaded flag makes the second
 * call a no-op. A component destroyed later reads null.
 */
#include "framework/ui/UIWidget.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace KorvaneFrame::UI {

namespace {
template <class T>
engine::WeakRef<T> cache(engine::Object* o) {
  T* c = o->getComponent<T>();
  // A missing component gives an empty reference, so its getter returns null just as for a
  // destroyed one.
  return c ? c->weakAs(c) : engine::WeakRef<T>{};
}
}  // namespace

void UIWidget::LoadAllUIComponent() {
  // Without an object the flag stays false, so a later call can still fill the cache.
  if (loaded_ || !object()) return;
  loaded_ = true;
  engine::Object* o = object();
  // A component added to the object after this point is not picked up, because the flag blocks
  // another pass.
  rectTransform_ = cache<engine::RectTransform>(o);
  text_ = cache<engine::Text>(o);
  image_ = cache<engine::Image>(o);
  rawImage_ = cache<engine::RawImage>(o);
  button_ = cache<engine::Button>(o);
  inputField_ = cache<engine::InputField>(o);
  toggle_ = cache<engine::Toggle>(o);
  slider_ = cache<engine::Slider>(o);
  dropdown_ = cache<engine::Dropdown>(o);
  scrollbar_ = cache<engine::Scrollbar>(o);
  scrollRect_ = cache<engine::ScrollRect>(o);
  canvasGroup_ = cache<engine::CanvasGroup>(o);
}

// The getters can return null at any time, so callers need to test the result before using it.
engine::RectTransform* UIWidget::rectTransform() const { return rectTransform_.get(); }
engine::Text* UIWidget::text() const { return text_.get(); }
engine::Image* UIWidget::image() const { return image_.get(); }
engine::RawImage* UIWidget::rawImage() const { return rawImage_.get(); }
engine::Button* UIWidget::button() const { return button_.get(); }
engine::InputField* UIWidget::inputField() const { return inputField_.get(); }
engine::Toggle* UIWidget::toggle() const { return toggle_.get(); }
engine::Slider* UIWidget::slider() const { return slider_.get(); }
engine::Dropdown* UIWidget::dropdown() const { return dropdown_.get(); }
engine::Scrollbar* UIWidget::scrollbar() const { return scrollbar_.get(); }
engine::ScrollRect* UIWidget::scrollRect() const { return scrollRect_.get(); }
engine::CanvasGroup* UIWidget::MyCanvasGroup() const { return canvasGroup_.get(); }

}  // namespace KorvaneFrame::UI
