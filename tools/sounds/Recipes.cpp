#include "tools/sounds/Recipes.h"

namespace sounds {
namespace {

// ---- building blocks -------------------------------------------------------

// A card sliding over cloth: band-limited noise that swells and fades.
Samples slide(float seconds, uint32_t seed, float centre) {
  Samples s = noise(seconds, seed, {seconds * 0.25f, 6.f / seconds, seconds * 0.3f});
  bandpass(s, centre, 0.9f);
  return s;
}

// One card edge snapping past the thumb.
Samples tick(uint32_t seed, float centre) {
  Samples s = noise(0.006f, seed, {0.0004f, 500.f, 0.002f});
  bandpass(s, centre, 1.6f);
  return s;
}

// A soft low knock, as of a card landing on the table.
Samples thud(float freq) {
  Samples s = glide(freq * 1.6f, freq, 0.07f, Wave::Sine, {0.001f, 45.f, 0.02f});
  Samples body = noise(0.04f, 77, {0.001f, 80.f, 0.01f});
  lowpass(body, 500.f);
  mix(s, body, 0.f, 0.6f);
  return s;
}

// A brassy note: a saw softened by a low-pass, with a touch of vibrato.
Samples brass(float freq, float seconds, float decay = 1.5f) {
  Samples s = tone(freq, seconds, Wave::Saw, {0.02f, decay, 0.08f}, 0.12f);
  lowpass(s, freq * 4.f, 0.9f);
  return s;
}

Samples finish(Samples s, float peak) {
  normalise(s, peak);
  softEdges(s);
  return s;
}

// ---- the sounds ------------------------------------------------------------

Samples commonBtnClick() {
  Samples s = ping(2200.f, 0.05f, 90.f);
  Samples transient = noise(0.004f, 11, {0.0002f, 0.f, 0.002f});
  highpass(transient, 3000.f);
  mix(s, transient, 0.f, 0.5f);
  return finish(s, 0.6f);
}

Samples openView() {
  Samples s = glide(350.f, 900.f, 0.17f, Wave::Sine, {0.01f, 14.f, 0.05f});
  Samples air = noise(0.17f, 23, {0.03f, 10.f, 0.06f});
  lowpass(air, 2500.f);
  mix(s, air, 0.f, 0.25f);
  return finish(s, 0.6f);
}

Samples gameComplete() {
  Samples s;
  const int notes[] = {84, 88, 91, 96};  // C6 E6 G6 C7
  for (int i = 0; i < 4; ++i) mix(s, bell(midi(notes[i]), i == 3 ? 0.62f : 0.4f), 0.09f * static_cast<float>(i), 0.8f);
  return finish(s, 0.7f);
}

Samples spadesBroken() {
  Samples s = glide(160.f, 50.f, 0.25f, Wave::Sine, {0.002f, 9.f, 0.05f});
  Samples crack = noise(0.12f, 31, {0.0005f, 30.f, 0.03f});
  bandpass(crack, 2500.f, 0.7f);
  mix(s, crack, 0.f, 1.4f);
  mix(s, glide(700.f, 250.f, 0.4f, Wave::Triangle, {0.01f, 4.f, 0.08f}), 0.08f, 0.45f);
  return finish(s, 0.75f);
}

// Three riffles of a deck being squared up, each a run of edge ticks over a swish.
Samples giveCard() {
  Samples s;
  uint32_t seed = 101;
  for (int r = 0; r < 3; ++r) {
    const float start = 0.22f * static_cast<float>(r);
    mix(s, slide(0.16f, seed++, 1400.f), start, 0.35f);
    for (int k = 0; k < 7; ++k) {
      const float at = start + 0.012f + 0.019f * static_cast<float>(k) + 0.003f * static_cast<float>((k * 5) % 3);
      const float level = 0.5f + 0.5f * static_cast<float>(k < 4 ? k : 7 - k) / 3.f;
      mix(s, tick(seed++, 3000.f + 250.f * static_cast<float>(k % 4)), at, level);
    }
  }
  return finish(s, 0.6f);
}

Samples bid() {
  Samples s = bell(midi(79), 0.2f, 0.6f);     // G5
  mix(s, bell(midi(86), 0.28f, 0.6f), 0.1f);  // D6
  return finish(s, 0.65f);
}

Samples switchBtn() {
  Samples s = ping(1200.f, 0.03f, 140.f);
  mix(s, ping(1650.f, 0.03f, 160.f), 0.035f, 0.8f);
  return finish(s, 0.55f);
}

Samples dropCard() {
  Samples s = slide(0.15f, 41, 1800.f);
  mix(s, thud(140.f), 0.11f, 0.5f);
  return finish(s, 0.65f);
}

// The four cards of a trick swept together into a pile.
Samples getCardTrick() {
  Samples s = noise(0.36f, 53, {0.04f, 4.f, 0.12f});
  bandSweep(s, {{0.f, 800.f}, {1.f, 3000.f}}, 1.2f);
  for (int i = 0; i < 3; ++i)
    mix(s, slide(0.12f, 60u + static_cast<uint32_t>(i), 2200.f + 300.f * static_cast<float>(i)),
        0.07f * static_cast<float>(i), 0.6f);
  return finish(s, 0.6f);
}

Samples levelUp() {
  Samples s;
  const int notes[] = {72, 76, 79, 84, 88};  // C5 E5 G5 C6 E6
  for (int i = 0; i < 5; ++i) {
    Samples n = tone(midi(notes[i]), 0.25f, Wave::Square, {0.004f, 7.f, 0.05f});
    lowpass(n, 3500.f);
    mix(s, n, 0.08f * static_cast<float>(i), 0.5f);
  }
  return finish(s, 0.6f);
}

Samples getExp() {
  Samples s = tone(midi(100), 0.07f, Wave::Sine, {0.002f, 30.f, 0.02f});     // E7
  mix(s, tone(midi(103), 0.12f, Wave::Sine, {0.002f, 25.f, 0.03f}), 0.06f);  // G7
  Samples sparkle = noise(0.18f, 71, {0.005f, 20.f, 0.05f});
  highpass(sparkle, 6000.f);
  mix(s, sparkle, 0.f, 0.25f);
  return finish(s, 0.5f);
}

Samples tips() {
  Samples s = bell(midi(88), 0.25f, 0.3f);    // E6
  mix(s, bell(midi(83), 0.3f, 0.3f), 0.12f);  // B5
  return finish(s, 0.55f);
}

Samples bidOver() {
  Samples s;
  const int notes[] = {91, 88, 84};  // G6 E6 C6
  for (int i = 0; i < 3; ++i)
    mix(s, tone(midi(notes[i]), i == 2 ? 0.32f : 0.18f, Wave::Triangle, {0.003f, 8.f, 0.05f}),
        0.1f * static_cast<float>(i));
  return finish(s, 0.6f);
}

// A short brass call up the triad, then the chord held and fading.
Samples gameWin() {
  Samples s;
  const int call[] = {67, 72, 76, 79};  // G4 C5 E5 G5
  for (int i = 0; i < 4; ++i) mix(s, brass(midi(call[i]), 0.14f, 3.f), 0.12f * static_cast<float>(i), 0.6f);
  const int chord[] = {72, 76, 79, 84};  // C5 E5 G5 C6
  for (int n : chord) mix(s, brass(midi(n), 0.98f, 1.8f), 0.38f, 0.35f);
  mix(s, bell(midi(96), 0.8f, 0.4f), 0.38f, 0.3f);
  return finish(s, 0.75f);
}

// Three falling steps and a last note that sags.
Samples gameLose() {
  Samples s;
  const int steps[] = {67, 66, 65};  // G4 F#4 F4
  for (int i = 0; i < 3; ++i)
    mix(s, tone(midi(steps[i]), 0.26f, Wave::Triangle, {0.01f, 2.f, 0.06f}, 0.08f), 0.25f * static_cast<float>(i),
        0.7f);
  Samples last = glide(midi(64), midi(64) * 0.92f, 0.55f, Wave::Triangle, {0.01f, 2.5f, 0.2f});
  mix(s, last, 0.75f, 0.75f);
  Samples low = glide(midi(52), midi(52) * 0.92f, 0.55f, Wave::Sine, {0.01f, 2.5f, 0.2f});
  mix(s, low, 0.75f, 0.4f);
  return finish(s, 0.7f);
}

Samples rankUp() {
  Samples s = glide(300.f, 1200.f, 0.55f, Wave::Sine, {0.02f, 1.f, 0.1f});
  mix(s, glide(600.f, 2400.f, 0.55f, Wave::Sine, {0.02f, 2.f, 0.1f}), 0.f, 0.3f);
  return finish(s, 0.6f);
}

Samples rankDown() {
  Samples s = glide(1000.f, 250.f, 0.58f, Wave::Square, {0.01f, 1.5f, 0.12f});
  lowpass(s, 2200.f);
  return finish(s, 0.5f);
}

// A card turned over: the lift and the slap, two short clicks.
Samples viewCard() {
  Samples s = noise(0.012f, 83, {0.0005f, 250.f, 0.004f});
  bandpass(s, 3500.f, 1.2f);
  Samples slap = noise(0.02f, 89, {0.0005f, 150.f, 0.006f});
  bandpass(slap, 2300.f, 1.f);
  mix(s, slap, 0.06f);
  mix(s, thud(220.f), 0.06f, 0.3f);
  return finish(s, 0.6f);
}

Samples bagPenalty() {
  Samples s = tone(110.f, 0.45f, Wave::Square, {0.005f, 0.5f, 0.06f});
  mix(s, tone(116.f, 0.45f, Wave::Square, {0.005f, 0.5f, 0.06f}), 0.f, 0.8f);
  lowpass(s, 1500.f);
  return finish(s, 0.5f);
}

Samples levelUpNew() {
  Samples s = tone(midi(60), 0.95f, Wave::Triangle, {0.05f, 1.5f, 0.3f});  // C4 pad
  gain(s, 0.4f);
  const int run[] = {84, 88, 91, 96, 100, 103};  // C6 up to G7
  for (int i = 0; i < 6; ++i) mix(s, bell(midi(run[i]), 0.45f, 0.5f), 0.05f * static_cast<float>(i), 0.4f);
  Samples shimmer = noise(0.8f, 97, {0.1f, 3.f, 0.3f});
  highpass(shimmer, 7000.f);
  mix(s, shimmer, 0.1f, 0.15f);
  return finish(s, 0.7f);
}

// Air rushing past: a noise band that climbs and falls back.
Samples textFly() {
  Samples s = noise(0.5f, 113, {0.15f, 2.f, 0.2f});
  bandSweep(s, {{0.f, 400.f}, {0.55f, 4000.f}, {1.f, 800.f}}, 1.5f);
  return finish(s, 0.6f);
}

}  // namespace

const std::array<Recipe, 21> kRecipes = {{
    {"CommonBtnClick", commonBtnClick},
    {"OpenView", openView},
    {"GameComplete", gameComplete},
    {"SpadesBroken", spadesBroken},
    {"GiveCard", giveCard},
    {"Bid", bid},
    {"SwitchBtn", switchBtn},
    {"DropCard", dropCard},
    {"GetCardTrick", getCardTrick},
    {"LevelUp", levelUp},
    {"GetExp", getExp},
    {"Tips", tips},
    {"BidOVer", bidOver},
    {"GameWin", gameWin},
    {"GameLose", gameLose},
    {"RankUp", rankUp},
    {"RankDown", rankDown},
    {"ViewCard", viewCard},
    {"BagPenalty", bagPenalty},
    {"LevelUp_New", levelUpNew},
    {"TextFly", textFly},
}};

}  // namespace sounds
