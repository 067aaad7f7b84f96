/*
 * Looks up clips by sound type and plays them through one audio source. The play methods fetch the
 * clip first and the source second, and both lookups throw a LookupError instead of returning
 * null, so a missing clip or player fails before any sound is stopped or started.
 */
#include "framework/sound/SoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/LookupError.h"
#include "engine/core/StaticResets.h"

namespace Korvane::Quelt {

SoundManager* SoundManager::instance = nullptr;

namespace {
engine::StaticReset resetInstance([] { SoundManager::instance = nullptr; });
}

void SoundManager::onCreate() {
  if (!instance) instance = this;
  engine().dontDestroyOnLoad(object());
}

void SoundManager::onDestroy() {
  // A second manager being destroyed must not clear the pointer to the first.
  if (instance == this) instance = nullptr;
}

const engine::AudioClip& SoundManager::Clip(SoundType type) const {
  const int i = static_cast<int>(type);
  // The range test comes first so that the slot is only read when it exists: a list of 21 accepts
  // 0 to 20. An empty slot fails the same way as a bad index.
  if (i < 0 || i >= static_cast<int>(soundList.size()) || !soundList[static_cast<size_t>(i)]) {
    const std::string_view member = SoundTypeName(type);
    throw engine::LookupError("SoundManager: no clip for sound " +
                              (member.empty() ? std::string("?") : std::string(member)) + " (index " +
                              std::to_string(i) + ", " + std::to_string(soundList.size()) + " clips)");
  }
  return *soundList[static_cast<size_t>(i)];
}

engine::AudioSource& SoundManager::Source() const {
  if (!audioSource) throw engine::LookupError("SoundManager: no audio source");
  return *audioSource;
}

void SoundManager::PlaySound(SoundType type) {
  const auto& clip = Clip(type);
  Source().playOneShot(clip);
}

void SoundManager::PlaySoundWithoutDuplicate(SoundType type) {
  const auto& clip = Clip(type);
  auto& source = Source();
  if (source.isPlaying()) source.stop();
  source.playOneShot(clip);
}

void SoundManager::SoundClose() {
  auto& source = Source();
  if (source.isPlaying()) source.stop();
}

std::vector<std::shared_ptr<engine::AudioClip>> SoundManager::LoadSoundList(const std::string& folder) {
  std::vector<std::shared_ptr<engine::AudioClip>> list;
  list.reserve(SoundTypeCount);
  // A missing clip still takes up its slot, which keeps positions equal to the enum values: Bid is
  // the sixth name and lands at index 5.
  for (auto member : SoundTypeNames) list.push_back(engine::Audio::loadClip(folder + "/" + std::string(member)));
  return list;
}

}  // namespace Korvane::Quelt
