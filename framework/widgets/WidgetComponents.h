#pragma once
// Puts the framework's widgets and text effects into the template registry, so
// that UI templates can carry them by type name ("TextColor", "RVK.Gradient",
// "CircleOutline", "SlicedFilledImage", "CanvasSize", "UIDragX", ...). The
// attributes are the components' field names; derived images, the scroll list
// and the slider also take every attribute of their engine base. Call once at
// start-up, before the first template is built; calling again changes nothing.
namespace KorvaneFrame::UI {

class WidgetComponents {
 public:
  static void Register();
};

}  // namespace KorvaneFrame::UI
