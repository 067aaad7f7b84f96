#include "game/guide/GuideComponents.h"

#include "engine/core/Object.h"
#include "engine/ui/ComponentRegistry.h"
#include "game/guide/EntrancePlayGuideModule.h"
#include "game/guide/EventPenetrate.h"
#include "game/guide/GuideMask.h"
#include "game/guide/LongTipPlayGuideModule.h"
#include "game/guide/PlayGuide_GameBtn.h"
#include "game/guide/PlayGuide_FirstBid.h"
#include "game/guide/PlayGuide_ForeCards.h"
#include "game/guide/PlayGuide_SelectTrump.h"
#include "game/guide/PlayGuide_Step.h"
#include "game/guide/RewatchGuideModule.h"
#include "game/guide/SkipBtnModule.h"
#include "game/guide/SkipGuideModule.h"
#include "game/guide/TipPlayGuideModule.h"
#include "game/guide/TipsTextObj.h"

namespace Korvane::Quelt {

void GuideComponents::Register() {
  TipsTextObj::RegisterType();
  if (!engine::ComponentRegistry::has("EventPenetrate")) engine::ComponentRegistry::add<EventPenetrate>("EventPenetrate");
  EntrancePlayGuideModule::Register();
  PlayGuide_FirstBid::Register();
  PlayGuide_SelectTrump::Register();
  PlayGuide_Step::Register();
  TipPlayGuideModule::Register();
  PlayGuide_ForeCards::Register();
  SkipBtnModule::Register();
  SkipGuideModule::Register();
  RewatchGuideModule::Register();
  LongTipPlayGuideModule::Register();
  PlayGuide_GameBtn::Register();
}

void GuideComponents::AddGuideMask(engine::Object* guideCanvas) {
  if (guideCanvas && !guideCanvas->getComponent<GuideMask>()) guideCanvas->addComponent<GuideMask>();
}

}  // namespace Korvane::Quelt
