// SoundManager: the clip of each SoundType on its one player, one-shots over
// each other or cutting the running one, the first instance, the global volume
// as the sound setting sets it, and a scene set up without a clip.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/LookupError.h"
#include "framework/sound/SoundManager.h"

namespace fs = std::filesystem;
using engine::AudioCall;
using namespace Korvane::Quelt;

namespace {

// Each test gets its own engine and a recording device. The device is shared with engine::Audio,
// so the tests can read back the calls that the manager caused.
class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_.emplace();
    device_ = std::make_shared<engine::NullAudioDevice>();
    engine::Audio::setDevice(device_);
  }
  // device_ is declared after engine_ and would be released first by the fixture's destructor.
  // Resetting the engine here ends its objects while the fixture still holds the device.
  void TearDown() override { engine_.reset(); }

  // The scene's sound object as the game scene sets it up.
  SoundManager* makeManager(bool withClips = true) {
    auto* obj = engine_->createObject("SoundManager");
    auto* sm = obj->addComponent<SoundManager>();
    sm->audioSource = obj->addComponent<engine::AudioSource>();
    // Tests that are only about the instance pass false and skip the loading.
    if (withClips) sm->soundList = SoundManager::LoadSoundList();
    return sm;
  }
  // Lists the clip names in playing order, from the start of the test or from the last clearCalls.
  std::vector<std::string> plays() const {
    std::vector<std::string> out;
    for (auto& c : device_->calls(AudioCall::Kind::Play)) out.push_back(c.clip);
    return out;
  }

  std::optional<engine::Engine> engine_;
  std::shared_ptr<engine::NullAudioDevice> device_;
};

TEST_F(SoundManagerTest, EachTypePlaysItsOwnClip) {
  auto* sm = makeManager();
  // makeManager has already loaded the list, one load for each type in enum order, so loads[i]
  // belongs to type i.
  auto loads = device_->calls(AudioCall::Kind::Load);
  ASSERT_EQ(loads.size(), size_t(SoundTypeCount));
  ASSERT_EQ(sm->soundList.size(), size_t(SoundTypeCount));
  for (int i = 0; i < SoundTypeCount; ++i) {
    const auto type = static_cast<SoundType>(i);
    const std::string expected = "Sound/" + std::string(SoundTypeName(type));
    EXPECT_TRUE(loads[size_t(i)].ok) << expected;
    sm->PlaySound(type);
    // The play just made is the last one recorded, so back() checks it without counting the
    // earlier ones.
    EXPECT_EQ(plays().back(), expected);
  }
  EXPECT_EQ(SoundTypeName(SoundType::DropCard), "DropCard");
  EXPECT_EQ(SoundTypeName(SoundType::TextFly), "TextFly");
}

TEST_F(SoundManagerTest, PlaySoundLayersAndWithoutDuplicateCuts) {
  auto* sm = makeManager();
  sm->PlaySound(SoundType::DropCard);
  sm->PlaySound(SoundType::DropCard);
  EXPECT_EQ(device_->playingCount(), 2u) << "both sound together";
  EXPECT_TRUE(device_->calls(AudioCall::Kind::Stop).empty());

  sm->PlaySoundWithoutDuplicate(SoundType::SwitchBtn);
  // Two stops, one for each DropCard still sounding.
  EXPECT_EQ(device_->calls(AudioCall::Kind::Stop).size(), 2u);
  EXPECT_EQ(device_->playingCount(), 1u);
  // Play being the last call shows that the stops came first. In the other order the new sound
  // would be cut as well.
  EXPECT_EQ(device_->calls().back().kind, AudioCall::Kind::Play);
  EXPECT_EQ(device_->calls().back().clip, "Sound/SwitchBtn");

  device_->advance(2.f);  // every clip is shorter than that
  // The two earlier stops have to be forgotten, or the check for no stops would fail.
  device_->clearCalls();
  sm->PlaySoundWithoutDuplicate(SoundType::GetCardTrick);
  EXPECT_TRUE(device_->calls(AudioCall::Kind::Stop).empty()) << "nothing was sounding";

  sm->SoundClose();
  // One stop, for the GetCardTrick started above. Closing again with nothing sounding adds none,
  // so the count stays at 1.
  EXPECT_EQ(device_->calls(AudioCall::Kind::Stop).size(), 1u);
  EXPECT_EQ(device_->playingCount(), 0u);
  sm->SoundClose();
  EXPECT_EQ(device_->calls(AudioCall::Kind::Stop).size(), 1u);
}

TEST_F(SoundManagerTest, FirstCreatedStaysTheInstance) {
  EXPECT_EQ(SoundManager::instance, nullptr);
  auto* first = makeManager(false);
  auto* second = makeManager(false);
  EXPECT_EQ(SoundManager::instance, first);
  // The second manager is not made the instance, yet it lives on and is kept, unlike a refused
  // SingletonMono duplicate.
  EXPECT_FALSE(second->isDestroyed());
  EXPECT_TRUE(first->object()->kept());
  EXPECT_TRUE(second->object()->kept());
  engine_->destroy(first->object());
  engine_->step();
  // Destroying the first clears the pointer; the second is still alive but does not take its
  // place.
  EXPECT_EQ(SoundManager::instance, nullptr);
}

TEST_F(SoundManagerTest, VolumeFollowsTheSoundSetting) {
  auto* sm = makeManager();
  // Sound off, as the stored setting or the settings dialog applies it.
  engine::Audio::setVolume(0.f);
  sm->PlaySound(SoundType::OpenView);
  // Sound on: the volume first, then the switch's own sound.
  engine::Audio::setVolume(1.f);
  sm->PlaySound(SoundType::SwitchBtn);

  // The full records are needed here for their volumes; this local hides the fixture's plays(),
  // which gives only names.
  auto plays = device_->calls(AudioCall::Kind::Play);
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[0].volume, 0.f);
  EXPECT_EQ(plays[1].volume, 1.f);
  auto volumes = device_->calls(AudioCall::Kind::Volume);
  ASSERT_GE(volumes.size(), 2u);
  // Counting from the back leaves room for volume calls recorded before the two made here.
  EXPECT_EQ(volumes[volumes.size() - 2].volume, 0.f);
  EXPECT_EQ(volumes.back().volume, 1.f);
}

TEST_F(SoundManagerTest, MissingClipFailsClearlyAndTheRestStillPlay) {
  // A resource folder that lacks one clip.
  const fs::path dir = fs::temp_directory_path() / ("quelt_sound_" + std::to_string(::getpid()));
  // The process id in the folder name keeps test runs going on at the same time apart.
  fs::create_directories(dir / "Sound");
  for (auto member : SoundTypeNames)
    if (member != "GetExp")
      fs::copy_file(fs::path(QUELT_BUILD_RESOURCES) / "Sound" / (std::string(member) + ".wav"),
                    dir / "Sound" / (std::string(member) + ".wav"), fs::copy_options::overwrite_existing);
  // The roots have to change before makeManager, since that is where the clips are loaded.
  engine_->resources().setRoots({dir});

  engine::Log::Capture log;
  auto* sm = makeManager();
  fs::remove_all(dir);
  EXPECT_EQ(log.count(engine::LogLevel::Error, "Sound/GetExp"), 1);
  // The missing clip keeps its slot as null, so the entries after it don't shift and each type
  // still indexes its own clip.
  EXPECT_EQ(sm->soundList[size_t(SoundType::GetExp)], nullptr);

  try {
    sm->PlaySound(SoundType::GetExp);
    FAIL() << "no error";
  } catch (const engine::LookupError& e) {
    EXPECT_NE(std::string(e.what()).find("GetExp"), std::string::npos) << e.what();
  }
  // At a dispatch point the failure is logged and the game goes on.
  log.clear();
  EXPECT_FALSE(engine::guarded("button", [&] { sm->PlaySoundWithoutDuplicate(SoundType::GetExp); }));
  // The log was cleared above, so the loading error that also names GetExp is not counted.
  EXPECT_EQ(log.count(engine::LogLevel::Error, "GetExp"), 1);
  // SoundTypeCount is the first value past the end; the valid indexes run from 0 to SoundTypeCount
  // - 1.
  EXPECT_THROW(sm->PlaySound(static_cast<SoundType>(SoundTypeCount)), engine::LookupError);

  sm->PlaySound(SoundType::Tips);
  // The failed calls recorded no play, so Tips is the only entry.
  EXPECT_EQ(plays(), std::vector<std::string>{"Sound/Tips"});

  sm->audioSource = nullptr;
  EXPECT_THROW(sm->PlaySound(SoundType::Tips), engine::LookupError);
}

}  // namespace
