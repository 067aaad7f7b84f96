#pragma once
// For the measuring script: once the table is on screen, changes the card face,
// the card back and the table theme a given number of times, half a second
// apart, the way a player trying the choices would, and logs each change, so
// that the memory held before and after can be compared.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace quelt {

class StyleCycler : public engine::Component {
 public:
  // Adds a cycler to the scene once the table module exists; call every frame until it answers true.
  static bool StartWhenTableIsUp(engine::Engine& engine, int changes);

 protected:
  void onFirstFrame() override;

 private:
  static engine::Routine Run(StyleCycler* self);
  static void ChangeOnce();
  int changes_ = 0;
};

}  // namespace quelt
