/*
 * Clips start as sample buffers filled by an oscillator or a noise generator, each sample
 * multiplied by its envelope, and are then filtered, layered and levelled in place. The generators
 * return new buffers, while the filters, mix and the level functions change the caller's. Levels
 * are not limited here, so layered clips may pass ±1 until normalise scales them. No state
 * survives between calls, so the same arguments give the same clip.
 */
#include "tools/sounds/Synth.h"

#include <algorithm>
#include <cmath>

namespace sounds {
namespace {

constexpr float kPi = 3.14159265358979f;

// Rounds to the nearest sample, so 0.002 s (88.2 samples) gives 88; negative times count as zero.
size_t frames(float seconds) { return static_cast<size_t>(std::max(0.f, seconds) * kRate + 0.5f); }

// The three stages multiply, so in a clip shorter than attack plus release the fade-out cuts into
// the rise. With a decay of 0 the exponential stays at 1 and the level holds until the release.
float envelope(const Env& e, float t, float seconds) {
  float a = e.attack > 0.f && t < e.attack ? t / e.attack : 1.f;
  if (t >= e.attack) a *= std::exp(-e.decay * (t - e.attack));
  const float left = seconds - t;
  if (e.release > 0.f && left < e.release) a *= std::max(0.f, left / e.release);
  return a;
}

float oscillator(Wave w, float phase) {  // phase in cycles, 0..1
  switch (w) {
    case Wave::Sine:
      return std::sin(2.f * kPi * phase);
    case Wave::Triangle:
      return 1.f - 4.f * std::fabs(phase - 0.5f);
    case Wave::Square:
      return phase < 0.5f ? 1.f : -1.f;
    case Wave::Saw:
      return 2.f * phase - 1.f;
  }
  return 0.f;
}

// RBJ biquad, direct form I; coefficients may change per sample.
struct Biquad {
  float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;

  enum class Kind { Low, High, Band };
  void set(Kind kind, float freq, float q) {
    // Keeps w above 0 and below pi, so for a positive q alpha is positive and the filter stays
    // stable. The top is 19845 Hz, under half the sample rate.
    freq = std::clamp(freq, 10.f, kRate * 0.45f);
    const float w = 2.f * kPi * freq / kRate;
    const float cw = std::cos(w), alpha = std::sin(w) / (2.f * q);
    float nb0, nb1, nb2;
    switch (kind) {
      case Kind::Low:
        nb0 = (1 - cw) / 2;
        nb1 = 1 - cw;
        nb2 = (1 - cw) / 2;
        break;
      case Kind::High:
        nb0 = (1 + cw) / 2;
        nb1 = -(1 + cw);
        nb2 = (1 + cw) / 2;
        break;
      default:
        nb0 = alpha;
        nb1 = 0;
        nb2 = -alpha;
        break;
    }
    // Dividing by a0 here lets run leave it out of its sum.
    const float a0 = 1 + alpha;
    b0 = nb0 / a0;
    b1 = nb1 / a0;
    b2 = nb2 / a0;
    a1 = -2 * cw / a0;
    a2 = (1 - alpha) / a0;
  }
  float run(float x) {
    const float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

void filter(Samples& s, Biquad::Kind kind, float freq, float q) {
  Biquad f;
  f.set(kind, freq, q);
  for (auto& v : s) v = f.run(v);
}

}  // namespace

float midi(int note) { return 440.f * std::pow(2.f, (note - 69) / 12.f); }

Samples tone(float freq, float seconds, Wave wave, Env env, float vibrato) {
  Samples s(frames(seconds));
  // Phase is accumulated step by step rather than computed as f * t, so a changing pitch bends the
  // wave without jumps. Dropping the whole cycles keeps it in the 0..1 range that oscillator
  // expects.
  float phase = 0.f;
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float f = vibrato > 0.f ? freq * std::pow(2.f, vibrato / 12.f * std::sin(2.f * kPi * 5.5f * t)) : freq;
    s[i] = oscillator(wave, phase) * envelope(env, t, seconds);
    phase += f / kRate;
    phase -= std::floor(phase);
  }
  return s;
}

Samples glide(float f0, float f1, float seconds, Wave wave, Env env) {
  Samples s(frames(seconds));
  float phase = 0.f;
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    // Equal times cover equal musical intervals: from 300 to 1200 Hz the midpoint is 600, not 750.
    // Both frequencies must be above zero.
    const float f = f0 * std::pow(f1 / f0, t / seconds);
    s[i] = oscillator(wave, phase) * envelope(env, t, seconds);
    phase += f / kRate;
    phase -= std::floor(phase);
  }
  return s;
}

Samples bell(float freq, float seconds, float brightness) {
  // Partial ratios of a bar struck near its end, each with its own decay.
  struct Partial {
    float ratio, level, decay;
  };
  const Partial partials[] = {{1.f, 1.f, 5.f}, {2.756f, 0.45f, 11.f}, {5.404f, 0.22f, 19.f}, {8.933f, 0.1f, 30.f}};
  Samples out(frames(seconds));
  for (auto& p : partials) {
    // Brightness scales the overtones only; the fundamental keeps its full level.
    const float level = p.ratio > 1.f ? p.level * brightness : p.level;
    mix(out, tone(freq * p.ratio, seconds, Wave::Sine, {0.002f, p.decay, 0.02f}), 0.f, level);
  }
  return out;
}

Samples ping(float freq, float seconds, float decay) {
  return tone(freq, seconds, Wave::Sine, {0.0005f, decay, 0.003f});
}

Samples noise(float seconds, uint32_t seed, Env env) {
  Samples s(frames(seconds));
  // Xorshift can never leave zero, so a seed of 0 is swapped for a fixed non-zero one.
  uint32_t x = seed ? seed : 0x9E3779B9u;
  for (size_t i = 0; i < s.size(); ++i) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    const float white = static_cast<float>(x) / 2147483648.f - 1.f;
    s[i] = white * envelope(env, static_cast<float>(i) / kRate, seconds);
  }
  return s;
}

void lowpass(Samples& s, float cutoff, float q) { filter(s, Biquad::Kind::Low, cutoff, q); }
void highpass(Samples& s, float cutoff, float q) { filter(s, Biquad::Kind::High, cutoff, q); }
void bandpass(Samples& s, float centre, float q) { filter(s, Biquad::Kind::Band, centre, q); }

// Points must be in ascending order of `at`; before the first and after the last, the end
// frequency holds. With {0, 400}, {0.55, 4000}, u = 0.275 gives w = 0.5 and about 1265 Hz.
void bandSweep(Samples& s, const std::vector<SweepPoint>& points, float q) {
  if (s.empty() || points.empty()) return;
  Biquad f;
  for (size_t i = 0; i < s.size(); ++i) {
    const float u = static_cast<float>(i) / static_cast<float>(s.size());
    // Exponential interpolation between neighbouring points: pitch moves evenly.
    float freq = points.back().freq;
    if (u <= points.front().at) {
      freq = points.front().freq;
    } else {
      for (size_t k = 1; k < points.size(); ++k) {
        if (u <= points[k].at) {
          const auto& a = points[k - 1];
          const auto& b = points[k];
          // The lower bound avoids dividing by zero when two points share a time.
          const float w = (u - a.at) / std::max(1e-6f, b.at - a.at);
          freq = a.freq * std::pow(b.freq / a.freq, w);
          break;
        }
      }
    }
    // Retunes about every 0.7 ms, which spares the trigonometry on the other samples. Sample 0 is
    // included, so the filter never runs on its pass-through defaults.
    if (i % 32 == 0) f.set(Biquad::Kind::Band, freq, q);
    s[i] = f.run(s[i]);
  }
}

// `src` must not be `dst` itself, since the resize would change both. A gap between the old end
// and `start` is filled with silence.
void mix(Samples& dst, const Samples& src, float at, float g) {
  const size_t start = frames(at);
  if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.f);
  for (size_t i = 0; i < src.size(); ++i) dst[start + i] += src[i] * g;
}

void gain(Samples& s, float g) {
  for (auto& v : s) v *= g;
}

void normalise(Samples& s, float peak) {
  float m = 0.f;
  for (float v : s) m = std::max(m, std::fabs(v));
  if (m > 0.f) gain(s, peak / m);
}

void softEdges(Samples& s, float seconds) {
  // Stopping at half the clip keeps the two fades from overlapping. The first and last samples
  // become exactly 0.
  const size_t n = std::min(frames(seconds), s.size() / 2);
  for (size_t i = 0; i < n; ++i) {
    const float k = static_cast<float>(i) / static_cast<float>(n);
    s[i] *= k;
    s[s.size() - 1 - i] *= k;
  }
}

}  // namespace sounds
