/*
 * Connects the game core to the screens and services above it. Install puts each service into
 * GameLinks under its interface type, and from then on the core reaches this object as its
 * FrameworkLink and asks for modules by name. LoadModule picks the canvas from that name and
 * passes the work to UIManager. The table also needs the sprite tables, so its branch runs
 * PrepareSprites first.
 */
#include "app/AppLinks.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/assets/SpriteManger.h"
#include "framework/tool/SystemDefine.h"
#include "framework/ui/UIManager.h"
#include "game/ai/SimpleAI.h"
#include "game/bidding/BiddingComponents.h"
#include "game/core/GameConst.h"
#include "game/core/GameLinks.h"
#include "game/core/LobbyModule.h"
#include "game/guide/GuideComponents.h"
#include "game/guide/GuideManagerLink.h"
#include "game/guide/TipsManager.h"
#include "game/profile/HeadInfoManger.h"
#include "game/profile/PlayerAchievement.h"
#include "game/profile/ProfileComponents.h"
#include "game/table/AnimationManager.h"
#include "game/table/CardController.h"
#include "game/table/CardPosManager.h"
#include "game/table/GameModule.h"
#include "game/table/TableComponents.h"
#include "game/table/TableLinks.h"

namespace quelt {
using namespace Korvane::Quelt;

// The caller's canvas is ignored: the name alone decides where a module goes.
void AppLinks::LoadModule(const std::string& moduleName, Canvas) {
  if (moduleName == "LobbyModule") {
    // The loading screen preloads the table and the dialogs on its first frame.
    KorvaneFrame::UI::UIManager::GetInstance()->LoadModule(moduleName, KorvaneFrame::UI::CanvasType::BgCanvas);
    return;
  }
  if (moduleName == "GameModule") {
    PrepareSprites();
    KorvaneFrame::UI::UIManager::GetInstance()->LoadModule(moduleName, KorvaneFrame::UI::CanvasType::GameCanvas);
    return;
  }
  if (moduleName == "PointModule") {
    KorvaneFrame::UI::UIManager::GetInstance()->LoadModule(moduleName, KorvaneFrame::UI::CanvasType::UICanvas);
    return;
  }
  // insert reports true for a new name only, so a module asked for again and again is logged once.
  if (noted_.insert(moduleName).second) engine::Log::info("module " + moduleName + " has no screen yet");
}

// The start-up's last step, the sprite tables, with the card face and back of the settings.
void AppLinks::PrepareSprites() {
  // A filled themeSpriteDic means the tables exist, so opening the table again costs nothing here.
  if (SpriteManger::themeSpriteDic) return;
  // The lambdas read GameConst at each call, so a later change of card style needs no new
  // provider.
  SpriteManger::SetCardStyleProvider([] { return GameConst::cardFaceIndex; }, [] { return GameConst::cardBackIndex; });
  SpriteManger::Init();
}

void AppLinks::CloseModule(const std::string& moduleName) {
  if (moduleName == "LobbyModule") KorvaneFrame::UI::UIManager::GetInstance()->CloseModule(moduleName);
}

void AppLinks::Install() {
  // The cast chooses the interface under which the object is registered; the same holds for the
  // casts below.
  GameLinks::Set(static_cast<FrameworkLink*>(GetInstance()));
  // The table screen registers itself when it is created.
  LobbyModule::RegisterType();
  TableComponents::Register();
  BiddingComponents::Register();
  ProfileComponents::Register();
  GuideComponents::Register();
  GameLinks::Set(static_cast<IAnimationManager*>(AnimationManager::GetInstance()));
  GameLinks::Set(static_cast<ICardController*>(CardController::GetInstance()));
  GameLinks::Set(static_cast<ICardPosManager*>(CardPosManager::GetInstance()));
  GuideManagerLink::Install();
  // Needs the guide canvas, so the framework's scene must be built before Install runs, as
  // registerScenes does.
  GuideComponents::AddGuideMask(KorvaneFrame::Tool::SystemDefine::guideCanvas());
  GameLinks::Set(static_cast<IPlayerAchievement*>(PlayerAchievement::GetInstance()));
  GameLinks::SetSimpleAIFactory(&SimpleAI::Create);
  HeadInfoManger::RegisterLinks();
  // The toasts live in the game scene, over the table and over the dialogs.
  TableLinks::Set(static_cast<ITipsManager*>(TipsManager::Create(engine::Engine::current())));
}

}  // namespace quelt
