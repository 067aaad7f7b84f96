#pragma once
// The loading screen, loaded by name on the background canvas when the flow
// enters its first state. On its first frame it runs the start-up sequence
// (the language, the guide's state, the culture, the login dates and versions,
// today's round count, the new-game flag, the strategy file and the losing
// streak, the win counter, the settings file, the statistics files, the
// avatars, the round history and the sprite tables), reads the resume flag,
// preloads the table and the main dialogs, fills its loading bar, sends the
// start-up analytics, and 0.5 s later lets the flow deal. The round start
// closes it.
//
// Login dates are stored in one culture-free form, "MM/dd/yyyy".
#include <string>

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

  static constexpr const char* kDateFormat = "MM/dd/yyyy";

  static void GameInit();
  // The invariant culture for the process, remembered under its key.
  static void SetInvariantCulture(bool isNewUser);
  // Today's local date in the stored form.
  static std::string Today();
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
