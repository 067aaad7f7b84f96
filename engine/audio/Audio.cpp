#include "engine/audio/Audio.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"

namespace engine {
namespace {

struct Opened {
  std::shared_ptr<AudioDevice> device;
  std::string why;
};

Opened openSdl() {
  Opened o;
  o.device = SdlAudioDevice::open(&o.why);
  return o;
}

// A clip read while the device was still opening: silent until the device has
// come and the clip has been decoded for it.
struct PendingClip : AudioClip {
  PendingClip(std::shared_ptr<AudioDevice> device, std::string name, float length, std::filesystem::path file)
      : AudioClip(std::move(device), std::move(name), length), file(std::move(file)) {}
  std::filesystem::path file;
  std::shared_ptr<AudioClip> real;
};

// Stands in while the sound device opens on its own thread: clips are read and
// checked as the real device would, play nothing, and are decoded for the real
// device when it comes; from then on their voices are its voices.
class PendingDevice : public AudioDevice {
 public:
  std::string name() const override { return "opening"; }
  std::shared_ptr<AudioClip> load(const std::filesystem::path& file, const std::string& name,
                                  std::string* why) override {
    float length = 0.f;
    if (!NullAudioDevice::probe(file, &length, why)) return nullptr;
    auto clip = std::make_shared<PendingClip>(shared_from_this(), name, length, file);
    clips_.push_back(clip);
    return clip;
  }
  VoiceId play(const AudioClip& clip) override {
    const auto& c = static_cast<const PendingClip&>(clip);
    if (&clip.device() != this || !c.real) return 0;
    return c.real->device().play(*c.real);
  }
  void stop(VoiceId voice) override {
    if (arrived_) arrived_->stop(voice);
  }
  bool playing(VoiceId voice) const override { return arrived_ && arrived_->playing(voice); }
  void setVolume(float) override {}  // the device takes the global volume when it comes

  void arrive(const std::shared_ptr<AudioDevice>& device) {
    arrived_ = device;
    for (auto& weak : clips_) {
      auto clip = weak.lock();
      if (!clip) continue;
      std::string why;
      clip->real = device->load(clip->file, clip->name(), &why);
      if (!clip->real)
        Log::error("audio: cannot load sound clip \"" + clip->name() + "\" (" + clip->file.string() + "): " + why);
    }
    clips_.clear();
  }

 private:
  std::shared_ptr<AudioDevice> arrived_;
  std::vector<std::weak_ptr<PendingClip>> clips_;
};

// An SDL thread, not a std::thread: SDL frees what it keeps per thread only for its own.
struct Opening {
  SDL_Thread* thread = nullptr;
  Opened result;
  SDL_atomic_t done{0};
  PostQueue* posts = nullptr;  // the main thread's, told when the device is there
  bool valid() const { return thread != nullptr; }
  bool finished() { return SDL_AtomicGet(&done) != 0; }
  Opened get() {
    SDL_WaitThread(thread, nullptr);
    thread = nullptr;
    return std::move(result);
  }
};

struct State {
  std::shared_ptr<AudioDevice> device;
  std::shared_ptr<PendingDevice> pending;  // while a background open is under way
  float volume = 1.f;
  Opening opening;
};

State& state() {
  static State s;
  static StaticReset reset([] {
    if (state().opening.valid()) state().opening.get();
    state().device.reset();
    state().pending.reset();
    state().volume = 1.f;
  });
  return s;
}

// Puts the opened device (or the silent one when none could be opened) in place.
void install(Opened o) {
  auto& s = state();
  if (o.device) {
    s.device = std::move(o.device);
  } else {
    Log::warning("audio: no sound device (" + o.why + "); the game runs without sound");
    s.device = std::make_shared<NullAudioDevice>();
  }
  s.device->setVolume(s.volume);
  if (auto pending = std::move(s.pending)) pending->arrive(s.device);
}

// The background open, once it has finished; nothing while it runs.
void collect() {
  auto& s = state();
  if (s.opening.valid() && s.opening.finished()) install(s.opening.get());
}

}  // namespace

AudioDevice& Audio::device() { return *deviceShared(); }

void Audio::openInBackground() {
  auto& s = state();
  if (s.device || s.opening.valid()) return;
  // Nothing else touches SDL's audio or the mixer until the device is installed.
  s.pending = std::make_shared<PendingDevice>();
  s.opening.posts = Engine::hasCurrent() ? &Engine::current().posts() : nullptr;
  SDL_AtomicSet(&s.opening.done, 0);
  s.opening.thread = SDL_CreateThread(
      [](void* into) {
        auto* o = static_cast<Opening*>(into);
        o->result = openSdl();
        SDL_AtomicSet(&o->done, 1);
        if (o->posts) o->posts->post(collect);
        return 0;
      },
      "audio open", &s.opening);
  if (!s.opening.thread) {
    s.pending.reset();
    install(openSdl());
  }
}

std::shared_ptr<AudioDevice> Audio::deviceShared() {
  auto& s = state();
  // With a main thread to tell, the device comes in at the start of a frame, never in its middle.
  if (!s.opening.posts) collect();
  if (s.device) return s.device;
  if (s.pending) return s.pending;
  install(openSdl());
  return s.device;
}

void Audio::setDevice(std::shared_ptr<AudioDevice> device) {
  auto& s = state();
  if (s.opening.valid()) s.opening.get();  // the device put in place wins
  s.pending.reset();
  s.device = std::move(device);
  if (s.device) s.device->setVolume(s.volume);
}

bool Audio::hasDevice() { return state().device != nullptr; }

float Audio::volume() { return state().volume; }

void Audio::setVolume(float volume) {
  auto& s = state();
  s.volume = std::clamp(volume, 0.f, 1.f);
  if (s.device) s.device->setVolume(s.volume);
}

std::shared_ptr<AudioClip> Audio::loadClip(const std::string& name) {
  static const Resources fallback;  // tools and tests that run without an Engine
  const Resources& res = Engine::hasCurrent() ? Engine::current().resources() : fallback;
  auto file = res.find(name, {".wav"});
  if (!file) {
    Log::error("audio: sound clip \"" + name + "\" not found");
    return nullptr;
  }
  std::string why;
  auto clip = device().load(*file, name, &why);
  if (!clip) Log::error("audio: cannot load sound clip \"" + name + "\" (" + file->string() + "): " + why);
  return clip;
}

}  // namespace engine
