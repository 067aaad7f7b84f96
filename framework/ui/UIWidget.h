#pragma once
// The component cache of one registered widget of a module: the UI components
// its object carried when the module registered it, in a fixed order (rect,
// text, image, raw image, button, input field, toggle, slider, dropdown,
// scrollbar, scroll view, canvas group). A kind the object lacked reads null;
// the cache is filled once and never refreshed.
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace engine {
class RectTransform;
class Text;
class Image;
class RawImage;
class Button;
class InputField;
class Toggle;
class Slider;
class Dropdown;
class Scrollbar;
class ScrollRect;
class CanvasGroup;
}  // namespace engine

namespace KorvaneFrame::UI {

class UIWidget : public engine::Component {
 public:
  // Caches the components present now; later calls do nothing.
  void LoadAllUIComponent();

  engine::RectTransform* rectTransform() const;
  engine::Text* text() const;
  engine::Image* image() const;
  engine::RawImage* rawImage() const;
  engine::Button* button() const;
  engine::InputField* inputField() const;
  engine::Toggle* toggle() const;
  engine::Slider* slider() const;
  engine::Dropdown* dropdown() const;
  engine::Scrollbar* scrollbar() const;
  engine::ScrollRect* scrollRect() const;
  engine::CanvasGroup* MyCanvasGroup() const;

 protected:
  void onCreate() override { LoadAllUIComponent(); }

 private:
  bool loaded_ = false;
  engine::WeakRef<engine::RectTransform> rectTransform_;
  engine::WeakRef<engine::Text> text_;
  engine::WeakRef<engine::Image> image_;
  engine::WeakRef<engine::RawImage> rawImage_;
  engine::WeakRef<engine::Button> button_;
  engine::WeakRef<engine::InputField> inputField_;
  engine::WeakRef<engine::Toggle> toggle_;
  engine::WeakRef<engine::Slider> slider_;
  engine::WeakRef<engine::Dropdown> dropdown_;
  engine::WeakRef<engine::Scrollbar> scrollbar_;
  engine::WeakRef<engine::ScrollRect> scrollRect_;
  engine::WeakRef<engine::CanvasGroup> canvasGroup_;
};

}  // namespace KorvaneFrame::UI
