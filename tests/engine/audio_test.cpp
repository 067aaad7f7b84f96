// The audio layer: one-shot voices on a sound player, the global volume, clips
// by resource name and what happens when a clip or the sound device is missing.
#include "engine/audio/Audio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;
using engine::Audio;
using engine::AudioCall;
using engine::NullAudioDevice;

namespace {

// A 16-bit mono sine clip, written by hand so the test needs no generated data.
void writeTone(const fs::path& file, float seconds, float freq) {
  // At 44100 frames a second, 0.25 s is 11025 frames, or 22050 bytes of samples.
  const uint32_t frames = static_cast<uint32_t>(seconds * 44100.f);
  std::string bytes;
  // Writes the low byte first, as WAV requires, whatever the byte order of the host.
  auto put16 = [&](uint16_t v) {
    bytes.push_back(char(v & 0xFF));
    bytes.push_back(char(v >> 8));
  };
  auto put32 = [&](uint32_t v) {
    put16(uint16_t(v & 0xFFFF));
    put16(uint16_t(v >> 16));
  };
  bytes += "RIFF";
  // The RIFF size leaves out its own 8-byte header: 4 bytes for "WAVE", 24 for the format chunk, 8
  // for the data header and then the samples. For 11025 frames that is 22086.
  put32(36 + frames * 2);
  bytes += "WAVEfmt ";
  put32(16);
  for (uint16_t v : {1, 1}) put16(v);  // PCM, mono
  put32(44100);
  // Bytes per second, 44100 frames of 2 bytes; then come the bytes per frame and the bits per
  // sample. These three have to agree with the rate and the mono layout above.
  put32(88200);
  put16(2);
  put16(16);
  bytes += "data";
  put32(frames * 2);
  // The peak of 12000 stays well within the 16-bit range, so the narrowing cast cannot wrap.
  for (uint32_t i = 0; i < frames; ++i)
    put16(uint16_t(int16_t(std::lround(12000.0 * std::sin(2.0 * M_PI * freq * i / 44100.0)))));
  // The temporary stream closes at the end of the statement, so the file is complete when the
  // function returns.
  std::ofstream(file, std::ios::binary) << bytes;
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name make the directory unique, so tests running in parallel do
    // not delete each other's clips.
    dir_ = fs::temp_directory_path() / ("quelt_audio_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_ / "Clips");
    writeTone(dir_ / "Clips/beep.wav", 0.25f, 880.f);
    writeTone(dir_ / "Clips/boop.wav", 0.5f, 440.f);
    // The file exists but holds no sound data, which separates a clip that cannot be read from one
    // that cannot be found.
    std::ofstream(dir_ / "Clips/broken.wav") << "not a sound";
    engine_.emplace();
    engine_->resources().setRoots({dir_});
  }
  // The engine goes first, while the clip files that it reads still exist.
  void TearDown() override {
    engine_.reset();
    fs::remove_all(dir_);
  }
  // Returns the device as well as installing it, so a test can read the recorded calls and move
  // the device's clock.
  std::shared_ptr<NullAudioDevice> installNull() {
    auto dev = std::make_shared<NullAudioDevice>();
    Audio::setDevice(dev);
    return dev;
  }
  engine::AudioSource* makeSource() { return engine_->createObject("Speaker")->addComponent<engine::AudioSource>(); }

  fs::path dir_;
  // Optional, so that the engine's life starts and ends at chosen points in SetUp and TearDown
  // rather than with the fixture object.
  std::optional<engine::Engine> engine_;
};

// One source carries several voices at once: the second shot does not cut the first, and a single
// stop() sends one Stop for each, in the order they were started.
TEST_F(AudioTest, OneShotsOverlapAndStopCutsThemAll) {
  auto dev = installNull();
  auto beep = Audio::loadClip("Clips/beep");
  auto boop = Audio::loadClip("Clips/boop");
  ASSERT_TRUE(beep && boop);
  EXPECT_NEAR(beep->length(), 0.25f, 1e-3f);
  auto* src = makeSource();

  src->playOneShot(*beep);
  src->playOneShot(*boop);
  EXPECT_TRUE(src->isPlaying());
  EXPECT_EQ(dev->playingCount(), 2u);
  src->stop();
  EXPECT_FALSE(src->isPlaying());
  auto stops = dev->calls(AudioCall::Kind::Stop);
  ASSERT_EQ(stops.size(), 2u);
  EXPECT_EQ(stops[0].clip, "Clips/beep");
  EXPECT_EQ(stops[1].clip, "Clips/boop");
}

TEST_F(AudioTest, VoiceEndsWithItsClipAndIsNotStoppedAgain) {
  auto dev = installNull();
  auto beep = Audio::loadClip("Clips/beep");
  auto boop = Audio::loadClip("Clips/boop");
  auto* src = makeSource();
  src->playOneShot(*beep);
  src->playOneShot(*boop);
  // The null device's time is moved by hand here: 0.3 s is past the 0.25 s of beep but short of
  // the 0.5 s of boop.
  dev->advance(0.3f);  // beep is over, boop is not
  EXPECT_TRUE(src->isPlaying());
  EXPECT_EQ(dev->playingCount(), 1u);
  src->stop();
  auto stops = dev->calls(AudioCall::Kind::Stop);
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_EQ(stops[0].clip, "Clips/boop");

  src->playOneShot(*beep);
  dev->advance(0.3f);
  EXPECT_FALSE(src->isPlaying());
  src->stop();
  // Recorded calls accumulate, so a count still at 1 is the earlier Stop of boop; stopping a
  // source whose voice has run out sends nothing.
  EXPECT_EQ(dev->calls(AudioCall::Kind::Stop).size(), 1u);
}

// Deactivating the object stops its voice at once. A later shot does not reach the device, so the
// Play count stays at the first one, and a warning is logged instead.
TEST_F(AudioTest, InactiveSourceIsSilencedAndPlaysNothing) {
  auto dev = installNull();
  auto beep = Audio::loadClip("Clips/beep");
  auto* src = makeSource();
  src->playOneShot(*beep);
  src->object()->setActive(false);
  EXPECT_EQ(dev->calls(AudioCall::Kind::Stop).size(), 1u);
  EXPECT_EQ(dev->playingCount(), 0u);

  engine::Log::Capture log;
  src->playOneShot(*beep);
  EXPECT_EQ(dev->calls(AudioCall::Kind::Play).size(), 1u);
  EXPECT_EQ(log.count(engine::LogLevel::Warning, "disabled"), 1);
}

// The volume is held apart from the device and handed over when one is installed. Values outside 0
// to 1 are clamped: 3 becomes 1 and -1 becomes 0.
TEST_F(AudioTest, GlobalVolumeIsClampedAndReachesDevicesOpenedLater) {
  Audio::setVolume(0.f);  // before any device exists, as a stored "sound off" at start-up
  auto dev = installNull();
  EXPECT_EQ(dev->volume(), 0.f);
  auto beep = Audio::loadClip("Clips/beep");
  auto* src = makeSource();
  src->playOneShot(*beep);
  Audio::setVolume(3.f);
  EXPECT_EQ(Audio::volume(), 1.f);
  src->playOneShot(*beep);
  Audio::setVolume(-1.f);
  EXPECT_EQ(Audio::volume(), 0.f);

  // Each Play records the volume in force at that moment, so the final change to 0 leaves the
  // second entry at 1.
  auto plays = dev->calls(AudioCall::Kind::Play);
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[0].volume, 0.f);
  EXPECT_EQ(plays[1].volume, 1.f);
  EXPECT_EQ(dev->volume(), 0.f);
}

TEST_F(AudioTest, MissingOrBrokenClipLogsItsNameAndYieldsNothing) {
  auto dev = installNull();
  struct Case {
    const char* name;
    const char* says;
  } cases[] = {{"Clips/none", "not found"}, {"Clips/broken", "cannot load"}, {"../Clips/beep", "not found"}};
  for (auto& c : cases) {
    // A fresh capture for each case, so that exactly one error is counted per clip. Each message
    // has to carry the requested name as well as the reason.
    engine::Log::Capture log;
    EXPECT_EQ(Audio::loadClip(c.name), nullptr) << c.name;
    EXPECT_EQ(log.count(engine::LogLevel::Error, c.says), 1) << c.name;
    EXPECT_TRUE(log.contains(c.name)) << c.name;
  }
}

TEST_F(AudioTest, SdlDeviceOpensOnFirstUseAndPlays) {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  // Without the dummy driver the test would need real sound hardware, so it is skipped.
  if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "runs on the dummy audio driver";
  Audio::setVolume(0.5f);
  // Setting the volume does not open a device; the first clip load does. The Mix_ calls below
  // therefore have to come after that load.
  EXPECT_FALSE(Audio::hasDevice());
  auto beep = Audio::loadClip("Clips/beep");
  ASSERT_TRUE(beep);
  EXPECT_EQ(Audio::device().name().rfind("SDL2_mixer", 0), 0u) << Audio::device().name();
  // Passing -1 reads the master volume without changing it; 0.5 maps to half of the mixer's
  // maximum.
  EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 2);
  EXPECT_NEAR(beep->length(), 0.25f, 0.01f);

  auto* src = makeSource();
  src->playOneShot(*beep);
  src->playOneShot(*beep);
  EXPECT_TRUE(src->isPlaying());
  // Channel -1 stands for all channels, so this is the number of voices sounding in the whole
  // mixer.
  EXPECT_EQ(Mix_Playing(-1), 2);
  src->stop();
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(Mix_Playing(-1), 0);

  Audio::setVolume(0.f);
  EXPECT_EQ(Mix_MasterVolume(-1), 0);
  engine::Log::Capture log;
  EXPECT_EQ(Audio::loadClip("Clips/broken"), nullptr);
  EXPECT_EQ(log.count(engine::LogLevel::Error, "Clips/broken"), 1);
}

// The device opens on its own thread: the clips read meanwhile play nothing, and sound once
// the frame after the device opened has put it in place.
TEST_F(AudioTest, ClipsReadWhileTheDeviceOpensAreSilentUntilItComes) {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "runs on the dummy audio driver";
  Audio::openInBackground();
  auto beep = Audio::loadClip("Clips/beep");
  ASSERT_TRUE(beep);
  EXPECT_NEAR(beep->length(), 0.25f, 0.01f) << "read as the device will read it";
  engine::Log::Capture log;
  EXPECT_EQ(Audio::loadClip("Clips/broken"), nullptr);
  EXPECT_EQ(log.count(engine::LogLevel::Error, "Clips/broken"), 1) << "a broken clip fails at once";
  auto* src = makeSource();
  src->playOneShot(*beep);
  EXPECT_FALSE(src->isPlaying());
  // Only a frame puts the opened device in place and none has run yet, so this check does not race
  // with the opening thread.
  EXPECT_FALSE(Audio::hasDevice());
  // Frames until the device is there; the deadline only guards against a device that never comes.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // Sleeping alone would not end the wait: step() has to run for the device to be installed. The
  // pause leaves the opening thread time to work.
  while (!Audio::hasDevice() && std::chrono::steady_clock::now() < deadline) {
    engine_->step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(Audio::hasDevice()) << "the device never came";
  EXPECT_EQ(Audio::device().name().rfind("SDL2_mixer", 0), 0u) << Audio::device().name();
  src->playOneShot(*beep);
  EXPECT_TRUE(src->isPlaying());
  // One voice, not two: the shot fired while the device was opening was dropped, not queued for
  // later.
  EXPECT_EQ(Mix_Playing(-1), 1);
  src->stop();
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AudioTest, NoSoundDeviceFallsBackToSilence) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // Copied into a string, because changing the environment may invalidate the pointer that getenv
  // returned.
  const std::string saved = before ? before : "";
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  engine::Log::Capture log;
  // This first load is what opens the device, so the bad driver name has to be in place before it
  // and is no longer needed after it.
  auto beep = Audio::loadClip("Clips/beep");
  // Restored before any assertion, so a fatal failure cannot leave the bad driver name to later
  // tests.
  if (before)
    ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    ::unsetenv("SDL_AUDIODRIVER");

  EXPECT_EQ(Audio::device().name(), "null");
  EXPECT_EQ(log.count(engine::LogLevel::Warning, "no sound device"), 1);
  ASSERT_TRUE(beep);
  auto* src = makeSource();
  src->playOneShot(*beep);
  // The fallback device still tracks voices, so a source reports that it is playing although
  // nothing is heard.
  EXPECT_TRUE(src->isPlaying());
}

}  // namespace
