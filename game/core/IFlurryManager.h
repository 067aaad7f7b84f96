#pragma once
// What every part of the game sends to the analytics events (the services
// layer). Each operation is one event of the analytics vocabulary; the value
// texts are made by the implementation. Without one registered, events go
// nowhere.
#include "game/core/GameTypes.h"

namespace Korvane::Quelt {

class IFlurryManager {
 public:
  virtual ~IFlurryManager() = default;
  virtual void LogGameStart(GameMode /*gameMode*/, int /*roundNum*/, AiTpye /*aiTpye*/) {}
  virtual void LogRoundPlayed(int /*roundPlayedNum*/) {}
  virtual void LogRoundTimeLog(float /*minutes*/) {}
  virtual void LogRoundScore(int /*score*/) {}
  virtual void LogGameResult(bool /*isWin*/, bool /*debug*/) {}
  virtual void LogNeedGuide(bool /*isGuide*/) {}
  virtual void LogScreenSize() {}
  virtual void LogFirstSettingLog() {}
  virtual void LogButtonGameSpeed(bool /*isQuick*/) {}
  virtual void LogButtonSound(bool /*isOpen*/) {}
  virtual void LogButtonShowSuit(bool /*isOpen*/) {}
  virtual void LogButtonLanguage(int /*languageIndex*/) {}
  virtual void LogStyleBackground(int /*styleIndex*/) {}
  virtual void LogStyleCardDeck(int /*cardDeckIndex*/) {}
  virtual void LogStyleCardBack(int /*cardBackIndex*/) {}
  virtual void LogRateDialogBtn(int /*btnIndex*/) {}
  virtual void LogBannerClick(bool /*debug*/) {}
  virtual void LogFullAdShow(bool /*debug*/) {}
  virtual void LogRewardADLoadedSucceed(bool /*debug*/) {}
  virtual void LogRewardADLoadedFailed(bool /*debug*/) {}
  virtual void LogRewardADPlay(bool /*debug*/) {}
};

}  // namespace Korvane::Quelt
