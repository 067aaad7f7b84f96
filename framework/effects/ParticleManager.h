#pragma once
// The round-end effects of the table: the star flash of a completed round, the
// two particle fountains of a won match and the effect of a lost one. The
// effect objects are scene content; the scene sets the fields.
#include "engine/core/Object.h"
#include "engine/core/WeakRef.h"
#include "engine/particles/UiParticleSystem.h"
#include "framework/tool/SingletonMono.h"

namespace Korvane::Quelt {

class ParticleManager : public qxUtil::SingletonMono<ParticleManager> {
 public:
  // Switched on and off as a whole: their emitters start when they are shown.
  engine::WeakRef<engine::Object> endGamePS3;
  engine::WeakRef<engine::Object> flashStar;
  // Stay active; played and cleared.
  engine::WeakRef<engine::UiParticleSystem> winParticleLeft;
  engine::WeakRef<engine::UiParticleSystem> winParticleRight;

  void PlayRoundCompleteEffect();
  void CloseRoundCompleteEffect();
  // A win plays both fountains; a loss shows the lost-match effect.
  void PlayEndGameEffect(bool win);
  // A win clears both fountains; a loss hides the lost-match effect.
  void CloseEndGameEffect(bool win);
  // Clears both fountains and hides the lost-match effect.
  void CloseAllEffect();

 private:
  // An effect the scene did not set up is a engine::LookupError.
  engine::Object& Required(const engine::WeakRef<engine::Object>& effect, const char* field) const;
  engine::UiParticleSystem& Required(const engine::WeakRef<engine::UiParticleSystem>& effect, const char* field) const;
};

}  // namespace Korvane::Quelt
