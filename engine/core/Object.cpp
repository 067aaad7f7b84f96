/*
 * Keeps the object tree and the callbacks of its components in step. An object is active when its
 * own flag and its parent's state both are; setParent and setActive hand a change to
 * refreshActive, which carries it down the tree. The flags created_ and enableCalled_ record which
 * callbacks a component has had, so onCreate runs once and onEnable and onDisable alternate.
 * Callbacks run through guarded, so a standard exception in one is logged and the rest go on.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/LookupError.h"

namespace engine {

Object::Object(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)), life_(std::make_shared<char>(0)) {}

Object::~Object() = default;

Component* Object::attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->object_ = this;
  components_.push_back(std::move(c));
  engine_->componentAttached(raw);
  // On an inactive object no callback runs yet; refreshActive makes up for it at the first
  // activation.
  if (activeInHierarchy_ && !destroyed_) {
    raw->created_ = true;
    guarded("onCreate", [&] { raw->onCreate(); });
    // onCreate may have disabled or destroyed the component, or toggled the object so that
    // refreshActive already called onEnable, hence the fresh checks.
    if (raw->enabled_ && activeInHierarchy_ && !raw->destroyed_ && !raw->enableCalled_) {
      raw->enableCalled_ = true;
      guarded("onEnable", [&] { raw->onEnable(); });
    }
  }
  return raw;
}

void Object::setParent(Object* parent, int index) {
  // A parent from its own subtree would close a loop that the walks along parent_ never leave.
  if (parent == this || (parent && parent->isChildOf(this))) return;
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) {
    auto& ch = parent_->children_;
    if (index < 0 || index > static_cast<int>(ch.size())) ch.push_back(this);
    else ch.insert(ch.begin() + index, this);
    sceneId_ = parent_->sceneId_;
  }
  refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

int Object::siblingIndex() const {
  if (!parent_) return 0;
  auto& ch = parent_->children_;
  return static_cast<int>(std::find(ch.begin(), ch.end(), this) - ch.begin());
}

void Object::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& ch = parent_->children_;
  std::erase(ch, this);
  // Clamped after the removal: among three children, 1 << 30 becomes 2, the last place.
  index = std::clamp(index, 0, static_cast<int>(ch.size()));
  ch.insert(ch.begin() + index, this);
}

void Object::setAsLastSibling() { setSiblingIndex(1 << 30); }
void Object::setAsFirstSibling() { setSiblingIndex(0); }

Object* Object::root() {
  Object* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

bool Object::isChildOf(const Object* ancestor) const {
  for (const Object* o = parent_; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

bool Object::kept() const {
  const Object* o = this;
  while (o->parent_) o = o->parent_;
  return o->keep_;
}

bool Object::runsWhilePaused() const {
  for (const Object* o = this; o; o = o->parent_)
    if (o->runsWhilePaused_) return true;
  return false;
}

// Empty parts are skipped, so "A//B" equals "A/B" and an empty path yields this object.
Object* Object::find(const std::string& path) const {
  const Object* cur = this;
  std::stringstream ss(path);
  std::string part;
  while (std::getline(ss, part, '/')) {
    if (part.empty()) continue;
    const Object* next = nullptr;
    for (auto* c : cur->children_)
      if (!c->destroyed_ && c->name_ == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
  }
  return const_cast<Object*>(cur);
}

Object* Object::findDeep(const std::string& name) const {
  for (auto* c : children_) {
    if (c->destroyed_) continue;
    if (c->name_ == name) return c;
    if (auto* d = c->findDeep(name)) return d;
  }
  return nullptr;
}

void Object::setActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  activeSelf_ = active;
  refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void Object::refreshActive(bool parentActive) {
  const bool now = activeSelf_ && parentActive;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Walked by index because a callback may add components and reallocate the vector.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_) continue;
    if (now) {
      if (!c->created_) {
        c->created_ = true;
        guarded("onCreate", [&] { c->onCreate(); });
      }
      if (c->enabled_ && activeInHierarchy_ && !c->enableCalled_) {
        c->enableCalled_ = true;
        guarded("onEnable", [&] { c->onEnable(); });
      }
    } else {
      if (c->enableCalled_) {
        c->enableCalled_ = false;
        guarded("onDisable", [&] { c->onDisable(); });
      }
      engine_->stopRoutinesOf(c);
    }
  }
  // A copy, since callbacks may change the children; those moved to another parent meanwhile are
  // skipped.
  auto kids = children_;
  for (auto* ch : kids)
    if (ch->parent_ == this) ch->refreshActive(activeInHierarchy_);
}

}  // namespace engine
