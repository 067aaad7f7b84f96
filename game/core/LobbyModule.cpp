/*
 * Runs the start-up while the loading screen is up, then opens the gate for the game flow. The
 * first frame drives it: GameInit loads the stored state, the dialogs are preloaded, and a delayed
 * StartGame raises the flow's isGame flag. Meanwhile a tween fills the bar and onUpdate turns the
 * fill into a percentage. The loaded state goes into static or shared objects, so GameInit needs
 * no screen, but its order matters because later steps read what earlier ones set.
 */
#include "game/core/LobbyModule.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/TemplateContext.h"
#include "engine/ui/TemplateProps.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/core/Log.h"
#include "engine/locale/Culture.h"
#include "framework/assets/SpriteManger.h"
#include "framework/bookkeeping/PlayPrefConstant.h"
#include "framework/bookkeeping/VersionManager.h"
#include "framework/ui/UIManager.h"
#include "framework/localization/LanguageService.h"
#include "framework/tool/DelayManager.h"
#include "game/core/GameConst.h"
#include "game/core/GameData.h"
#include "game/core/GameFSM.h"
#include "game/core/GameLinks.h"
#include "game/core/GameStrategyManager.h"
#include "game/core/RoundInfoList.h"

namespace Korvane::Quelt {

void LobbyModule::onCreate() {
  UIModuleBase::onCreate();
  // This is set on the engine's input, not on this screen, and nothing in this class turns it on
  // again.
  engine().input().setMultiTouchEnabled(false);
}

// The key's presence decides, not its value. A first start passes true and stores the key, so
// later starts get through with false.
void LobbyModule::SetInvariantCulture(bool isNewUser) {
  auto& prefs = engine::Engine::current().prefs();
  // A player from before the key keeps the device's culture; the stored dates
  // and numbers are written in their fixed form whatever the culture.
  if (!isNewUser && !prefs.hasKey(GameData::isInvariantCultureUser_Key)) return;
  engine::Culture::setCurrent(engine::Culture::invariant());
  prefs.setInt(GameData::isInvariantCultureUser_Key, 1);
}

std::string LobbyModule::Today() {
  return engine::Culture::invariant().formatDate(
      engine::DateTime::fromTimePoint(engine::Engine::current().time().now()), kDateFormat);
}

void LobbyModule::GameInit() {
  auto& prefs = engine::Engine::current().prefs();
  // Must be read before either branch below writes the key, or a first start would pass for a
  // returning player.
  const bool isNewUser = !prefs.hasKey(PlayPrefConstant::IsNewPlayer);
  // The language first: a first start picks it from the device, which the key written below would prevent.
  LanguageService::Instance();
  GameLinks::guideManager().InitGuideState(isNewUser);
  SetInvariantCulture(false);
  std::string today;
  if (!isNewUser) {
    today = Today();
    prefs.setInt(PlayPrefConstant::IsNewPlayer, 1);
    VersionManager::SetCurrentVersion();
  } else {
    // LoadingFlurryLog reads this flag later, so GameInit has to run before it.
    GameData::isFirstIn = true;
    SetInvariantCulture(true);
    prefs.setInt(PlayPrefConstant::IsNewPlayer, 1);
    today = Today();
    prefs.setString(PlayPrefConstant::FirstLoginTime, today);
    prefs.setString(PlayPrefConstant::LastLoginTime, today);
    VersionManager::SetFirstLoginVersion();
  }
  // Dates are stored in one fixed form; one that does not read back resets both.
  const auto& dates = engine::Culture::invariant();
  // Parsed dates are compared because month-first text would sort December 31 after the following
  // January 1. On a first start the value read here was written just above, so both dates are
  // equal.
  auto last = dates.parseDate(prefs.getString(PlayPrefConstant::LastLoginTime, ""), kDateFormat);
  auto now = dates.parseDate(today, kDateFormat);
  if (!last || !now) {
    engine::Log::error("DateTime Format Error!");
    today = Today();
    prefs.setString(PlayPrefConstant::FirstLoginTime, today);
    prefs.setString(PlayPrefConstant::LastLoginTime, today);
    now = dates.parseDate(today, kDateFormat);
    // Equal dates make laterDay false, so an unreadable date keeps the stored round count instead
    // of clearing it.
    last = now;
  }
  // The count of a later day starts again; a stored date in the future keeps it.
  const bool laterDay = now && last && now->date() > last->date();
  GameData::todayRoundCount(laterDay ? 0 : prefs.getInt(GameData::todayRoundCountKey, 0));
  // Overwritten only after the comparison; done earlier, it would hide the change of day and the
  // count would never restart.
  prefs.setString(PlayPrefConstant::LastLoginTime, today);
  // Only a stored 1 raises the flag; an absent key reads as 0.
  GameData::ShouldShowNewGameMode(prefs.getInt(GameData::shouldNewGameModuleDialogKey, 0) == 1);
  if (auto* strategy = GameStrategyManager::Instance()) strategy->InitAllStrategy();
  GameLinks::adjustLogManger().InitCount();
  GameConst::LoadSetting();
  // After the settings, which name the running mode the stored rounds must match.
  GameLinks::playerAchievement().LoadData();
  GameLinks::headInfoLoader().LoadHeadInfo();
  RoundInfoList::GetInstance()->LoadRoundInfo();
  // The lambdas read the indexes whenever they are called, so a style changed later is picked up
  // without registering again.
  SpriteManger::SetCardStyleProvider([] { return GameConst::cardFaceIndex; }, [] { return GameConst::cardBackIndex; });
  SpriteManger::Init();
}

void LobbyModule::LoadingFlurryLog() {
  auto& analytics = GameLinks::flurryManager();
  analytics.LogScreenSize();
  if (GameData::isFirstIn) analytics.LogFirstSettingLog();
}

void LobbyModule::onFirstFrame() {
  GameInit();
  // Absent means nothing to resume.
  GameData::ReadIsPlayingLastGame();
  using KorvaneFrame::UI::CanvasType;
  auto* ui = KorvaneFrame::UI::UIManager::GetInstance();
  ui->PreLoadModule("GameModule", CanvasType::GameCanvas);
  for (const char* name : {"SettingModule", "QuitGameModule", "NewGameModule", "PointModule", "RewardSwapModule"})
    ui->PreLoadModule(name, CanvasType::UICanvas);
  // The screen may be gone when the delay ends; the weak reference then yields null and StartGame
  // is skipped.
  DelayManager::DelayCallBack(0.5f, [self = weakAs(this)] {
    if (auto* lobby = self.get()) lobby->StartGame();
  }, {object()});
  // The bar follows a clock, not the real loading: 0.3 s up to 98%, a 0.15 s pause and 0.05 s to
  // full add up to the 0.5 s delay above.
  if (progressImage) {
    progressImage->setFillAmount(0.f);
    engine::Sequence::create()
        ->append(engine::UiTweens::fillAmount(progressImage, 0.98f, 0.3f))
        ->appendInterval(0.15f)
        ->append(engine::UiTweens::fillAmount(progressImage, 1.f, 0.05f));
  }
  LoadingFlurryLog();
}

void LobbyModule::onUpdate() {
  if (!progressImage) return;
  timer = progressImage->fillAmount() * 100.f;
  // Truncated, not rounded: a fill of 0.579 shows 57%, and 100% appears only once the bar is full.
  if (progressText) progressText->setText(std::to_string(static_cast<int>(std::trunc(timer))) + "%");
}

void LobbyModule::StartGame() {
  if (GameFSM::instance) GameFSM::instance->isGame = true;
}

void LobbyModule::RegisterType() {
  // Makes a repeated call harmless.
  if (engine::ComponentRegistry::has("LobbyModule")) return;
  engine::ComponentRegistry::add<LobbyModule>(
      "LobbyModule", [](engine::Object* o, const pugi::xml_node& node) -> engine::Component* {
        engine::Props p(node);
        auto* m = o->addComponent<LobbyModule>();
        // Marked as used up front, so checkAllUsed accepts these names even when there is no
        // template context to resolve them.
        for (const char* attr : {"progressImage", "progressText", "obj"}) p.use(attr);
        if (auto* ctx = engine::TemplateContext::current()) {
          ctx->reference<engine::Image>(o, node, "progressImage", [m](engine::Image* i) { m->progressImage = i; });
          ctx->reference<engine::Text>(o, node, "progressText", [m](engine::Text* t) { m->progressText = t; });
          // Optional: without the attribute obj stays null, while a path that finds no object
          // fails the template.
          if (node.attribute("obj"))
            ctx->later([ctx, o, node, m] {
              m->obj = ctx->findFrom(o, node.attribute("obj").value());
              if (!m->obj) ctx->fail(node, "obj: no object at \"" + std::string(node.attribute("obj").value()) + "\"");
            });
        }
        p.checkAllUsed();
        return m;
      });
}

}  // namespace Korvane::Quelt
