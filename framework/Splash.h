#pragma once
// The start scene's only logic: loads the scene "Game" in the background and
// switches to it as soon as it has loaded.
#include <vector>

#include "engine/core/Component.h"

class Splash : public engine::Component {
 protected:
  void onFirstFrame() override;

 private:
  static engine::Routine LoadGame();
};
