#pragma once
// Synthesis building blocks for the game's short sounds: oscillators with an
// envelope, seeded noise, biquad filters (fixed and swept) and mixing. Mono
// float samples at 44.1 kHz; everything is deterministic, so each build writes
// the same files.
#include <cstdint>
#include <vector>

namespace sounds {

inline constexpr int kRate = 44100;
using Samples = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Saw };

// Linear attack to full level, exponential decay (per second) after it, and a
// linear fade to silence over the last `release` seconds.
struct Env {
  float attack = 0.005f;
  float decay = 0.f;
  float release = 0.02f;
};

// A tone of fixed pitch; `vibrato` is the depth in semitones at 5.5 Hz.
Samples tone(float freq, float seconds, Wave wave, Env env, float vibrato = 0.f);
// A tone gliding exponentially from f0 to f1.
Samples glide(float f0, float f1, float seconds, Wave wave, Env env);
// A struck bell or marimba bar: a few inharmonic partials that die at their own rates.
Samples bell(float freq, float seconds, float brightness = 1.f);
// A damped sine burst: the body of a click.
Samples ping(float freq, float seconds, float decay);
// White noise under an envelope.
Samples noise(float seconds, uint32_t seed, Env env);

// Filters, in place.
void lowpass(Samples& s, float cutoff, float q = 0.707f);
void highpass(Samples& s, float cutoff, float q = 0.707f);
void bandpass(Samples& s, float centre, float q);
// A band-pass whose centre moves along the points (time 0..1 of the clip, Hz).
struct SweepPoint {
  float at;
  float freq;
};
void bandSweep(Samples& s, const std::vector<SweepPoint>& points, float q);

// Adds `src` times `gain` into `dst` starting at `at` seconds, growing `dst` as needed.
void mix(Samples& dst, const Samples& src, float at, float gain = 1.f);
void gain(Samples& s, float g);
// Scales to the given peak; a silent buffer stays as it is.
void normalise(Samples& s, float peak);
// Short fades at both ends so no clip starts or stops with a step.
void softEdges(Samples& s, float seconds = 0.002f);

// Equal-tempered pitch: 69 = A4 = 440 Hz.
float midi(int note);

}  // namespace sounds
