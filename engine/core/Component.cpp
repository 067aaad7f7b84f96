/*
 * Holds the component side of enabling, liveness and routines; the routine calls forward to the
 * engine reached through the owning object.
 */
#include "engine/core/Component.h"

#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/LookupError.h"
#include "engine/core/Object.h"

namespace engine {

Component::Component() : life_(std::make_shared<char>(0)) {}
Component::~Component() = default;

float Component::secondsUntilDue() const { return std::numeric_limits<float>::infinity(); }

bool Component::isDestroyed() const { return destroyed_ || (object_ && object_->isDestroyed()); }

// Needs object_ set, so neither this nor the routine calls below work in a constructor.
Engine& Component::engine() const { return object_->engine(); }
const std::string& Component::name() const { return object_->name(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy() && !object_->isDestroyed();
}

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Before creation only the flag changes; no hook runs.
  if (!object_ || !created_ || destroyed_) return;
  if (on && object_->activeInHierarchy() && !enableCalled_) {
    // Set before the hook, so an onEnable that disables its own component still gets the matching
    // onDisable. The flag keeps the two hooks paired.
    enableCalled_ = true;
    guarded("onEnable", [&] { onEnable(); });
  } else if (!on && enableCalled_) {
    enableCalled_ = false;
    guarded("onDisable", [&] { onDisable(); });
  }
}

RoutineHandle Component::startRoutine(Routine routine) { return engine().startRoutine(this, std::move(routine)); }
void Component::stopRoutine(RoutineHandle handle) { engine().stopRoutine(handle); }
void Component::stopAllRoutines() { engine().stopRoutinesOf(this); }

}  // namespace engine
