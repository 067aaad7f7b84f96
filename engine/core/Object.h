#pragma once
// An object of the scene tree: name, tag, parent and ordered children, active
// flags, components and a transform. Objects are created and destroyed through
// the Engine, which owns them; hold a WeakRef to keep one across frames.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"

namespace engine {

class Engine;

class Object {
 public:
  Object(Engine& engine, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Engine& engine() const { return *engine_; }
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  // Hidden objects (engine helpers) are skipped by name searches.
  bool hidden() const { return hidden_; }
  void setHidden(bool h) { hidden_ = h; }
  // This object and everything under it go on while the app is paused
  // (Engine::setPaused): what stands in for another app in front of the game.
  bool runsWhilePaused() const;
  void setRunsWhilePaused(bool on) { runsWhilePaused_ = on; }

  // Hierarchy.
  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  Object* child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  size_t childCount() const { return children_.size(); }
  void setParent(Object* parent, int siblingIndex = -1);
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsLastSibling();
  void setAsFirstSibling();
  Object* root();
  bool isChildOf(const Object* ancestor) const;
  // A descendant by slash-separated path of names ("Panel/Button"), active or not.
  Object* find(const std::string& path) const;
  // The first descendant (depth first) with the name, active or not.
  Object* findDeep(const std::string& name) const;

  // Activity.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  // Components.
  template <class T, class... Args>
  T* addComponent(Args&&... args);
  template <class T>
  T* getComponent() const;
  template <class T>
  std::vector<T*> getComponents() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool isDestroyed() const { return destroyed_; }
  WeakRef<Object> weak() const { return {const_cast<Object*>(this), life_}; }
  bool kept() const;
  int sceneId() const { return sceneId_; }

 private:
  friend class Engine;
  Component* attach(std::unique_ptr<Component> c);
  void refreshActive(bool parentActive);
  template <class T>
  void collect(std::vector<T*>& out, bool includeInactive) const;

  Engine* engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  bool hidden_ = false;
  bool runsWhilePaused_ = false;
  bool keep_ = false;
  int sceneId_ = 0;
  std::vector<std::unique_ptr<Component>> components_;
  Transform transform_;
  std::shared_ptr<char> life_;
};

template <class T, class... Args>
T* Object::addComponent(Args&&... args) {
  auto c = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = c.get();
  attach(std::move(c));
  return raw;
}

template <class T>
T* Object::getComponent() const {
  for (auto& c : components_)
    if (!c->isDestroyed())
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Object::getComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (!c->isDestroyed())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
void Object::collect(std::vector<T*>& out, bool includeInactive) const {
  if (destroyed_ || (!includeInactive && !activeInHierarchy_)) return;
  for (auto& c : components_)
    if (!c->isDestroyed())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (auto* ch : children_) ch->collect(out, includeInactive);
}

template <class T>
T* Object::getComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  collect(out, includeInactive);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> Object::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  collect(out, includeInactive);
  return out;
}

template <class T>
T* Object::getComponentInParent() const {
  for (const Object* o = this; o; o = o->parent_)
    if (auto* t = o->getComponent<T>()) return t;
  return nullptr;
}

template <class T>
T* Component::getComponent() const {
  return object_->getComponent<T>();
}

}  // namespace engine
