// The UI particle emitter: emission by rate and bursts per cycle, the end of a
// cycle that does not loop, scaled and unscaled time, the particle cap, stop
// and clear, its mesh, its template form, and the same particles for the same seed.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/particles/UiParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TemplateError.h"
#include "engine/ui/UiTemplate.h"

using namespace engine;

namespace {

// Checks emitters by their particle counts, state flags and mesh, on an engine and a canvas made
// anew for each test. make() hangs an emitter under that canvas with its settings already filled
// in. Most tests then move its time by hand with simulate(), so the expected counts follow from
// rate times seconds; the time scale test steps the engine's frames instead. make() takes a plain
// function pointer, so a lambda given to it must capture nothing.
struct ParticleTest : ::testing::Test {
  Engine engine;
  Object* canvas = nullptr;

  void SetUp() override {
    canvas = engine.createObject("Canvas");
    canvas->addComponent<Canvas>();
  }
  // An emitter set up before it wakes, as the scene and templates make them.
  UiParticleSystem* make(void (*setUp)(UiParticleSystem::Settings&), bool active = true) {
    Object* o = engine.createObject("Effect", canvas);
    // Inactive before the component is added: enabling is what starts an emitter, and it must find
    // the finished settings, playOnEnable among them.
    o->setActive(false);
    auto* ps = o->addComponent<UiParticleSystem>();
    setUp(ps->settings());
    o->setActive(active);
    return ps;
  }
};

// Both ends of the lifetime are 10 seconds, longer than these tests run, so no particle dies and a
// count is everything emitted so far.
void steady(UiParticleSystem::Settings& s) {
  s.rate = 30.f;
  s.lifetime = {10.f, 10.f};
}

TEST_F(ParticleTest, EmitsByRateAndBurstsEachCycle) {
  auto* ps = make([](UiParticleSystem::Settings& s) {
    steady(s);
    s.bursts = {{0.f, 5}, {0.5f, 7}};
  });
  EXPECT_TRUE(ps->isEmitting());
  // 0.25 s at 30 a second is 7.5 particles, counted as 7. The totals by rate after the next two
  // steps are 22.5 and 37.5, so each adds 15.
  ps->simulate(0.25f);
  EXPECT_EQ(ps->particleCount(), 5 + 7);  // the burst at 0 and a quarter second of 30 a second
  ps->simulate(0.5f);                       // past the second burst
  EXPECT_EQ(ps->particleCount(), 5 + 7 + 7 + 15);
  ps->simulate(0.5f);  // into the next cycle: its burst at 0 fires again
  EXPECT_EQ(ps->particleCount(), 5 + 7 + 7 + 15 + 5 + 15);
  EXPECT_NEAR(ps->time(), 0.25f, 1e-4f);
}

TEST_F(ParticleTest, ACycleThatDoesNotLoopEndsAndItsParticlesDieOut) {
  auto* ps = make([](UiParticleSystem::Settings& s) {
    s.looping = false;
    s.duration = 0.5f;
    s.rate = 20.f;
    s.lifetime = {1.f, 1.f};
  });
  ps->simulate(0.4f);
  EXPECT_TRUE(ps->isEmitting());
  // The steps add up to 0.6 s but the cycle ends at 0.5 s, so the rate gives 20 * 0.5 = 10
  // particles, not 12. None has reached its 1 s life yet, which keeps the system playing.
  ps->simulate(0.2f);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 10);
  ps->simulate(1.0f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  ps->play();
  EXPECT_TRUE(ps->isEmitting()) << "a new cycle";
}

TEST_F(ParticleTest, FollowsScaledTimeUnlessToldOtherwise) {
  auto* scaled = make(steady);
  auto* unscaled = make([](UiParticleSystem::Settings& s) {
    steady(s);
    s.unscaledTime = true;
  });
  engine.time().setTimeScale(0.f);
  engine.stepFrames(60);
  EXPECT_EQ(scaled->particleCount(), 0);
  EXPECT_GE(unscaled->particleCount(), 29);
  // The same emitter now has to fill up, which shows that the zero above came from the stopped
  // time and not from an emitter that never started.
  engine.time().setTimeScale(1.f);
  engine.stepFrames(60);
  EXPECT_GE(scaled->particleCount(), 29);
}

TEST_F(ParticleTest, StopsClearsAndRestartsWithItsObject) {
  auto* ps = make([](UiParticleSystem::Settings& s) {
    steady(s);
    s.maxParticles = 8;
  });
  ps->simulate(1.f);
  EXPECT_EQ(ps->particleCount(), 8) << "capped";
  ps->stop();
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_EQ(ps->particleCount(), 8) << "in flight until they die";
  ps->clear();
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());

  ps->play();
  // 0.2 s gives about 6 particles, below the cap, so the deactivation has something to drop.
  ps->simulate(0.2f);
  ps->object()->setActive(false);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 0);
  ps->object()->setActive(true);
  EXPECT_TRUE(ps->isEmitting());
  EXPECT_EQ(ps->time(), 0.f);

  auto* idle = make([](UiParticleSystem::Settings& s) { s.playOnEnable = false; });
  EXPECT_FALSE(idle->isPlaying());
}

TEST_F(ParticleTest, DrawsOneQuadPerParticleAndRepeatsForTheSameSeed) {
  auto setUp = [](UiParticleSystem::Settings& s) {
    steady(s);
    // Ranges and two colours leave much to chance, so the exact comparison below holds only if
    // both emitters draw the same random values in the same order.
    s.speed = {50.f, 200.f};
    s.spread = 360.f;
    s.size = {10.f, 30.f};
    s.gravity = {0.f, -100.f};
    s.colors = {Color::rgba8(255, 0, 0), Color::rgba8(0, 0, 255)};
    s.endAlpha = 0.f;
  };
  auto* a = make(setUp);
  auto* b = make(setUp);
  a->simulate(0.5f);
  b->simulate(0.5f);
  const auto& ma = a->mesh();
  EXPECT_EQ(ma.currentVertCount(), a->particleCount() * 4);
  EXPECT_EQ(ma.currentIndexCount(), a->particleCount() * 6);
  const auto& mb = b->mesh();
  // Must stop the test on a mismatch, as the loop indexes both meshes by the first one's count.
  ASSERT_EQ(mb.currentVertCount(), ma.currentVertCount());
  for (int i = 0; i < ma.currentVertCount(); ++i) {
    EXPECT_EQ(ma.vertices()[size_t(i)].position, mb.vertices()[size_t(i)].position);
    EXPECT_EQ(ma.vertices()[size_t(i)].color, mb.vertices()[size_t(i)].color);
  }
  EXPECT_FALSE(a->raycastTarget()) << "effects take no touches";
}

TEST_F(ParticleTest, ReadsItsSettingsFromATemplate) {
  // The template names the component by its type, so it has to be registered before the template
  // is used.
  UiParticleSystem::registerComponent();
  auto t = UiTemplate::parse(R"(
    <Object name="Sparkle">
      <UiParticleSystem look="Star" looping="false" duration="2" rate="4" bursts="0:3 1.5:2" lifetime="0.5 1"
                        shape="Circle" shapeSize="80 0" radial="true" colors="#FFE27A white" endSize="0.2"/>
    </Object>)",
                             "sparkle");
  Object* o = t->instantiate(canvas);
  auto* ps = o->getComponent<UiParticleSystem>();
  ASSERT_NE(ps, nullptr);
  const auto& s = ps->settings();
  EXPECT_EQ(s.look, UiParticleSystem::Look::Star);
  EXPECT_FALSE(s.looping);
  ASSERT_EQ(s.bursts.size(), 2u);
  // Each burst is written time:count, so "1.5:2" is 2 particles at 1.5 s.
  EXPECT_EQ(s.bursts[1].time, 1.5f);
  EXPECT_EQ(s.bursts[1].count, 2);
  EXPECT_EQ(s.colors.size(), 2u);
  EXPECT_EQ(s.shape, UiParticleSystem::Shape::Circle);
  EXPECT_TRUE(ps->isEmitting());
  EXPECT_THROW(UiTemplate::parse(R"(<Object name="X"><UiParticleSystem bursts="soon"/></Object>)", "bad")->instantiate(),
               TemplateError);
}

}  // namespace
