/*
 * Emits, moves and draws the small quads of a UI particle effect. A template node fills the
 * settings, enabling the component can start emission, and each update passes the frame time to
 * simulate. That step ages and moves the living particles, removes the expired ones, then emits
 * new ones from the bursts and the steady rate. The mesh is built separately from the particle
 * list, so whatever changes the list or its particles must mark the vertices dirty.
 */
#include "engine/particles/UiParticleSystem.h"

#include <limits>

#include <algorithm>
#include <cmath>
#include <sstream>

#include <pugixml.hpp>

#include "engine/core/Engine.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/TemplateProps.h"
#include "engine/ui/Texture.h"

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180.f;

float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
float lerp(float a, float b, float t) { return a + (b - a) * t; }

// Pictures drawn in code: white with the shape in the alpha channel, so the
// particle's colour tints them.
std::shared_ptr<Texture> makeLook(UiParticleSystem::Look look) {
  constexpr int n = 64;
  auto t = std::make_shared<Texture>(n, n, look == UiParticleSystem::Look::Star ? "particle-star" : "particle-dot");
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Pixel centres mapped to -1..1 on both axes: column 0 lands at about -0.98 and column 63 at
      // 0.98, so the picture is symmetric.
      const float u = (x + 0.5f) / n * 2.f - 1.f, v = (y + 0.5f) / n * 2.f - 1.f;
      const float r = std::sqrt(u * u + v * v);
      float a = 0.f;
      if (look == UiParticleSystem::Look::Star) {
        // Four thin points (an astroid) over a small glowing core.
        const float arms = std::sqrt(std::abs(u)) + std::sqrt(std::abs(v));
        // Full inside, falling to 0 where arms reaches 1. On an axis, u = 0.25 gives arms 0.5 and
        // full alpha; on the diagonal, u = v = 0.25 gives arms 1 and nothing, which makes the
        // points thin.
        const float point = clamp01((1.f - arms) * 3.f);
        const float core = clamp01(1.f - r * 2.2f);
        a = std::max(point, core * core);
      } else {
        const float d = clamp01(1.f - r);
        // Smoothstep from rim to centre, so the dot has no hard edge: halfway out gives 0.5, three
        // quarters out about 0.16.
        a = d * d * (3.f - 2.f * d);
      }
      t->setPixel(x, y, 255, 255, 255, static_cast<uint8_t>(std::lround(a * 255.f)));
    }
  return t;
}

UiParticleSystem::Range rangeOf(const Props& p, const char* name, UiParticleSystem::Range def) {
  const Vec2 v = p.vec2(name, {def.min, def.max});
  return {v.x, v.y};
}

Component* makeParticles(Object* o, const pugi::xml_node& node) {
  Props p(node);
  auto* ps = o->addComponent<UiParticleSystem>();
  // A reference to the component's own settings. Each read passes the present value as its
  // default, so an attribute left out keeps what the component started with.
  auto& s = ps->settings();
  s.duration = std::max(0.01f, p.num("duration", s.duration));
  s.looping = p.flag("looping", s.looping);
  s.playOnEnable = p.flag("playOnEnable", s.playOnEnable);
  s.maxParticles = std::max(0, p.integer("maxParticles", s.maxParticles));
  s.rate = std::max(0.f, p.num("rate", s.rate));
  if (p.has("bursts")) {
    // "time:count time:count"
    std::istringstream in(p.str("bursts"));
    std::string item;
    while (in >> item) {
      const auto colon = item.find(':');
      UiParticleSystem::Burst b;
      // stof and stoi throw on text that is no number or out of range; the missing colon throws as
      // well, so all bad bursts end in the same message.
      try {
        if (colon == std::string::npos) throw std::invalid_argument(item);
        b.time = std::stof(item.substr(0, colon));
        b.count = std::stoi(item.substr(colon + 1));
      } catch (const std::exception&) {
        p.fail("bursts", "a burst is written time:count, not \"" + item + "\"");
      }
      s.bursts.push_back(b);
    }
  }
  s.lifetime = rangeOf(p, "lifetime", s.lifetime);
  s.speed = rangeOf(p, "speed", s.speed);
  s.size = rangeOf(p, "size", s.size);
  s.rotation = rangeOf(p, "rotation", s.rotation);
  s.spin = rangeOf(p, "spin", s.spin);
  s.gravity = p.vec2("gravity", s.gravity);
  s.drag = std::max(0.f, p.num("drag", s.drag));
  s.shape = p.enumeration("shape", s.shape,
                          {{"Point", UiParticleSystem::Shape::Point},
                           {"Circle", UiParticleSystem::Shape::Circle},
                           {"Rectangle", UiParticleSystem::Shape::Rectangle}});
  s.shapeSize = p.vec2("shapeSize", s.shapeSize);
  s.direction = p.num("direction", s.direction);
  s.spread = p.num("spread", s.spread);
  s.radial = p.flag("radial", s.radial);
  if (p.has("colors")) {
    // Listed colours replace the defaults instead of joining them. A blank list falls back to
    // white below, so the list is not left empty.
    s.colors.clear();
    std::istringstream in(p.str("colors"));
    std::string item;
    while (in >> item) {
      auto c = Color::parse(item);
      if (!c) p.fail("colors", "unknown colour \"" + item + "\"");
      s.colors.push_back(*c);
    }
    if (s.colors.empty()) s.colors.push_back(Color::white());
  }
  s.fadeIn = clamp01(p.num("fadeIn", s.fadeIn));
  s.endAlpha = clamp01(p.num("endAlpha", s.endAlpha));
  s.endSize = std::max(0.f, p.num("endSize", s.endSize));
  s.aspect = std::max(0.f, p.num("aspect", s.aspect));
  s.flutter = p.num("flutter", s.flutter);
  s.alignToVelocity = p.flag("alignToVelocity", s.alignToVelocity);
  s.look = p.enumeration("look", s.look,
                         {{"Square", UiParticleSystem::Look::Square},
                          {"Dot", UiParticleSystem::Look::Dot},
                          {"Star", UiParticleSystem::Look::Star}});
  s.unscaledTime = p.flag("unscaledTime", s.unscaledTime);
  s.seed = static_cast<uint32_t>(p.integer("seed", static_cast<int>(s.seed)));
  ps->setColor(p.color("color", ps->color()));
  // Stays after all the reads above; a property read later would not yet count as used.
  p.checkAllUsed();
  return ps;
}

// Registers the component during static initialisation. The has() test in registerComponent makes
// a further explicit call do nothing.
const bool kRegistered = (UiParticleSystem::registerComponent(), true);
}  // namespace

void UiParticleSystem::registerComponent() {
  if (!ComponentRegistry::has("UiParticleSystem"))
    ComponentRegistry::add<UiParticleSystem>("UiParticleSystem", makeParticles);
}

UiParticleSystem::UiParticleSystem() { setRaycastTarget(false); }
UiParticleSystem::~UiParticleSystem() = default;

const std::shared_ptr<Texture>& UiParticleSystem::lookTexture(Look look) {
  // Both pictures are drawn once, on the first call for any look, and then shared by all particle
  // systems.
  static const std::shared_ptr<Texture> dot = makeLook(Look::Dot);
  static const std::shared_ptr<Texture> star = makeLook(Look::Star);
  switch (look) {
    case Look::Dot: return dot;
    case Look::Star: return star;
    case Look::Square: break;
  }
  return Texture::white();
}

std::shared_ptr<Texture> UiParticleSystem::mainTexture() const { return lookTexture(settings_.look); }

// ---------------------------------------------------------------------------
// Control

void UiParticleSystem::restart() {
  // Reseeding makes each run draw the same random sequence for the same seed. Living particles are
  // kept; onEnable clears them itself before it calls this.
  random_.setSeed(settings_.seed);
  emitting_ = true;
  time_ = 0.f;
  setVerticesDirty();
}

void UiParticleSystem::play() {
  // Does nothing while emission is under way, so repeated calls don't rewind the cycle.
  if (!emitting_) restart();
}

void UiParticleSystem::stop(bool clearParticles) {
  // Without clearing, the living particles stay in the list, and simulate goes on ageing them
  // because it tests emitting_ only for new ones.
  emitting_ = false;
  if (clearParticles) clear();
}

void UiParticleSystem::clear() {
  particles_.clear();
  setVerticesDirty();
}

void UiParticleSystem::onEnable() {
  Graphic::onEnable();
  if (settings_.playOnEnable) {
    particles_.clear();
    restart();
  }
}

void UiParticleSystem::onDisable() {
  // A hidden effect starts afresh when it is shown again.
  stop(true);
  Graphic::onDisable();
}

float UiParticleSystem::secondsUntilDue() const {
  // Zero while playing asks for an update at once; infinity means no update is due.
  return isPlaying() ? 0.f : std::numeric_limits<float>::infinity();
}

void UiParticleSystem::onUpdate() {
  if (!isPlaying()) return;
  const Time& t = engine().time();
  simulate(settings_.unscaledTime ? t.unscaledDeltaTime() : t.deltaTime());
}

// ---------------------------------------------------------------------------
// Simulation

float UiParticleSystem::pick(Range r) { return r.max > r.min ? random_.range(r.min, r.max) : r.min; }

void UiParticleSystem::emit(int count) {
  const auto& s = settings_;
  // Particles over maxParticles are dropped, not queued for later. A count of zero or less emits
  // nothing.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < s.maxParticles; ++i) {
    Particle p;
    float outward = 0.f;
    switch (s.shape) {
      case Shape::Point: break;
      case Shape::Circle: {
        outward = random_.range(0.f, 2.f * kPi);
        // The square root spreads particles evenly over the disc: a draw of 0.25 gives half the
        // radius, which encloses a quarter of the area. Without it they would crowd the centre.
        const float r = s.shapeSize.x * std::sqrt(random_.value());
        p.position = {std::cos(outward) * r, std::sin(outward) * r};
        break;
      }
      case Shape::Rectangle:
        p.position = {random_.range(-0.5f, 0.5f) * s.shapeSize.x, random_.range(-0.5f, 0.5f) * s.shapeSize.y};
        break;
    }
    // Radial motion reuses the angle of the spawn point, so it needs the circle. Otherwise spread
    // is the full width of the cone: direction 90 with spread 40 gives 70 to 110 degrees.
    const float angle = (s.radial && s.shape == Shape::Circle)
                            ? outward
                            : (s.direction + random_.range(-0.5f, 0.5f) * s.spread) * kDegToRad;
    // The order of the draws from here on is part of the look for a given seed. pick draws only
    // when max exceeds min, so turning a fixed value into a range also shifts the later draws.
    const float speed = pick(s.speed);
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.life = std::max(0.01f, pick(s.lifetime));
    p.size = pick(s.size);
    p.rotation = pick(s.rotation);
    p.spin = pick(s.spin);
    p.phase = random_.value();
    p.color = s.colors.empty() ? Color::white() : s.colors[static_cast<size_t>(random_.range(0, static_cast<int>(s.colors.size())))];
    particles_.push_back(p);
  }
}

void UiParticleSystem::fireBursts(float from, float to) {
  for (const Burst& b : settings_.bursts)
    if (b.time >= from && b.time < to) emit(b.count);
}

void UiParticleSystem::simulate(float dt) {
  if (dt <= 0.f) return;
  const auto& s = settings_;
  // Share of velocity left after drag: drag 2 over 0.1 s keeps 0.8. The floor at 0 stops a long
  // step from reversing the motion.
  const float keep = std::max(0.f, 1.f - s.drag * dt);
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity = (p.velocity + s.gravity * dt) * keep;
    p.position = p.position + p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  // Before emission, so expired particles free their places under maxParticles. New ones are added
  // after the ageing loop and begin at age 0.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });

  if (emitting_) {
    // Repeats the template's lower limit because settings can also be changed in code; a zero
    // duration would make the loop below run without end when looping.
    const float duration = std::max(0.01f, s.duration);
    float from = time_, left = dt;
    // Walks the cycles this step covers; a looping emitter fires its bursts again in each.
    while (left > 0.f && emitting_) {
      // With duration 1, time 0.9 and a looping step of 0.3, the first pass covers 0.1 and ends
      // the cycle; the second covers the remaining 0.2 and leaves the time at 0.2.
      const float span = std::min(left, duration - from);
      fireBursts(from, from + span + (span == left ? 0.f : 1e-6f));
      // Counted from the start of the cycle, so a cycle gives rate x duration whatever the frame lengths.
      const float to = from + span;
      // The difference of two running totals carries fractions across frames: at rate 10, going
      // from 0.25 to 0.35 gives 3 - 2 = 1. The small addition keeps a product just under a whole
      // number from losing a particle.
      emit(static_cast<int>(std::floor(s.rate * to + 1e-4f)) - static_cast<int>(std::floor(s.rate * from + 1e-4f)));
      from += span;
      left -= span;
      if (from >= duration) {
        if (s.looping) from = 0.f;
        else emitting_ = false;
      }
    }
    time_ = from;
  }
  setVerticesDirty();
}

// ---------------------------------------------------------------------------
// Mesh: one quad per particle, rotated about its centre.

void UiParticleSystem::onPopulateMesh(VertexHelper& vh) {
  const auto& s = settings_;
  const Color tint = color();
  for (const auto& p : particles_) {
    const float t = clamp01(p.age / p.life);
    float alpha;
    // Rises to full during fadeIn, then runs to endAlpha over the rest of the life. With fadeIn
    // 0.2 and endAlpha 0, both t = 0.1 and t = 0.6 give 0.5. The inner test avoids dividing by
    // zero when fadeIn is 1.
    if (s.fadeIn > 0.f && t < s.fadeIn) alpha = t / s.fadeIn;
    else alpha = lerp(1.f, s.endAlpha, s.fadeIn < 1.f ? (t - s.fadeIn) / (1.f - s.fadeIn) : 1.f);
    const float size = p.size * lerp(1.f, s.endSize, t);
    float halfW = size * 0.5f, halfH = size * s.aspect * 0.5f;
    // Squashes the height like a turning piece of paper. At flutter 1 and phase 0 it is flat at
    // age 0.25 and full again at 0.5; the random phase keeps particles out of step.
    if (s.flutter != 0.f) halfH *= std::abs(std::cos((p.age * s.flutter + p.phase) * 2.f * kPi));
    float rot = p.rotation * kDegToRad;
    // Replaces the particle's own rotation. The quarter turn makes the quad's height axis follow
    // the motion: moving straight up gives rotation 0.
    if (s.alignToVelocity) rot = std::atan2(p.velocity.y, p.velocity.x) - kPi * 0.5f;
    const float c = std::cos(rot), sn = std::sin(rot);
    Color col = p.color * tint;
    col.a *= alpha;
    const Color32 c32 = col.to32();
    auto corner = [&](float x, float y) { return Vec3{p.position.x + x * c - y * sn, p.position.y + x * sn + y * c, 0.f}; };
    // Indices count from the vertices already in the helper, so it must be read before this quad's
    // four are added.
    const int base = vh.currentVertCount();
    vh.addVert(corner(-halfW, -halfH), c32, {0.f, 0.f});
    vh.addVert(corner(-halfW, halfH), c32, {0.f, 1.f});
    vh.addVert(corner(halfW, halfH), c32, {1.f, 1.f});
    vh.addVert(corner(halfW, -halfH), c32, {1.f, 0.f});
    vh.addTriangle(base, base + 1, base + 2);
    vh.addTriangle(base + 2, base + 3, base);
  }
}

}  // namespace engine
