#pragma once
// What the guide layer adds before its templates load: the template types of
// the toast ("TipsTextObj"), of the guided game's windows (the entrance, the
// first-bid and trump windows, the step window of steps 4 to 9) and of the
// spotlight's touch filter ("EventPenetrate"). Call once per engine, after the
// framework's and the table's components; calling again does no harm.
namespace engine {
class Object;
}

namespace Korvane::Quelt {

class GuideComponents {
 public:
  static void Register();
  // The spotlight on the guide canvas; once per game scene.
  static void AddGuideMask(engine::Object* guideCanvas);
};

}  // namespace Korvane::Quelt
