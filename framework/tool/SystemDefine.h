#pragma once
// Names the framework shares across its services: the asset path table, the
// name endings that mark a module's widgets, and the five canvases of the game
// scene. The tokens and canvases are set up on first use (the first module's
// creation or the first use of UIManager; the game scene asks at its load) and
// held for the run: the canvases are never looked up again.
#include <string>
#include <vector>

#include "engine/core/WeakRef.h"

namespace engine {
class Object;
}

namespace KorvaneFrame::Tool {

class SystemDefine {
 public:
  // The text resource of the asset path table.
  static constexpr const char* AssetPathConfiguration = "Configurations/AssetPathConfiguration";

  // "#" then "*".
  static const std::vector<std::string>& Important_Widget_Token();
  // The canvas objects found by the tags "Canvas", "GameCanvas", "UICanvas", "GuideCanvas" and
  // "OtherCanvas"; null for a tag that found no active object.
  static engine::Object* canvas();
  static engine::Object* gameCanvas();
  static engine::Object* uiCanvas();
  static engine::Object* guideCanvas();
  static engine::Object* otherCanvas();
  // The canvas of a CanvasType value (0 to 4), or null.
  static engine::Object* CanvasAt(int index);

  // The first use: looks the canvases up and logs an error for each tag that finds none.
  // Later calls do nothing.
  static void Init();
  static bool Initialised();

 private:
  struct State {
    bool initialised = false;
    std::vector<std::string> tokens;
    std::vector<engine::WeakRef<engine::Object>> canvases;
  };
  static State& state();
};

}  // namespace KorvaneFrame::Tool
