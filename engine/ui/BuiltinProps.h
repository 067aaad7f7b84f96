#pragma once
// The template properties of the engine's components, one reader per kind, so
// that a component derived from one of them (a special image, a scroll list,
// a slider) is written in a template exactly as its base is.
namespace engine {

class Graphic;
class Image;
class Object;
class Props;
class ScrollRect;
class Selectable;
class Shadow;
class Slider;

class BuiltinProps {
 public:
  // color, raycastTarget, raycastPadding, material.
  static void graphic(Graphic* g, const Props& p);
  // The graphic's and the image's own (sprite, type, fill, aspect, nativeSize).
  static void image(Image* img, const Props& p);
  // interactable, transition, the colour block, targetGraphic.
  static void selectable(Selectable* s, Object* o, const Props& p);
  // The selectable's and the slider's own (direction, range, value, fillRect, handleRect, onValueChanged).
  static void slider(Slider* s, Object* o, const Props& p);
  // Axes, movement, inertia, content, viewport, scrollbars, onValueChanged.
  static void scrollRect(ScrollRect* s, Object* o, const Props& p);
  // effectColor, effectDistance, useGraphicAlpha.
  static void shadow(Shadow* s, const Props& p);
};

}  // namespace engine
