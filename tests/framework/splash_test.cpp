#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "framework/Splash.h"

TEST(Splash, SwitchesToTheGameSceneAsSoonAsItHasLoaded) {
  engine::Engine e;
  engine::Log::Capture cap;
  bool built = false;
  e.scenes().registerScene("Start", [](engine::Engine& en) { en.createObject("Splash")->addComponent<Splash>(); });
  e.scenes().registerScene("Game", [&](engine::Engine&) { built = true; });
  e.scenes().loadScene("Start");
  e.step();  // first frame: the load begins in the background
  EXPECT_FALSE(built);
  e.step();  // loaded, activation allowed at once: no minimum time on the start scene
  EXPECT_TRUE(built);
  EXPECT_EQ(e.scenes().activeScene(), "Game");
  EXPECT_EQ(e.find("Splash"), nullptr);
  EXPECT_TRUE(cap.contains("scene \"Game\" loaded"));
}
