/*
 * Plays clips on a fixed set of mixer channels and hands out voice ids that count upwards.
 * Channels are reused, so channelVoices_ records the id each one last started, and stop() and
 * playing() translate an id back through channelOf(). A voice whose channel has since been taken
 * over is found nowhere and counts as finished.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

constexpr int kChannels = 32;

class SdlClip : public AudioClip {
 public:
  SdlClip(std::shared_ptr<AudioDevice> device, std::string name, float length, Mix_Chunk* chunk)
      : AudioClip(std::move(device), std::move(name), length), chunk_(chunk) {}
  // Runs before the base class lets go of the device, so the mixer is still open when the chunk is
  // freed.
  ~SdlClip() override { Mix_FreeChunk(chunk_); }
  Mix_Chunk* chunk() const { return chunk_; }

 private:
  Mix_Chunk* chunk_;
};

// Weak, so this does not keep the device open: once its last owner is gone, open() starts a new
// one.
std::weak_ptr<SdlAudioDevice>& live() {
  static std::weak_ptr<SdlAudioDevice> d;
  return d;
}

}  // namespace

std::shared_ptr<SdlAudioDevice> SdlAudioDevice::open(std::string* why) {
  if (auto d = live().lock()) return d;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (why) *why = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    if (why) *why = Mix_GetError();
    // Undoes the init above, since SDL counts the references to a subsystem.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  auto d = std::make_shared<SdlAudioDevice>(Token{});
  d->channelVoices_.assign(kChannels, 0);
  const char* driver = SDL_GetCurrentAudioDriver();
  d->driver_ = driver ? driver : "?";
  live() = d;
  return d;
}

SdlAudioDevice::~SdlAudioDevice() {
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudioDevice::name() const { return "SDL2_mixer (" + driver_ + ")"; }

std::shared_ptr<AudioClip> SdlAudioDevice::load(const std::filesystem::path& file, const std::string& name,
                                                std::string* why) {
  // The file is closed here, not by the mixer: its error paths leave it open.
  SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
  if (!rw) {
    if (why) *why = SDL_GetError();
    return nullptr;
  }
  Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);
  SDL_RWclose(rw);
  if (!chunk) {
    if (why) *why = Mix_GetError();
    return nullptr;
  }
  int freq = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&freq, &format, &channels);
  // The mixer has converted the chunk to its output format, so the length is counted in that
  // format, not the file's: 88200 bytes of 16-bit stereo are 22050 frames, 0.5 s at 44100 Hz.
  const int frameBytes = (SDL_AUDIO_BITSIZE(format) / 8) * channels;
  const float length = frameBytes > 0 && freq > 0 ? static_cast<float>(chunk->alen / frameBytes) / freq : 0.f;
  return std::make_shared<SdlClip>(shared_from_this(), name, length, chunk);
}

VoiceId SdlAudioDevice::play(const AudioClip& clip) {
  if (&clip.device() != this) return 0;
  Mix_Chunk* chunk = static_cast<const SdlClip&>(clip).chunk();
  int ch = Mix_PlayChannel(-1, chunk, 0);
  if (ch < 0) {
    // Every channel busy: the oldest sound gives way to the new one.
    const int oldest = Mix_GroupOldest(-1);
    if (oldest >= 0) Mix_HaltChannel(oldest);
    ch = Mix_PlayChannel(-1, chunk, 0);
  }
  if (ch < 0 || ch >= static_cast<int>(channelVoices_.size())) return 0;
  const VoiceId id = nextVoice_++;
  channelVoices_[ch] = id;
  return id;
}

int SdlAudioDevice::channelOf(VoiceId voice) const {
  // 0 also marks channels that have not played yet, so without this check it would match the first
  // of them.
  if (voice == 0) return -1;
  for (size_t ch = 0; ch < channelVoices_.size(); ++ch)
    if (channelVoices_[ch] == voice) return static_cast<int>(ch);
  return -1;
}

void SdlAudioDevice::stop(VoiceId voice) {
  const int ch = channelOf(voice);
  if (ch >= 0 && Mix_Playing(ch)) Mix_HaltChannel(ch);
}

bool SdlAudioDevice::playing(VoiceId voice) const {
  const int ch = channelOf(voice);
  return ch >= 0 && Mix_Playing(ch) != 0;
}

void SdlAudioDevice::setVolume(float volume) {
  // MIX_MAX_VOLUME is 128, so 0.5 becomes 64.
  Mix_MasterVolume(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

}  // namespace engine
