#pragma once
// The game's audio: which device sounds go to, the global volume over all of
// them, and clips loaded by resource name. The device opens on first use
// (SDL2_mixer); when no sound device can be opened the game runs silent on a
// null device. A new Engine starts from no device and full volume.
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

class AudioClip;

class Audio {
 public:
  // Starts opening the sound device on another thread (SDL probing the audio
  // drivers takes a tenth of a second on a machine without sound), so that no
  // frame waits for it. Until it is there, clips are read and play silently; the
  // main thread puts it in place at the start of the frame after it has opened,
  // and the clips already read are decoded for it then.
  static void openInBackground();
  // The device in use: the one opened, the silent stand-in while it opens, or one
  // opened now if nobody started opening one.
  static AudioDevice& device();
  static std::shared_ptr<AudioDevice> deviceShared();
  // Puts a device in place (tests install a NullAudioDevice); it takes the global volume.
  static void setDevice(std::shared_ptr<AudioDevice> device);
  // Whether a device has been put in place (not while one is opening).
  static bool hasDevice();

  // The global volume, clamped to 0..1; it applies at once and to any device opened later.
  static float volume();
  static void setVolume(float volume);

  // A clip by resource name ("Sound/DropCard", a .wav file under the resource
  // roots). nullptr, with an error in the log naming the clip, when it is missing
  // or cannot be decoded.
  static std::shared_ptr<AudioClip> loadClip(const std::string& name);
};

}  // namespace engine
