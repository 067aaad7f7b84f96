#include "engine/audio/Audio.h"

#include <SDL.h>

#include <algorithm>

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

// An SDL thread, not a std::thread: SDL frees what it keeps per thread only for its own.
struct Opening {
  SDL_Thread* thread = nullptr;
  Opened result;
  bool valid() const { return thread != nullptr; }
  Opened get() {
    SDL_WaitThread(thread, nullptr);
    thread = nullptr;
    return std::move(result);
  }
};

struct State {
  std::shared_ptr<AudioDevice> device;
  float volume = 1.f;
  Opening opening;  // a background open under way
};

State& state() {
  static State s;
  static StaticReset reset([] {
    if (state().opening.valid()) state().opening.get();
    state().device.reset();
    state().volume = 1.f;
  });
  return s;
}

}  // namespace

AudioDevice& Audio::device() { return *deviceShared(); }

void Audio::openInBackground() {
  auto& s = state();
  if (s.device || s.opening.valid()) return;
  // Nothing else touches SDL's audio or the mixer until the first use joins it.
  s.opening.thread = SDL_CreateThread(
      [](void* into) {
        static_cast<Opening*>(into)->result = openSdl();
        return 0;
      },
      "audio open", &s.opening);
}

std::shared_ptr<AudioDevice> Audio::deviceShared() {
  auto& s = state();
  if (!s.device) {
    Opened o = s.opening.valid() ? s.opening.get() : openSdl();
    if (o.device) {
      s.device = std::move(o.device);
    } else {
      Log::warning("audio: no sound device (" + o.why + "); the game runs without sound");
      s.device = std::make_shared<NullAudioDevice>();
    }
    s.device->setVolume(s.volume);
  }
  return s.device;
}

void Audio::setDevice(std::shared_ptr<AudioDevice> device) {
  auto& s = state();
  if (s.opening.valid()) s.opening.get();  // the device put in place wins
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
