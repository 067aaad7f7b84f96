#include "game/guide/GuideComponents.h"

#include "game/guide/TipsTextObj.h"

namespace Korvane::Quelt {

void GuideComponents::Register() { TipsTextObj::RegisterType(); }

}  // namespace Korvane::Quelt
