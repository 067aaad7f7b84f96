#pragma once
// The size of the main canvas in canvas units, for the layout code that places
// things by it (the table, the hands, the deal, the score sheet, banners).
// Readers see 1080 x 1920 until the canvas has been measured; the measurement
// takes the rectangle of the canvas's full-screen background at this
// component's first frame, when the canvas has already been laid out for the
// screen, and again whenever the window is given another size.
//
// The size is taken by the component itself rather than through a delayed
// callback, which a round's StopAll could cancel and so leave the reference
// size in place on a screen of another shape.
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace engine {
class RectTransform;
}

class CanvasSize : public engine::Component {
 public:
  static float Width;
  static float Height;

  engine::RectTransform* bgRect() const;
  void setBgRect(engine::RectTransform* r);

  // Copies the background's height, then its width, into Height and Width.
  void GetCanvasSize();

 protected:
  void onFirstFrame() override;
  void onUpdate() override;

 private:
  engine::WeakRef<engine::RectTransform> bgRect_;
};
