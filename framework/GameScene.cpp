/*
 * Builds the scene's object tree in code. Build makes one root canvas per canvas type, sorted by
 * its index, and hands two of them to the effect builder, which hangs a separately sorted layer
 * under each and fills it with particle emitters. The emitters get their behaviour from small look
 * functions that write into a Settings struct, and the particle manager then receives weak
 * references to them. The canvases have to come first, because the effect layers need them as
 * parents.
 */
#include "framework/GameScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/particles/UiParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/effects/ParticleManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/tool/SystemDefine.h"
#include "framework/ui/CanvasType.h"
#include "framework/ui/UIViewController.h"
#include "framework/widgets/CanvasScaleFitter.h"
#include "framework/widgets/CanvasSize.h"

using engine::Color;
using engine::Object;
using engine::UiParticleSystem;
using engine::Vec2;

namespace {
// Root canvases ten apart, so that a nested effect layer can sit between two of them.
constexpr int kCanvasOrderStep = 10;
// The star flash draws over the table; the match-end effects over the score sheet.
constexpr int kRoundEndLayerOrder = 1 * kCanvasOrderStep + 5;
// 2 * 10 + 5 = 25 lies above the canvas at index 2 (order 20) and below the one at index 3 (order
// 30). In the same way the star flash's 15 lies between 10 and 20.
constexpr int kEndGameLayerOrder = 2 * kCanvasOrderStep + 5;

Object* effectLayer(engine::Engine& e, const char* name, Object* parent, int order) {
  Object* o = e.createObject(name, parent);
  engine::RectTransform::ensure(o)->stretchToParent();
  auto* c = o->addComponent<engine::Canvas>();
  // The override belongs with the order set next: it lets the nested layer sort by its own number
  // among the root canvases instead of going along with its parent.
  c->setOverrideSorting(true);
  c->setSortingOrder(order);
  return o;
}

// The object starts inactive so that the emitter has its settings before it first wakes.
UiParticleSystem* emitter(engine::Engine& e, const char* name, Object* parent, Vec2 anchor, Vec2 position, Vec2 size,
                          bool active, void (*look)(UiParticleSystem::Settings&)) {
  Object* o = e.createObject(name, parent);
  o->setActive(false);
  auto* r = engine::RectTransform::ensure(o);
  // With both anchors on one point, the size delta is the full size and the position is an offset
  // from that point. The star flash, for example, is 820 x 360 and sits 160 units above the centre
  // of its layer.
  r->setAnchorMin(anchor);
  r->setAnchorMax(anchor);
  r->setAnchoredPosition(position);
  r->setSizeDelta(size);
  auto* ps = o->addComponent<UiParticleSystem>();
  look(ps->settings());
  // The confetti emitters are passed true, but their look has playOnEnable off, so waking them
  // starts nothing. The star flash and the rain are passed false and have it on, so they start
  // when activated later.
  o->setActive(active);
  return ps;
}

// Gold and white stars twinkling round the round-complete banner while it shows.
void flashStarLook(UiParticleSystem::Settings& s) {
  s.look = UiParticleSystem::Look::Star;
  s.looping = true;
  s.playOnEnable = true;
  s.duration = 1.f;
  s.rate = 22.f;
  s.bursts = {{0.f, 14}};
  // Room to spare: 22 stars a second living at most 1.3 s make about 29, and even a burst of 14 in
  // every one-second loop adds no more than 28 at a time.
  s.maxParticles = 80;
  s.shape = UiParticleSystem::Shape::Rectangle;
  // The same 820 x 360 that CreateRoundEndEffects gives this emitter's rectangle; the two are set
  // separately.
  s.shapeSize = {820.f, 360.f};
  s.speed = {10.f, 70.f};
  s.lifetime = {0.7f, 1.3f};
  s.size = {60.f, 140.f};
  s.rotation = {0.f, 45.f};
  s.spin = {-60.f, 60.f};
  s.fadeIn = 0.3f;
  s.endAlpha = 0.f;
  s.endSize = 0.2f;
  s.colors = {Color::rgba8(255, 230, 128), Color::rgba8(255, 255, 255), Color::rgba8(255, 206, 77)};
  s.seed = 7;
}

// Paper confetti shot up from a bottom corner, fluttering down under gravity.
void confettiLook(UiParticleSystem::Settings& s, float direction, uint32_t seed) {
  s.look = UiParticleSystem::Look::Square;
  s.looping = false;
  s.playOnEnable = false;
  s.duration = 0.9f;
  s.rate = 110.f;
  s.bursts = {{0.f, 40}};
  // One shot emits 40 + 110 * 0.9 = 139 pieces, so two overlapping shots (278) still fit.
  s.maxParticles = 300;
  s.shape = UiParticleSystem::Shape::Point;
  // In degrees, with 90 pointing up. The left corner passes 68 and the right 112, mirror images
  // about 90, so both jets lean inward over the screen.
  s.direction = direction;
  s.spread = 28.f;
  s.speed = {1900.f, 2700.f};
  // Leaving drag aside, a piece shot straight up at 1900 turns after 1900 / 1500, about 1.3 s,
  // well within its shortest life of 2.4 s, so it is seen falling again.
  s.gravity = {0.f, -1500.f};
  s.drag = 0.4f;
  s.lifetime = {2.4f, 3.4f};
  s.size = {22.f, 38.f};
  s.aspect = 0.6f;
  s.flutter = 1.6f;
  s.rotation = {0.f, 360.f};
  s.spin = {-300.f, 300.f};
  s.endAlpha = 0.6f;
  s.colors = {Color::rgba8(255, 205, 60), Color::rgba8(235, 70, 80),   Color::rgba8(70, 150, 240),
              Color::rgba8(90, 200, 120), Color::rgba8(245, 130, 200), Color::rgba8(255, 255, 255)};
  s.seed = seed;
}

// A slow grey-blue rain over the whole table after a lost match.
void lostMatchLook(UiParticleSystem::Settings& s) {
  s.look = UiParticleSystem::Look::Dot;
  s.looping = true;
  s.playOnEnable = true;
  s.duration = 1.f;
  s.rate = 40.f;
  // 40 drops a second living at most 3.4 s make 136 at once, below this cap.
  s.maxParticles = 200;
  s.shape = UiParticleSystem::Shape::Rectangle;
  s.shapeSize = {1200.f, 40.f};
  s.direction = -90.f;
  s.spread = 6.f;
  s.speed = {520.f, 760.f};
  s.lifetime = {2.6f, 3.4f};
  s.size = {9.f, 14.f};
  s.aspect = 5.f;
  // Turns each long, thin drop along its own motion, so that it reads as a streak even where the
  // spread tilts its path.
  s.alignToVelocity = true;
  s.fadeIn = 0.1f;
  s.endAlpha = 0.3f;
  s.colors = {Color::rgba8(150, 170, 200, 170), Color::rgba8(120, 135, 160, 150)};
  s.seed = 5;
}
}  // namespace

Object* GameScene::CreateCanvas(engine::Engine& e, const char* tag, int sortingOrder) {
  Object* o = e.createObject(tag);
  o->setTag(tag);
  auto* canvas = o->addComponent<engine::Canvas>();
  canvas->setSortingOrder(sortingOrder);
  auto* scaler = o->addComponent<engine::CanvasScaler>();
  scaler->setScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->setReferenceResolution({1080.f, 1920.f});
  o->addComponent<Korvane::Quelt::CanvasScaleFitter>();
  return o;
}

void GameScene::CreateSoundManager(engine::Engine& e) {
  Object* o = e.createObject("SoundManager");
  auto* sm = o->addComponent<Korvane::Quelt::SoundManager>();
  sm->audioSource = o->addComponent<engine::AudioSource>();
  sm->soundList = Korvane::Quelt::SoundManager::LoadSoundList();
}

void GameScene::CreateRoundEndEffects(engine::Engine& e, Object* gameCanvas, Object* uiCanvas) {
  Object* roundLayer = effectLayer(e, "RoundEndEffects", gameCanvas, kRoundEndLayerOrder);
  auto* flash = emitter(e, "FlashStar", roundLayer, {0.5f, 0.5f}, {0.f, 160.f}, {820.f, 360.f}, false, flashStarLook);

  Object* endLayer = effectLayer(e, "EndGameEffects", uiCanvas, kEndGameLayerOrder);
  // Anchored to the middle of the top edge and raised by 20 units, so that the drops enter from
  // the edge and fall through the view.
  auto* lost = emitter(e, "EndGamePS3", endLayer, {0.5f, 1.f}, {0.f, 20.f}, {1200.f, 40.f}, false, lostMatchLook);
  auto* left = emitter(e, "WinParticleLeft", endLayer, {0.f, 0.f}, {60.f, -20.f}, {40.f, 40.f}, true,
                       [](UiParticleSystem::Settings& s) { confettiLook(s, 68.f, 11); });
  auto* right = emitter(e, "WinParticleRight", endLayer, {1.f, 0.f}, {-60.f, -20.f}, {40.f, 40.f}, true,
                        [](UiParticleSystem::Settings& s) { confettiLook(s, 112.f, 12); });

  Object* o = e.createObject("ParticleManager");
  auto* pm = o->addComponent<Korvane::Quelt::ParticleManager>();
  // The flash and the rain are kept as objects, because activating them is enough to start them.
  // The confetti pair is kept as emitters, because with playOnEnable off they have to be told to
  // play.
  pm->flashStar = flash->object()->weak();
  pm->endGamePS3 = lost->object()->weak();
  pm->winParticleLeft = left->weakAs(left);
  pm->winParticleRight = right->weakAs(right);
}

void GameScene::Build(engine::Engine& e) {
  // One index serves as array slot, tag and drawing order, so CanvasTags must follow the order of
  // CanvasType. Index 2, for example, gets the third tag and sorting order 20.
  Object* canvases[KorvaneFrame::UI::CanvasTypeCount] = {};
  for (int i = 0; i < KorvaneFrame::UI::CanvasTypeCount; ++i)
    canvases[i] = CreateCanvas(e, KorvaneFrame::UI::CanvasTags[static_cast<size_t>(i)].data(), i * kCanvasOrderStep);

  // The layout code reads the main canvas's size in canvas units; the background canvas spans the screen.
  Object* bg = canvases[static_cast<int>(KorvaneFrame::UI::CanvasType::BgCanvas)];
  bg->addComponent<CanvasSize>()->setBgRect(engine::RectTransform::of(bg));

  e.createObject("UIViewController")->addComponent<Korvane::Quelt::UIViewController>();
  CreateSoundManager(e);
  CreateRoundEndEffects(e, canvases[static_cast<int>(KorvaneFrame::UI::CanvasType::GameCanvas)],
                        canvases[static_cast<int>(KorvaneFrame::UI::CanvasType::UICanvas)]);

  KorvaneFrame::Tool::SystemDefine::Init();
}
