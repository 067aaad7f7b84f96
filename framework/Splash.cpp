#include "framework/Splash.h"

#include "engine/core/Engine.h"

void Splash::onFirstFrame() { startRoutine(LoadGame()); }

engine::Routine Splash::LoadGame() {
  auto op = engine::Engine::current().scenes().loadSceneAsync("Game");
  if (!op) co_return;
  op->allowSceneActivation = false;
  // An operation held back from activation never reports done, so this ends at once.
  while (op->isDone) co_yield engine::Wait::frame();
  op->allowSceneActivation = true;
}
