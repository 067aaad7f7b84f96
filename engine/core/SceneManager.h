#pragma once
// Scenes registered by name with a builder that creates their objects. Loading
// replaces the active scene: every object of it that is not kept is destroyed,
// then the builder runs. An asynchronous load prepares in the background (one
// frame here) and switches only once its activation is allowed.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Engine;

struct AsyncOperation {
  std::string scene;
  float progress = 0.f;  // 0.9 once loaded while activation is held back, 1 when done
  bool isDone = false;
  bool allowSceneActivation = true;
  long long startFrame = 0;
};

class SceneManager {
 public:
  using Builder = std::function<void(Engine&)>;
  explicit SceneManager(Engine& engine) : engine_(engine) {}

  void registerScene(const std::string& name, Builder builder);
  bool hasScene(const std::string& name) const { return builders_.count(name) != 0; }
  // Switches at once.
  bool loadScene(const std::string& name);
  // Switches during the Destroy phase of a later frame, when allowed.
  std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& name);
  const std::string& activeScene() const { return active_; }
  // A background load is under way.
  bool loading() const { return pending_ != nullptr; }
  int activeSceneId() const { return activeId_; }

  // Engine: advances a pending asynchronous load.
  void process();

 private:
  void activate(const std::string& name);
  Engine& engine_;
  std::map<std::string, Builder> builders_;
  std::string active_;
  int activeId_ = 1;
  std::shared_ptr<AsyncOperation> pending_;
};

}  // namespace engine
