/*
 * Passes the default tween, volume and play-time calls straight to the engine and timer services;
 * without a TimerManager instance the play-time mark does nothing.
 */
#include "game/core/FrameworkLink.h"

#include "engine/audio/Audio.h"
#include "engine/tween/Tweens.h"
#include "framework/bookkeeping/TimerManager.h"

namespace Korvane::Quelt {

void FrameworkLink::KillAllTweens() { engine::Tweens::killAll(); }

void FrameworkLink::SetListenerVolume(float volume) { engine::Audio::setVolume(volume); }

void FrameworkLink::SetRecordedTime() {
  if (auto* timer = TimerManager::Instance()) timer->SetRecordedTime();
}

}  // namespace Korvane::Quelt
