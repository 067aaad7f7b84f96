/*
 * Simulates playback against a clock that moves only in advance(). play() stamps a voice with the
 * clock time at which its clip ends, playing() compares that with the clock, and advance() drops
 * voices that are stopped or past their end. SDL decodes a file only to check it and measure its
 * length; the samples are thrown away.
 */
#include "engine/audio/NullAudioDevice.h"

#include <SDL.h>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

class NullClip : public AudioClip {
 public:
  NullClip(std::shared_ptr<AudioDevice> device, std::string name, float length)
      : AudioClip(std::move(device), std::move(name), length) {}
};

}  // namespace

bool NullAudioDevice::probe(const std::filesystem::path& file, float* length, std::string* why) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &bytes)) {
    if (why) *why = SDL_GetError();
    return false;
  }
  SDL_FreeWAV(buffer);
  // A frame is one sample for each channel: 16-bit stereo gives 2 * 2 = 4 bytes, so 88200 bytes at
  // 22050 Hz are 22050 frames, 1 second.
  const int frameBytes = (SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
  if (frameBytes <= 0 || spec.freq <= 0) {
    if (why) *why = "unsupported sample format";
    return false;
  }
  *length = static_cast<float>(bytes / frameBytes) / static_cast<float>(spec.freq);
  return true;
}

std::shared_ptr<AudioClip> NullAudioDevice::load(const std::filesystem::path& file, const std::string& name,
                                                 std::string* why) {
  float length = 0.f;
  const bool ok = probe(file, &length, why);
  calls_.push_back({AudioCall::Kind::Load, name, 0, volume_, ok});
  if (!ok) return nullptr;
  return std::make_shared<NullClip>(shared_from_this(), name, length);
}

VoiceId NullAudioDevice::play(const AudioClip& clip) {
  // A clip of another device is refused before anything is recorded, so it leaves no Play entry
  // and uses up no id.
  if (&clip.device() != this) return 0;
  const VoiceId id = nextVoice_++;
  voices_.push_back({id, clip.name(), clock_ + clip.length(), false});
  calls_.push_back({AudioCall::Kind::Play, clip.name(), id, volume_});
  return id;
}

NullAudioDevice::Voice* NullAudioDevice::find(VoiceId id) {
  for (auto& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

void NullAudioDevice::stop(VoiceId voice) {
  Voice* v = find(voice);
  calls_.push_back({AudioCall::Kind::Stop, v ? v->clip : std::string(), voice, volume_});
  // Only flagged here; the entry stays until the next advance(), so a second stop() before then
  // still logs the clip's name, and one after it logs an empty name.
  if (v) v->stopped = true;
}

bool NullAudioDevice::playing(VoiceId voice) const {
  const Voice* v = find(voice);
  return v && !v->stopped && clock_ < v->endsAt;
}

void NullAudioDevice::setVolume(float volume) {
  volume_ = volume;
  calls_.push_back({AudioCall::Kind::Volume, {}, 0, volume});
}

void NullAudioDevice::advance(float seconds) {
  clock_ += seconds;
  std::erase_if(voices_, [&](const Voice& v) { return v.stopped || clock_ >= v.endsAt; });
}

std::vector<AudioCall> NullAudioDevice::calls(AudioCall::Kind kind) const {
  std::vector<AudioCall> out;
  for (auto& c : calls_)
    if (c.kind == kind) out.push_back(c);
  return out;
}

size_t NullAudioDevice::playingCount() const {
  size_t n = 0;
  for (auto& v : voices_)
    if (playing(v.id)) ++n;
  return n;
}

}  // namespace engine
