#pragma once
// A device that sounds nothing and writes down every call, for tests and for
// machines without a sound device. Clips are still read and checked, and a voice
// counts as playing until advance() has moved past its clip's length.
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

struct AudioCall {
  enum class Kind { Load, Play, Stop, Volume };
  Kind kind;
  std::string clip;    // Load, Play, Stop: the clip's name
  VoiceId voice = 0;   // Play, Stop
  float volume = 1.f;  // Volume: the new value; Play: the global volume at that moment
  bool ok = true;      // Load: whether the file decoded
};

class NullAudioDevice : public AudioDevice {
 public:
  // Reads a sound file as the real device would (so that a broken clip fails here
  // too): its length in seconds, or false with the reason.
  static bool probe(const std::filesystem::path& file, float* length, std::string* why);

  std::string name() const override { return "null"; }
  std::shared_ptr<AudioClip> load(const std::filesystem::path& file, const std::string& name,
                                  std::string* why) override;
  VoiceId play(const AudioClip& clip) override;
  void stop(VoiceId voice) override;
  bool playing(VoiceId voice) const override;
  void setVolume(float volume) override;

  // Moves the device's clock on; voices whose clip has run out stop playing.
  void advance(float seconds);
  float volume() const { return volume_; }
  const std::vector<AudioCall>& calls() const { return calls_; }
  // Calls of one kind, in order.
  std::vector<AudioCall> calls(AudioCall::Kind kind) const;
  void clearCalls() { calls_.clear(); }
  size_t playingCount() const;

 private:
  struct Voice {
    VoiceId id;
    std::string clip;
    double endsAt;
    bool stopped;
  };
  Voice* find(VoiceId id);
  const Voice* find(VoiceId id) const { return const_cast<NullAudioDevice*>(this)->find(id); }

  std::vector<AudioCall> calls_;
  std::vector<Voice> voices_;
  VoiceId nextVoice_ = 1;
  double clock_ = 0.0;
  float volume_ = 1.f;
};

}  // namespace engine
