#pragma once
// The kinds of component the UI renderer looks for on every object of every
// frame, as bits of Component::kinds(): a bit set means the component is of that
// class (or derives from it), so a static cast to it is safe.
namespace engine {

enum UiKind : unsigned {
  kGraphicKind = 1u << 0,
  kCanvasKind = 1u << 1,
  kCanvasGroupKind = 1u << 2,
  kMaskKind = 1u << 3,
  kRectTransformKind = 1u << 4,
};

}  // namespace engine
