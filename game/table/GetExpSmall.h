#pragma once
// A burst of lights that fly along curves to the level mark of the table
// ("LvlPos#") while the experience panel ("PlayerExpPanel#") fades in, with a
// rising "+exp" text. It runs when an object carrying it is placed from a
// template; the last light (index 4 and up) ends the whole effect, and a tap
// anywhere ends it at once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace Korvane::Quelt {

class GameModule;

class GetExpSmall : public engine::Component {
 public:
  // The table screen, found by its module name on first use.
  GameModule* gameModule();
  engine::Text* textInfo = nullptr;
  std::vector<engine::Object*> lightArray;
  engine::TweenPtr lastAnimeSeq;
  // World position of the level mark.
  engine::Vec3 targetPos;
  engine::TweenPtr expAnimeSeq;

  // Places the effect at startPos and returns the ten points of a light's
  // curve from there to endPos (world positions).
  std::vector<engine::Vec3> CalMovePath(engine::Vec3 startPos, engine::Vec3 endPos);

 protected:
  void onCreate() override;
  void onFirstFrame() override;
  void onUpdate() override;

 private:
  // "PlayerExpPanel#" transparent at once.
  void HideExpPanel();
  GameModule* gameModule_ = nullptr;
};

}  // namespace Korvane::Quelt
