// The generated sound clips against the sound table: one file per SoundType
// member, short, audible and each its own sound.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "framework/sound/SoundType.h"

namespace fs = std::filesystem;
using namespace Korvane::Quelt;

namespace {

struct Pcm {
  std::vector<float> samples;
  int freq = 0;
  int channels = 0;
  SDL_AudioFormat format = 0;
};

// Returns false, with out untouched, when SDL can't load the file. A format other than 16-bit
// little-endian still returns true but leaves samples empty, so the caller has to check format as
// well.
bool readWav(const fs::path& file, Pcm* out) {
  SDL_AudioSpec spec;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  if (!SDL_LoadWAV(file.string().c_str(), &spec, &buf, &len)) return false;
  out->freq = spec.freq;
  out->channels = spec.channels;
  out->format = spec.format;
  if (spec.format == AUDIO_S16LSB) {
    const auto* s = reinterpret_cast<const int16_t*>(buf);
    // len counts bytes, two per sample. The division maps -32768 to -1.0 and 16384 to 0.5.
    for (Uint32 i = 0; i < len / 2; ++i) out->samples.push_back(s[i] / 32768.f);
  }
  // SDL allocated the buffer, so it is released here once the samples have been copied.
  SDL_FreeWAV(buf);
  return true;
}

// Normalised correlation over the shorter clip: near 1 for the same sound.
double similarity(const std::vector<float>& a, const std::vector<float>& b) {
  const size_t n = std::min(a.size(), b.size());
  double ab = 0, aa = 0, bb = 0;
  for (size_t i = 0; i < n; ++i) ab += a[i] * b[i], aa += a[i] * a[i], bb += b[i] * b[i];
  // The absolute value makes an inverted copy count as the same sound. For {1,0} and {1,1} the
  // sums are 1, 1 and 2, giving about 0.71. A silent or empty clip gives 1.0, which avoids
  // dividing by zero and fails the limit of 0.8.
  return aa > 0 && bb > 0 ? std::fabs(ab) / std::sqrt(aa * bb) : 1.0;
}

TEST(SoundAssets, EveryClipIsShortAudibleAndDistinct) {
  const fs::path dir = fs::path(QUELT_BUILD_RESOURCES) / "Sound";
  int wavs = 0;
  for (auto& e : fs::directory_iterator(dir)) wavs += e.path().extension() == ".wav";
  EXPECT_EQ(wavs, SoundTypeCount) << "one clip per sound, no strays";

  std::vector<Pcm> clips(SoundTypeCount);
  for (int i = 0; i < SoundTypeCount; ++i) {
    const std::string name(SoundTypeNames[static_cast<size_t>(i)]);
    SCOPED_TRACE(name);
    Pcm& pcm = clips[static_cast<size_t>(i)];
    ASSERT_TRUE(readWav(dir / (name + ".wav"), &pcm)) << SDL_GetError();
    EXPECT_EQ(pcm.format, AUDIO_S16LSB);
    EXPECT_EQ(pcm.channels, 1);
    EXPECT_EQ(pcm.freq, 44100);
    // One channel at 44100 Hz is checked above, so the sample count gives the length directly:
    // 0.03 s is 1323 samples and 1.5 s is 66150.
    const double seconds = static_cast<double>(pcm.samples.size()) / 44100.0;
    EXPECT_GT(seconds, 0.03);
    EXPECT_LT(seconds, 1.5);
    double peak = 0, energy = 0;
    for (float v : pcm.samples) peak = std::max(peak, double(std::fabs(v))), energy += double(v) * v;
    EXPECT_GT(peak, 0.3);
    // The root mean square catches a clip that is silent but for one spike, which would pass the
    // peak check.
    EXPECT_GT(std::sqrt(energy / double(pcm.samples.size())), 0.03);
    // No click at either end.
    ASSERT_FALSE(pcm.samples.empty());
    // The limit is about 327 steps of the 16-bit range.
    EXPECT_LT(std::fabs(pcm.samples.front()), 0.01f);
    EXPECT_LT(std::fabs(pcm.samples.back()), 0.01f);
  }
  // Starting j at i + 1 compares each pair once and never a clip with itself.
  for (int i = 0; i < SoundTypeCount; ++i)
    for (int j = i + 1; j < SoundTypeCount; ++j)
      EXPECT_LT(similarity(clips[size_t(i)].samples, clips[size_t(j)].samples), 0.8)
          << SoundTypeNames[size_t(i)] << " sounds like " << SoundTypeNames[size_t(j)];
}

}  // namespace
