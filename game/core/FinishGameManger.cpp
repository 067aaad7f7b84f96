/*
 * Turns the state after the last trick into a scored round, in two steps. CheckRoundEnd stores the
 * players, raises isRoundEnd and starts the closing effects; ShowPointModule later collects bids
 * and tricks, lets RoundPoints convert them, and writes the result to the history and to the match
 * totals in GameController. The static roundId links scoring to the end of the match: it is raised
 * once the round is recorded, and CheckGameEnd compares it with the configured length. Recording,
 * adding to the totals, raising the counter and logging must keep that order, because each step
 * relies on the state the earlier ones left.
 */
#include "game/core/FinishGameManger.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/LookupError.h"
#include "engine/core/Object.h"
#include "engine/core/StaticResets.h"
#include "engine/ui/UiTemplate.h"
#include "framework/assets/AssetManager.h"
#include "framework/ui/UiTemplateLoader.h"
#include "framework/bookkeeping/TimerManager.h"
#include "framework/effects/ParticleManager.h"
#include "framework/tool/DelayManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIViewController.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/GameFSM.h"
#include "game/core/GameLinks.h"
#include "game/core/PlayerController.h"
#include "game/core/PlayerInfo.h"
#include "game/core/RoundInfoList.h"
#include "game/core/RoundManager.h"

namespace Korvane::Quelt {
namespace {
engine::StaticReset gReset([] { FinishGameManger::Reset(); });

GameController& gc() { return *GameController::GetInstance(); }

// A place past the end counts as 0, so RoundPoints can be given lists shorter than the seats it
// reads.
int At(const std::vector<int>& v, size_t i) { return i < v.size() ? v[i] : 0; }

// Normal and Gommeli: the declarer's bid is what a failed player loses.
int SoloPoints(int bid, int tricks, int declarerBid) {
  // With a bid of 4 and a declarer's bid of 5, six tricks score 6 and three tricks score -5. For
  // the declarer both bids are the same number.
  if (bid != 0) return tricks >= bid ? tricks : -declarerBid;
  return tricks >= 1 ? tricks : -declarerBid;
}

int SpadesPoints(int bid, int tricks) {
  // Each bid trick is worth 10 and each extra one 1: bid 4 with 5 tricks gives 5 + 36 = 41, while
  // 3 tricks give -40.
  if (bid != 0) return tricks >= bid ? tricks + 9 * bid : -10 * bid;
  return tricks == 0 ? 50 : -50;
}

}  // namespace

void FinishGameManger::Reset() {
  roundId = 0;
  isRoundEnd = false;
  aTeamPoints = bTeamPoints = cTeamPoints = dTeamPoints = 0;
}

// ---------------------------------------------------------------------------
// Last trick

bool FinishGameManger::IsLastTrickIn() {
  const auto& ps = PlayerController::GetInstance()->playerInfos;
  // The vector's length is the number of tricks in the round, because CardPlay empties slots
  // without removing them. Without a first player, 13 is assumed.
  const int handSize = (!ps.empty() && ps[0]) ? static_cast<int>(ps[0]->cardsInHand.size()) : 13;
  return gc().turnsCount >= handSize;
}

void FinishGameManger::CheckRoundEnd() {
  if (!IsLastTrickIn()) return;
  const auto& ps = PlayerController::GetInstance()->playerInfos;
  const GameMode mode = GameConstThisGame::gameMode;
  playerInfo0 = ps.size() > 0 ? ps[0] : nullptr;
  playerInfo1 = ps.size() > 1 ? ps[1] : nullptr;
  playerInfo2 = ps.size() > 2 ? ps[2] : nullptr;
  // In the three-player modes playerInfo3 is left as it was, so code that reads it has to check
  // the mode first, as RoundPlayers does.
  if (!IsThreePlayerMode(mode)) playerInfo3 = ps.size() > 3 ? ps[3] : nullptr;

  IGameModule& table = GameLinks::gameModule();
  for (const char* suitBg : {"CardSuitBg1#", "CardSuitBg2#", "CardSuitBg3#"})
    if (engine::Object* o = table.FindWidgetObject(suitBg)) o->setActive(false);

  if (auto* view = UIViewController::Instance()) view->roundEndAnimePlaying = true;
  isRoundEnd = true;
  if (GameFSM::instance) GameFSM::instance->isGame = false;
  // With the count back at 0, IsLastTrickIn is false again, so another call before the next
  // round's last trick does not repeat the ending.
  gc().turnsCount = 0;
  RoundManager::GetInstance()->CheckAchieveGoal();

  GameLinks::animationManager().EndTurnEmotion();
  PlayGameEndAnime();

  // This runs before the round is scored, so it tests the nil itself. The 50 shown here is
  // separate from the one in SpadesPoints, and the two have to change together.
  if (mode == GameMode::Spades)
    for (PlayerInfo* p : ps)
      if (p && p->bidNumber == 0 && p->getCardTrick == 0) table.ShowNilSuccessText(p->playerID, 50);
}

void FinishGameManger::PlayGameEndAnime() {
  auto& guide = GameLinks::guideManager();
  if (GameConstThisGame::gameMode == GameMode::Spades && guide.ShouldShowThisTipGuide(GuideTipType::SpadesScore)) {
    // The tip window starts the effect and the banner when it closes.
    DelayManager::DelayCallBack(0.5f, [] { GameLinks::guideManager().ShowPlayGuide_Tip(GuideTipType::SpadesScore, ""); });
    return;
  }
  // The callback captures nothing and uses only static access, so it does not depend on this
  // object when it runs. The banner appears even if there is no particle manager.
  DelayManager::DelayCallBack(0.02f, [] {
    if (auto* particles = ParticleManager::Instance()) particles->PlayRoundCompleteEffect();
    CreateFinishObj("RoundComplete", nullptr);
  });
}

engine::Object* FinishGameManger::CreateFinishObj(const std::string& objName, engine::Object* parent) {
  if (!parent) {
    const auto& canvases = KorvaneFrame::UI::UIManager::GetInstance()->canvasTransList;
    // The second entry is the default parent; with fewer than two canvases the parent stays null
    // and is passed on as such.
    parent = canvases.size() > 1 ? canvases[1] : nullptr;
  }
  auto asset = AssetManager::GetInstance()->GetAssetByName<engine::UiTemplate>(objName);
  // An unknown template name stops here with the name in the message, before the null asset is
  // used.
  if (!asset) throw engine::LookupError("FinishGameManger: no template \"" + objName + "\"");
  return asset->instantiate(parent);
}

// ---------------------------------------------------------------------------
// Scoring

std::array<int, 4> FinishGameManger::RoundPoints(GameMode mode, const std::vector<int>& bids,
                                                  const std::vector<int>& tricks, int trumpPlayerIndex) {
  // Letters that the mode does not fill keep this 0: d with three players, c and d in Part.
  std::array<int, 4> points{};
  const size_t seated = IsThreePlayerMode(mode) ? 3 : 4;
  // A negative index is read as player 0; the clamp keeps the cast from turning it into a huge
  // place.
  const int declarerBid = At(bids, static_cast<size_t>(std::max(trumpPlayerIndex, 0)));
  switch (mode) {
    case GameMode::Normal:
    case GameMode::Gommeli:
      for (size_t i = 0; i < seated; ++i) points[i] = SoloPoints(At(bids, i), At(tricks, i), declarerBid);
      break;
    case GameMode::Spades:
      for (size_t i = 0; i < seated; ++i) points[i] = SpadesPoints(At(bids, i), At(tricks, i));
      break;
    case GameMode::Fixed:
      for (size_t i = 0; i < seated; ++i) points[i] = At(tricks, i);
      break;
    case GameMode::Part: {
      // If player 3 declares, players 1 and 3 are the declaring pair. With bids of 5 and 3 and
      // nine tricks they score 9. If players 0 and 2 took 4 and 0, they score -8, because one of
      // them took nothing.
      const size_t declaring = trumpPlayerIndex % 2 == 0 ? 0 : 1;
      const size_t defending = 1 - declaring;
      const int bidSum = At(bids, declaring) + At(bids, declaring + 2);
      const int declTricks = At(tricks, declaring) + At(tricks, declaring + 2);
      points[declaring] = declTricks >= bidSum ? declTricks : -bidSum;
      const bool eachTook = At(tricks, defending) >= 1 && At(tricks, defending + 2) >= 1;
      points[defending] = eachTook ? At(tricks, defending) + At(tricks, defending + 2) : -bidSum;
      break;
    }
  }
  return points;
}

std::vector<PlayerInfo*> FinishGameManger::RoundPlayers() {
  // Covers scoring when CheckRoundEnd has not stored the players on this object. Only playerInfo0
  // is tested, so pointers already stored are used as they are.
  if (!playerInfo0) {
    const auto& ps = PlayerController::GetInstance()->playerInfos;
    playerInfo0 = ps.size() > 0 ? ps[0] : nullptr;
    playerInfo1 = ps.size() > 1 ? ps[1] : nullptr;
    playerInfo2 = ps.size() > 2 ? ps[2] : nullptr;
    if (!IsThreePlayerMode(GameConstThisGame::gameMode)) playerInfo3 = ps.size() > 3 ? ps[3] : nullptr;
  }
  if (IsThreePlayerMode(GameConstThisGame::gameMode)) return {playerInfo0, playerInfo1, playerInfo2};
  return {playerInfo0, playerInfo1, playerInfo2, playerInfo3};
}

void FinishGameManger::ShowPointModule() {
  IGameModule& table = GameLinks::gameModule();
  auto* history = RoundInfoList::GetInstance();
  // The number comes from the history unless the table asks for zero. If RoundCount gives 3, this
  // round is recorded as 3 and the counter leaves this method as 4.
  roundId = table.TakeRoundIdNeedReturnZero() ? 0 : history->RoundCount();

  const GameMode mode = GameConstThisGame::gameMode;
  const std::vector<PlayerInfo*> players = RoundPlayers();
  std::vector<int> bids, tricks;
  for (PlayerInfo* p : players) {
    bids.push_back(p ? p->bidNumber : 0);
    tricks.push_back(p ? p->getCardTrick : 0);
  }
  auto& controller = gc();
  const auto points = RoundPoints(mode, bids, tricks, controller.trumpPlayerIndex);
  aTeamPoints = points[0];
  bTeamPoints = points[1];
  cTeamPoints = points[2];
  dTeamPoints = points[3];

  if (mode == GameMode::Part) {
    PCPointRoundInfo r;
    r.roundId = roundId;
    r.player0GetTrick = tricks[0], r.player1GetTrick = tricks[1], r.player2GetTrick = tricks[2], r.player3GetTrick = tricks[3];
    r.player0BidNum = bids[0], r.player1BidNum = bids[1], r.player2BidNum = bids[2], r.player3BidNum = bids[3];
    r.aTeamPoints = aTeamPoints;
    r.bTeamPoints = bTeamPoints;
    // The record takes the totals as they stood before this round, so it has to be filled before
    // the points are added. With a total of 20 and a round of 6, it holds 20 and 6 side by side.
    r.nowATeamLastPoints = controller.aTeamLastPoints;
    r.nowBTeamLastPoints = controller.bTeamLastPoints;
    history->PCeachRoundInfos.push_back(r);
    controller.aTeamLastPoints = RoundInfoList::AddToTotal(controller.aTeamLastPoints, aTeamPoints);
    controller.bTeamLastPoints = RoundInfoList::AddToTotal(controller.bTeamLastPoints, bTeamPoints);
  } else {
    const bool four = !IsThreePlayerMode(mode);
    SPointRoundInfo r;
    r.roundId = roundId;
    r.player0GetTrick = tricks[0], r.player1GetTrick = tricks[1], r.player2GetTrick = tricks[2];
    r.player0BidNum = bids[0], r.player1BidNum = bids[1], r.player2BidNum = bids[2];
    r.aTeamPoints = aTeamPoints, r.bTeamPoints = bTeamPoints, r.cTeamPoints = cTeamPoints;
    r.nowATeamLastPoints = controller.aTeamLastPoints;
    r.nowBTeamLastPoints = controller.bTeamLastPoints;
    r.nowCTeamLastPoints = controller.cTeamLastPoints;
    // The lists have only three entries in the three-player modes, so reading place 3 without this
    // test would run past their end.
    if (four) {
      r.player3GetTrick = tricks[3];
      r.player3BidNum = bids[3];
      r.dTeamPoints = dTeamPoints;
      r.nowDTeamLastPoints = controller.dTeamLastPoints;
    }
    history->SeachRoundInfos.push_back(r);
    controller.aTeamLastPoints = RoundInfoList::AddToTotal(controller.aTeamLastPoints, aTeamPoints);
    controller.bTeamLastPoints = RoundInfoList::AddToTotal(controller.bTeamLastPoints, bTeamPoints);
    controller.cTeamLastPoints = RoundInfoList::AddToTotal(controller.cTeamLastPoints, cTeamPoints);
    if (four) controller.dTeamLastPoints = RoundInfoList::AddToTotal(controller.dTeamLastPoints, dTeamPoints);
  }
  // This has to precede LogRoundEnd. In a match of five rounds the last one is number 4, and only
  // the raised value 5 lets CheckGameEnd report the end and the match result be logged.
  roundId += 1;
  GameLinks::gameRecorder().Round();

  for (int i = 0; i < 4; ++i) table.SetWidgetAlpha("Player" + std::to_string(i) + "#", 0.f);
  if (auto* particles = ParticleManager::Instance()) particles->CloseRoundCompleteEffect();
  LogRoundEnd();
  // The score sheet opens last, when the points, the totals and the history already include this
  // round.
  GameLinks::framework().LoadModule("PointModule", FrameworkLink::Canvas::UICanvas);
}

// ---------------------------------------------------------------------------
// Game end

// A match of any configured length ends once that many rounds are scored; a
// tie for the highest total counts as the human's win.
bool FinishGameManger::CheckGameEnd() {
  // While rounds remain this returns early and leaves playerWin untouched; the guided game passes
  // at any count.
  if (roundId < GameConstThisGame::roundNum && !GameLinks::guideManager().shouldShowPlayGuide()) return false;
  auto& controller = gc();
  const int a = controller.aTeamLastPoints, b = controller.bTeamLastPoints, c = controller.cTeamLastPoints,
            d = controller.dTeamLastPoints;
  switch (GameConstThisGame::gameMode) {
    case GameMode::Normal:
    case GameMode::Spades: controller.playerWin = a == std::max({a, b, c, d}); break;
    case GameMode::Gommeli:
    // The fourth total is left out here because an unused 0 would beat three negative totals: with
    // -3, -5 and -7 the human should win, but a 0 in d would be the maximum.
    case GameMode::Fixed: controller.playerWin = a == std::max({a, b, c}); break;
    case GameMode::Part: controller.playerWin = a >= b; break;
  }
  return true;
}

// Clears the round's points only; roundId and the match totals in GameController carry on into the
// next round.
void FinishGameManger::RevertRoundInfo() { aTeamPoints = bTeamPoints = cTeamPoints = dTeamPoints = 0; }

// The minutes go to analytics as a number (one decimal, as the log shows them).
void FinishGameManger::LogRoundEnd() {
  auto& analytics = GameLinks::flurryManager();
  analytics.LogRoundPlayed(GameLinks::playerAchievement().GetAllRoundCount());
  auto* timer = TimerManager::Instance();
  const float seconds = timer ? static_cast<float>(timer->GetRoundHasSpendTime()) : 0.f;
  // Scaling by ten around the rounding keeps one decimal: 250 seconds are 4.1667 minutes, 41.667
  // rounds to 42, and 4.2 is sent. Without a timer the value is 0.
  analytics.LogRoundTimeLog(std::round(seconds / 60.f * 10.f) / 10.f);
  engine::Log::info("本回合使用时间：" + (timer ? timer->GetRoundTimeStr() : std::string("0")));
  analytics.LogRoundScore(aTeamPoints);
  // Besides answering, this call sets playerWin, so it has to come before the result is logged
  // below.
  if (CheckGameEnd()) {
    engine::Log::info("本局游戏使用时间：" + (timer ? timer->GetGameTimeStr() : std::string("0")));
    analytics.LogGameResult(gc().playerWin, true);
    GameLinks::gameRecorder().Match();
  }
}

}  // namespace Korvane::Quelt
