/*
 * Keeps each started voice with the device that plays it, and forgets finished ones lazily, when
 * another clip is played or isPlaying() is asked.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

void AudioSource::prune() const {
  std::erase_if(voices_, [](const Voice& v) { return !v.device->playing(v.id); });
}

void AudioSource::playOneShot(const AudioClip& clip) {
  if (!isActiveAndEnabled()) {
    Log::warning("AudioSource on \"" + (object() ? object()->name() : std::string("?")) +
                 "\" is disabled; cannot play \"" + clip.name() + "\"");
    return;
  }
  prune();
  const VoiceId id = clip.device().play(clip);
  // Id 0 is a failed play and is not kept; the shared pointer keeps the device alive while its
  // voice is listed.
  if (id) voices_.push_back({clip.deviceShared(), id});
}

void AudioSource::stop() {
  for (auto& v : voices_)
    if (v.device->playing(v.id)) v.device->stop(v.id);
  voices_.clear();
}

bool AudioSource::isPlaying() const {
  prune();
  return !voices_.empty();
}

}  // namespace engine
