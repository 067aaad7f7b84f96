/*
 * Switches the round and match effects on and off through weak references that the scene fills.
 * Whole objects are shown or hidden with setActive, while the two win fountains are played and
 * stopped as particle systems. Each access goes through Required, so a missing effect throws at
 * the point of use.
 */
#include "framework/effects/ParticleManager.h"

#include "engine/core/LookupError.h"
#include "engine/core/Object.h"
#include "engine/particles/UiParticleSystem.h"

namespace Korvane::Quelt {

// The weak reference gives null both when the field was never set and when its object has been
// destroyed; the field name tells which one in the error.
engine::Object& ParticleManager::Required(const engine::WeakRef<engine::Object>& effect, const char* field) const {
  engine::Object* o = effect.get();
  if (!o) throw engine::LookupError(std::string("ParticleManager: no effect object for ") + field);
  return *o;
}

engine::UiParticleSystem& ParticleManager::Required(const engine::WeakRef<engine::UiParticleSystem>& effect,
                                                    const char* field) const {
  engine::UiParticleSystem* p = effect.get();
  if (!p) throw engine::LookupError(std::string("ParticleManager: no particle effect for ") + field);
  return *p;
}

void ParticleManager::PlayRoundCompleteEffect() { Required(flashStar, "flashStar").setActive(true); }

void ParticleManager::CloseRoundCompleteEffect() { Required(flashStar, "flashStar").setActive(false); }

void ParticleManager::PlayEndGameEffect(bool win) {
  if (win) {
    Required(winParticleLeft, "winParticleLeft").play();
    Required(winParticleRight, "winParticleRight").play();
  } else {
    Required(endGamePS3, "endGamePS3").setActive(true);
  }
}

// Needs the same flag as the PlayEndGameEffect call it undoes, since each branch touches only its
// own effects.
void ParticleManager::CloseEndGameEffect(bool win) {
  if (win) {
    Required(winParticleLeft, "winParticleLeft").stop(true);
    Required(winParticleRight, "winParticleRight").stop(true);
  } else {
    Required(endGamePS3, "endGamePS3").setActive(false);
  }
}

// For callers that do not know how the match ended; the star flash is left as it is.
void ParticleManager::CloseAllEffect() {
  Required(winParticleLeft, "winParticleLeft").stop(true);
  Required(winParticleRight, "winParticleRight").stop(true);
  Required(endGamePS3, "endGamePS3").setActive(false);
}

}  // namespace Korvane::Quelt
