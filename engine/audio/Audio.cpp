#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"

namespace engine {
namespace {

struct State {
  std::shared_ptr<AudioDevice> device;
  float volume = 1.f;
};

State& state() {
  static State s;
  static StaticReset reset([] {
    state().device.reset();
    state().volume = 1.f;
  });
  return s;
}

}  // namespace

AudioDevice& Audio::device() { return *deviceShared(); }

std::shared_ptr<AudioDevice> Audio::deviceShared() {
  auto& s = state();
  if (!s.device) {
    std::string why;
    if (auto sdl = SdlAudioDevice::open(&why)) {
      s.device = std::move(sdl);
    } else {
      Log::warning("audio: no sound device (" + why + "); the game runs without sound");
      s.device = std::make_shared<NullAudioDevice>();
    }
    s.device->setVolume(s.volume);
  }
  return s.device;
}

void Audio::setDevice(std::shared_ptr<AudioDevice> device) {
  auto& s = state();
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
