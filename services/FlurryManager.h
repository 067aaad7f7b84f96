#pragma once
// The analytics events of the whole game: every part sends them through the
// link GameLinks::flurryManager(), which this class serves. It owns the event
// vocabulary (names, parameter keys, value texts, sent exactly as written,
// misspellings included) and echoes every event to the log as "[Flurry] ...".
// Three primitives send to the event-analytics service: one parameter, a list
// of parameters, none. The ad events arrive on the ad library's threads; the
// service takes events from any thread, so nothing here needs a lock beyond
// the one guarding which service is attached.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/IFlurryManager.h"
#include "services/platform/IEventLogger.h"

namespace Korvane::Quelt {

class FlurryManager : public IFlurryManager {
 public:
  using Dictionary = IEventLogger::Parameters;

  // Echo every event to the log; true for the whole run.
  static inline bool debugLog = true;

  // The one served through the link.
  static FlurryManager& Link();
  // The event-analytics service the primitives send to (null: events go nowhere).
  static void SetService(std::shared_ptr<IEventLogger> service);

  static void FlurryLog(bool debug, const std::string& field, const std::string& key, const std::string& value);
  static void FlurryLog(bool log, const std::string& field, const Dictionary& logDic);
  static void FlurryLog(bool log, const std::string& field);

  void LogGameStart(GameMode gameMode, int roundNum, AiTpye aiTpye) override;
  void LogRoundPlayed(int RoundPlayedNum) override;
  void LogRoundTimeLog(float min) override;
  void LogRoundScore(int score) override;
  void LogGameResult(bool isWin, bool debug) override;
  void LogNeedGuide(bool isGuide) override;
  void LogScreenSize() override;
  void LogFirstSettingLog() override;
  void LogButtonGameSpeed(bool isQuick) override;
  void LogButtonSound(bool isOpen) override;
  void LogButtonShowSuit(bool isOpen) override;
  void LogButtonLanguage(int languageIndex) override;
  void LogStyleBackground(int styleIndex) override;
  void LogStyleCardDeck(int cardDeckIndex) override;
  void LogStyleCardBack(int cardBackIndex) override;
  void LogRateDialogBtn(int btnIndex) override;
  void LogBannerClick(bool debug) override;
  void LogFullAdShow(bool debug) override;
  void LogRewardADLoadedSucceed(bool debug) override;
  void LogRewardADLoadedFailed(bool debug) override;
  void LogRewardADPlay(bool debug) override;

  // debugLog back on and no service, as a new run starts.
  static void Reset();
};

}  // namespace Korvane::Quelt
