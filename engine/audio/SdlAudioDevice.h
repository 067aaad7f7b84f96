#pragma once
// The SDL2_mixer device: 16-bit stereo at 44.1 kHz, one mixer channel per voice.
// Only one is open at a time; open() hands out the live one when there is one.
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class SdlAudioDevice : public AudioDevice {
 public:
  // The open device, or nullptr with the reason (no audio driver, no device).
  static std::shared_ptr<SdlAudioDevice> open(std::string* why);
  ~SdlAudioDevice() override;

  std::string name() const override;
  std::shared_ptr<AudioClip> load(const std::filesystem::path& file, const std::string& name,
                                  std::string* why) override;
  VoiceId play(const AudioClip& clip) override;
  void stop(VoiceId voice) override;
  bool playing(VoiceId voice) const override;
  void setVolume(float volume) override;

 private:
  struct Token {};

 public:
  explicit SdlAudioDevice(Token) {}

 private:
  int channelOf(VoiceId voice) const;

  std::vector<VoiceId> channelVoices_;  // the voice each mixer channel last started
  VoiceId nextVoice_ = 1;
  std::string driver_;
};

}  // namespace engine
