#pragma once
// What the framework adds to the engine's UI layer before any template loads:
// its template components (modules, language labels, English-only objects,
// pooled objects, views, particle effects), the label binder that gives
// language labels their engine::Text, and the resolver of table sprites
// ("Table/Name"). Call once per engine, after creating it; calling again does
// no harm.
namespace KorvaneFrame::UI {

class FrameworkComponents {
 public:
  static void Register();
};

}  // namespace KorvaneFrame::UI
