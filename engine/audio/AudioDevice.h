#pragma once
// Where sounds go: SDL2_mixer on a real run, a recording null device in tests
// (and wherever no sound device can be opened). Every sound is a one-shot voice
// that plays over whatever is already sounding.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class AudioClip;

// 0 means "no voice" (the play failed).
using VoiceId = uint64_t;

class AudioDevice : public std::enable_shared_from_this<AudioDevice> {
 public:
  virtual ~AudioDevice() = default;
  virtual std::string name() const = 0;

  // Decodes a sound file; nullptr with the reason in *why when it cannot.
  virtual std::shared_ptr<AudioClip> load(const std::filesystem::path& file, const std::string& name,
                                          std::string* why) = 0;
  // Starts the clip once; the clip must come from this device.
  virtual VoiceId play(const AudioClip& clip) = 0;
  virtual void stop(VoiceId voice) = 0;
  virtual bool playing(VoiceId voice) const = 0;
  // The global volume, 0 to 1, over every voice.
  virtual void setVolume(float volume) = 0;
};

}  // namespace engine
