#pragma once
// A sound player on an object: plays clips as one-shots over each other and
// remembers them, so that it can tell whether it is sounding and cut them all.
// Deactivating or destroying its object silences it.
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
 public:
  // Plays the clip once over whatever this source is sounding; a disabled source
  // plays nothing (with a warning).
  void playOneShot(const AudioClip& clip);
  // Cuts every sound this source started.
  void stop();
  bool isPlaying() const;

 protected:
  void onDisable() override { stop(); }
  void onDestroy() override { stop(); }

 private:
  struct Voice {
    std::shared_ptr<AudioDevice> device;
    VoiceId id;
  };
  void prune() const;
  mutable std::vector<Voice> voices_;
};

}  // namespace engine
