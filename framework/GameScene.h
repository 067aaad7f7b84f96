#pragma once
// The framework's part of the scene "Game": the five UI canvases (tagged
// "Canvas", "GameCanvas", "UICanvas", "GuideCanvas", "OtherCanvas", drawn in
// that order, each scaled from the 1080 x 1920 reference), the view stack and
// back key, the sound player with the game's clips, and the round-end effects
// with their ParticleManager. Ends with the first use of SystemDefine, so that
// a canvas the scene lacks is an error at scene load.
namespace engine {
class Engine;
class Object;
}  // namespace engine

class GameScene {
 public:
  static void Build(engine::Engine& engine);

  // A root canvas with its tag, drawing order and 1080 x 1920 scaler.
  static engine::Object* CreateCanvas(engine::Engine& engine, const char* tag, int sortingOrder);

 private:
  static void CreateSoundManager(engine::Engine& engine);
  static void CreateRoundEndEffects(engine::Engine& engine, engine::Object* gameCanvas, engine::Object* uiCanvas);
};
