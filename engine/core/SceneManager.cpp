/*
 * Builds scenes by registered name, unloading the active one first. loadScene() does so at once,
 * while loadSceneAsync() leaves a request for process() to carry out in a later frame.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/LookupError.h"
#include "engine/core/Log.h"

namespace engine {

void SceneManager::registerScene(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

bool SceneManager::loadScene(const std::string& name) {
  if (!hasScene(name)) {
    Log::error("scene \"" + name + "\" is not registered");
    return false;
  }
  activate(name);
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(const std::string& name) {
  if (!hasScene(name)) {
    Log::error("scene \"" + name + "\" is not registered");
    return nullptr;
  }
  pending_ = std::make_shared<AsyncOperation>();
  pending_->scene = name;
  pending_->startFrame = engine_.time().frameCount();
  return pending_;
}

void SceneManager::process() {
  if (!pending_) return;
  auto op = pending_;
  // A request made in frame 10 activates in frame 11 at the earliest.
  if (engine_.time().frameCount() <= op->startFrame) return;
  op->progress = 0.9f;
  if (!op->allowSceneActivation) return;
  // Cleared before activation, so a load requested by the builder itself is not wiped.
  pending_.reset();
  activate(op->scene);
  op->progress = 1.f;
  op->isDone = true;
}

void SceneManager::activate(const std::string& name) {
  engine_.unloadScene(activeId_);
  ++activeId_;
  active_ = name;
  Log::info("scene \"" + name + "\" loaded");
  // Copied, so that registering the same name again while it runs cannot destroy the running
  // builder.
  auto builder = builders_[name];
  guarded("scene builder", [&] { builder(engine_); });
}

}  // namespace engine
