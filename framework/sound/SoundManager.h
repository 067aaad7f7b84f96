#pragma once
// The game's short sounds: a table of clips indexed by SoundType, played on one
// sound player. Callers reach it through the static instance. Sound on and off
// is the global volume (engine::Audio::setVolume), which the settings set.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "framework/sound/SoundType.h"

namespace Korvane::Quelt {

class SoundManager : public engine::Component {
 public:
  // The first one created; cleared again when that one is destroyed.
  static SoundManager* instance;

  // Set when the scene is built: one clip per SoundType value, at that index,
  // and the player that sounds them.
  std::vector<std::shared_ptr<engine::AudioClip>> soundList;
  engine::AudioSource* audioSource = nullptr;

  // Plays the clip once, over whatever is already sounding.
  void PlaySound(SoundType type);
  // Stops the player first if it is sounding, then plays the clip once.
  void PlaySoundWithoutDuplicate(SoundType type);
  void SoundClose();

  // The clips "<folder>/<member name>" in SoundType order, for the scene. A clip
  // that is missing logs an error and leaves its slot empty; playing it then fails.
  static std::vector<std::shared_ptr<engine::AudioClip>> LoadSoundList(const std::string& folder = "Sound");

 protected:
  void onCreate() override;
  void onDestroy() override;

 private:
  // The clip and player for a type; a scene set up without them is a LookupError.
  const engine::AudioClip& Clip(SoundType type) const;
  engine::AudioSource& Source() const;
};

}  // namespace Korvane::Quelt
