#pragma once
// The loading screen, loaded by name on the background canvas when the flow
// enters its first state. On its first frame it runs the parts of the start-up
// sequence that exist (the language, the guide's state with the player marked
// as no longer new, the new-game flag, today's round count, the strategy file
// and the losing streak, the win counter, the settings file, the statistics
// files and the round history), fills its loading bar, sends the start-up
// analytics, and 0.5 s later lets the flow deal. The round start closes it.
// Not read yet: the resume flag (resuming needs the decision snapshots). Not
// done yet: the login dates (so no run counts as a player's first, and the
// first settings are never sent), the culture and the dialog preloads.
#include "framework/ui/UIModuleBase.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

namespace Korvane::Quelt {

class LobbyModule : public KorvaneFrame::UI::UIModuleBase {
 public:
  // Set in the template.
  engine::Image* progressImage = nullptr;  // the bar, by its fill amount
  engine::Text* progressText = nullptr;    // "{0}%"
  engine::Object* obj = nullptr;           // nothing reads it
  float timer = 0.f;                       // the bar's fill amount x 100

  static void GameInit();
  // The screen size, and on a player's first run the settings.
  static void LoadingFlurryLog();
  void StartGame();

  // "LobbyModule" in the template registry: <LobbyModule progressImage="..." progressText="..." obj="..."/>.
  static void RegisterType();

 protected:
  void onCreate() override;
  void onFirstFrame() override;
  void onUpdate() override;
};

}  // namespace Korvane::Quelt
