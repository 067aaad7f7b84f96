/*
 * Turns what happens in the game into named analytics events. A Log method maps its arguments to
 * fixed texts and calls an overload of FlurryLog, which hands the event to Send and then, if
 * asked, echoes it to the log. Send looks up the attached service in one slot shared by the whole
 * process, so an event raised before SetService or after Reset reaches no service but can still be
 * echoed. Some values are read from game, ad and rating state at the moment of the call, so that
 * state must still describe the event being logged.
 */
#include "services/FlurryManager.h"

#include <mutex>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "framework/localization/LanguageService.h"
#include "game/core/GameConst.h"
#include "game/core/GameConstThisGame.h"
#include "services/ADClient.h"
#include "services/RateStrategy.h"

namespace Korvane::Quelt {
namespace {

// The mutex and the slot are local statics, built at first use, so a caller running during static
// initialisation still finds them ready.
std::mutex& serviceMutex() {
  static std::mutex m;
  return m;
}
std::shared_ptr<IEventLogger>& serviceSlot() {
  static std::shared_ptr<IEventLogger> s;
  return s;
}
engine::StaticReset gReset([] { FlurryManager::Reset(); });

// The pointer is copied under the lock and the service is called after the lock is released. The
// copy keeps the service alive if another thread detaches it meanwhile, and a slow LogEvent does
// not hold up SetService or other senders.
void Send(const std::string& field, const FlurryManager::Dictionary& parameters) {
  std::shared_ptr<IEventLogger> service;
  {
    std::lock_guard lock(serviceMutex());
    service = serviceSlot();
  }
  if (service) service->LogEvent(field, parameters);
}

// ---------------------------------------------------------------------------
// Value texts

constexpr const char* kGameState = "0GameState";

// A mode without a case of its own is reported as "Solo", so a new GameMode needs a case here to
// be told apart in the events.
const char* ModeText(GameMode mode) {
  switch (mode) {
    case GameMode::Spades: return "Solo(Spades)";
    case GameMode::Part: return "Partner";
    case GameMode::Gommeli: return "3-Players";
    case GameMode::Fixed: return "3-5-8";
    default: return "Solo";
  }
}

const char* LevelText(AiTpye level) {
  switch (level) {
    case AiTpye::Senior: return "AI-Hard";
    case AiTpye::Mediate: return "AI-Normal";
    default: return "AI-Easy";
  }
}

// The thresholds are 1 to 5 minutes; the texts of the last two say 5 and 10.
const char* TimeBucket(float minutes) {
  if (minutes < 1.f) return "<1min";
  if (minutes < 2.f) return "<2mins";
  if (minutes < 3.f) return "<3mis";
  if (minutes < 4.f) return "<5mins";
  if (minutes < 5.f) return "<10mins";
  return ">10mins";
}

// Buttons count from 1: 1 to 5 are the stars given, 6 and 7 the first and second postponement, so
// 6 reads kTexts[5], "Later1". Any other index, 0 included, becomes "Cancel".
const char* RatingText(int btnIndex) {
  static constexpr const char* kTexts[] = {"1 stars", "2 stars", "3 stars", "4 stars", "5 stars", "Later1", "Later2"};
  return btnIndex >= 1 && btnIndex <= 7 ? kTexts[btnIndex - 1] : "Cancel";
}

// With no default in the switch, a compiler that checks enum switches can point out a FullADType
// added without a text; the return after it covers a value outside the list.
const char* OccasionText(FullADType type) {
  switch (type) {
    case FullADType::ChangeGame: return "ChangeGame";
    case FullADType::NextRound: return "RoundEnd";
    case FullADType::NewGame: return "NewGame";
  }
  return "";
}

const char* RewardText(RewardType type) {
  switch (type) {
    case RewardType::HeadChange: return "Avatar";
    case RewardType::UnLockTheme: return "BackGround";
    default: return "";
  }
}

// index 0, 1, ... of the texts; "" for any other index.
template <size_t N>
const char* Pick(const char* const (&texts)[N], int index) {
  // The bound is the array's own length, so adding a text widens the range by itself: with three
  // themes, index 2 gives "Red" and 3 gives "".
  return index >= 0 && index < static_cast<int>(N) ? texts[index] : "";
}

const char* OnOff(bool on) { return on ? "ON" : "OFF"; }

}  // namespace

FlurryManager& FlurryManager::Link() {
  static FlurryManager link;
  return link;
}

void FlurryManager::SetService(std::shared_ptr<IEventLogger> service) {
  std::lock_guard lock(serviceMutex());
  // Drops the slot's reference to the previous service; a Send already under way holds its own and
  // finishes with the old one.
  serviceSlot() = std::move(service);
}

void FlurryManager::Reset() {
  debugLog = true;
  SetService(nullptr);
}

// ---------------------------------------------------------------------------
// Primitives

void FlurryManager::FlurryLog(bool debug, const std::string& field, const std::string& key, const std::string& value) {
  // The flag governs only the echo; the event is sent either way.
  Send(field, {{key, value}});
  if (debug) engine::Log::info("[Flurry] " + field + "{" + key + ": " + value + "}");
}

void FlurryManager::FlurryLog(bool log, const std::string& field, const Dictionary& logDic) {
  Send(field, logDic);
  if (!log) return;
  std::string pairs;
  // Each pair ends in ", ", the last one too, so two parameters echo as "{a:1, b:2, }".
  for (const auto& [key, value] : logDic) pairs += key + ":" + value + ", ";
  engine::Log::info("[Flurry] " + field + "{" + pairs + "}");
}

void FlurryManager::FlurryLog(bool log, const std::string& field) {
  Send(field, {});
  if (log) engine::Log::info("[Flurry] " + field);
}

// ---------------------------------------------------------------------------
// Game

void FlurryManager::LogGameStart(GameMode gameMode, int roundNum, AiTpye aiTpye) {
  // The three choices travel as parameters of one event, which keeps the mode, length and level of
  // the same game together.
  FlurryLog(debugLog, kGameState,
            {{"0Game_GameSelect_Mode", ModeText(gameMode)},
             {"0Game_GameSelect_Round", std::to_string(roundNum)},
             {"0Game_GameSelect_AILevel", LevelText(aiTpye)}});
}

void FlurryManager::LogRoundPlayed(int RoundPlayedNum) {
  // Integer division groups the counts by fifties while the value keeps the exact number: 120
  // rounds give the key "Round_2" with the value "120", and 49 still falls under "Round_0".
  FlurryLog(debugLog, "0RoundPlayed", "Round_" + std::to_string(RoundPlayedNum / 50), std::to_string(RoundPlayedNum));
}

void FlurryManager::LogRoundTimeLog(float min) { FlurryLog(debugLog, kGameState, "0Round_Time", TimeBucket(min)); }

// The key joins the current mode and level, for example "Partner_AI-Hard", so scores are kept
// apart by both. They are read from GameConstThisGame now, so call this before another game
// changes them.
void FlurryManager::LogRoundScore(int score) {
  FlurryLog(debugLog, "0RoundState",
            std::string(ModeText(GameConstThisGame::gameMode)) + "_" + LevelText(GameConstThisGame::aiTpye),
            std::to_string(score));
}

void FlurryManager::LogGameResult(bool isWin, bool debug) {
  FlurryLog(debug, kGameState, "0Game_Result", isWin ? "Win" : "Lose");
}

void FlurryManager::LogNeedGuide(bool isGuide) { FlurryLog(debugLog, kGameState, "0Need_Guide", isGuide ? "yes" : "no"); }

void FlurryManager::LogScreenSize() {
  const auto& e = engine::Engine::current();
  FlurryLog(debugLog, kGameState, "ScreenSize", std::to_string(e.screenWidth()) + "*" + std::to_string(e.screenHeight()));
}

// Reports the settings as they stand through the same methods that report a later change, so both
// share keys and texts. It sends seven separate events and needs the language service to exist
// already.
void FlurryManager::LogFirstSettingLog() {
  LogButtonGameSpeed(GameConst::quickGame);
  LogButtonSound(GameConst::soundsOpen);
  LogButtonShowSuit(GameConst::showSuit);
  LogButtonLanguage(LanguageService::Instance()->CurrentLanguage());
  LogStyleBackground(GameConst::gameThemeIndex);
  LogStyleCardDeck(GameConst::cardFaceIndex);
  LogStyleCardBack(GameConst::cardBackIndex);
}

// ---------------------------------------------------------------------------
// Settings and themes

void FlurryManager::LogButtonGameSpeed(bool isQuick) {
  FlurryLog(debugLog, kGameState, "Switch_GameSpead", isQuick ? "fast" : "slow");
}

void FlurryManager::LogButtonSound(bool isOpen) { FlurryLog(debugLog, kGameState, "Switch_GameSound", OnOff(isOpen)); }

void FlurryManager::LogButtonShowSuit(bool isOpen) { FlurryLog(debugLog, kGameState, "Switch_ShowSuit", OnOff(isOpen)); }

// An index outside the language list names no language.
void FlurryManager::LogButtonLanguage(int languageIndex) {
  const auto& names = LanguageService::Instance()->LanguageNames;
  const bool known = languageIndex >= 0 && languageIndex < static_cast<int>(names.size());
  FlurryLog(debugLog, kGameState, "Switch_Language", known ? names[static_cast<size_t>(languageIndex)] : "");
}

void FlurryManager::LogStyleBackground(int styleIndex) {
  static constexpr const char* kThemes[] = {"Green", "Blue", "Red"};
  FlurryLog(debugLog, kGameState, "Switch_Background", Pick(kThemes, styleIndex));
}

void FlurryManager::LogStyleCardDeck(int cardDeckIndex) {
  static constexpr const char* kStyles[] = {"Style1", "Style2"};
  FlurryLog(debugLog, kGameState, "Switch_CardDeck", Pick(kStyles, cardDeckIndex));
}

void FlurryManager::LogStyleCardBack(int cardBackIndex) {
  static constexpr const char* kStyles[] = {"Style1", "Style2"};
  FlurryLog(debugLog, kGameState, "Switch_CardBack", Pick(kStyles, cardBackIndex));
}

// ---------------------------------------------------------------------------
// Rating and ads

void FlurryManager::LogRateDialogBtn(int btnIndex) {
  // The count was raised before the dialog opened, so an answer to the first showing carries
  // "times" 1, not 0.
  FlurryLog(debugLog, "Rating", {{"result", RatingText(btnIndex)}, {"times", std::to_string(RateStrategy::GetShowRateCount())}});
}

void FlurryManager::LogBannerClick(bool debug) { FlurryLog(debug, "AdsSource", "BannerAds", "allTime"); }

// Sends two events: one names the occasion, the other has no parameters and only counts the
// showing. The occasion is whatever ADClient holds at this moment.
void FlurryManager::LogFullAdShow(bool debug) {
  FlurryLog(debug, "AdsSource", "FullAds", OccasionText(ADClient::fullADType_));
  FlurryLog(debug, "FullAdsShow");
}

void FlurryManager::LogRewardADLoadedSucceed(bool debug) { FlurryLog(debug, "AD-VideoAds-request"); }

void FlurryManager::LogRewardADLoadedFailed(bool debug) { FlurryLog(debug, "AD-VideoAds-no-available"); }

void FlurryManager::LogRewardADPlay(bool debug) {
  // A reward type without a text is sent with an empty value, so the event still counts.
  FlurryLog(debug, "AdsSource", "VideoAds", RewardText(ADClient::rewardType_.load()));
  FlurryLog(debug, "VideoAdsShow");
}

}  // namespace Korvane::Quelt
