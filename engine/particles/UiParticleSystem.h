#pragma once
// A small particle emitter drawn as a UI graphic: sparkles, confetti and rain
// on a canvas. Particles live in the emitter's local space (canvas units, the
// pivot at 0,0) and are drawn as one quad each, so they sort and fade with the
// canvas like any image. Its state reads headless: playing, emitting, and the
// number of live particles.
//
//   <UiParticleSystem look="Star" rate="14" lifetime="0.6 1.2" speed="40 160" size="30 70"
//                     shape="Rectangle" shapeSize="700 260" colors="#FFE27A #FFFFFF" endSize="0.2"/>
//
// Emission: `rate` particles per second plus bursts at set times of each cycle
// of `duration` seconds (repeating when looping). Each particle takes a random
// lifetime, speed, size, rotation and spin from its ranges and one of the
// colours; gravity and drag move it, and over its life it fades in, then
// towards `endAlpha`, and scales towards `endSize`. The random numbers are the
// emitter's own (seeded), so effects never disturb the game's sequence.
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

class UiParticleSystem : public Graphic {
 public:
  enum class Shape { Point, Circle, Rectangle };
  // The picture of one particle: a plain quad, a soft dot, a four-pointed star.
  enum class Look { Square, Dot, Star };

  struct Range {
    float min = 0.f, max = 0.f;
  };
  struct Burst {
    float time = 0.f;
    int count = 0;
  };
  struct Settings {
    float duration = 1.f;
    bool looping = true;
    bool playOnEnable = true;
    int maxParticles = 200;
    float rate = 10.f;
    std::vector<Burst> bursts;
    Range lifetime{1.f, 1.f};
    Range speed{100.f, 100.f};
    Range size{20.f, 20.f};
    Range rotation{0.f, 0.f};  // degrees
    Range spin{0.f, 0.f};      // degrees per second
    Vec2 gravity{};            // canvas units per second squared
    float drag = 0.f;          // share of the velocity lost per second
    Shape shape = Shape::Point;
    Vec2 shapeSize{};  // radius (x) of a circle, width and height of a rectangle
    // Direction of travel in degrees (0 right, 90 up) and the full width of the fan around it;
    // radial circles send each particle straight out from the centre instead.
    float direction = 90.f;
    float spread = 360.f;
    bool radial = false;
    std::vector<Color> colors{Color::white()};
    float fadeIn = 0.f;  // share of the life spent fading in
    float endAlpha = 0.f;
    float endSize = 1.f;
    float aspect = 1.f;   // height over width of the quad
    float flutter = 0.f;  // turns per second of a paper flip (the height swings through zero)
    bool alignToVelocity = false;
    Look look = Look::Dot;
    bool unscaledTime = false;
    uint32_t seed = 1;
  };

  UiParticleSystem();
  ~UiParticleSystem() override;

  // Registers "UiParticleSystem" in the component registry (idempotent).
  static void registerComponent();

  Settings& settings() { return settings_; }
  const Settings& settings() const { return settings_; }

  // Starts a new cycle unless it is emitting already.
  void play();
  // Stops emitting; the particles in flight live out their lives unless cleared.
  void stop(bool clearParticles = false);
  // Removes every live particle; emission goes on if it was on.
  void clear();
  // Advances the simulation by `seconds` (the frame does this with the frame's time).
  void simulate(float seconds);

  // Emitting, or particles still alive.
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current cycle.
  float time() const { return time_; }

  std::shared_ptr<Texture> mainTexture() const override;

  // The picture of a look (made once, in memory).
  static const std::shared_ptr<Texture>& lookTexture(Look look);

 protected:
  void onEnable() override;
  void onDisable() override;
  void onUpdate() override;
  float secondsUntilDue() const override;
  void onPopulateMesh(VertexHelper& vh) override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age = 0.f, life = 1.f, size = 1.f, rotation = 0.f, spin = 0.f, phase = 0.f;
    Color color;
  };
  void restart();
  void emit(int count);
  void fireBursts(float from, float to);
  float pick(Range r);

  Settings settings_;
  std::vector<Particle> particles_;
  Random random_;
  bool emitting_ = false;
  float time_ = 0.f;
};

}  // namespace engine
