#pragma once
// The table's animation service: it moves the cards and the seat panels of the
// table screen and paces the round by the ends of its animations. One class in
// three files, by concern:
//
//   AnimationManager.cpp (the hand): the per-hand reset; the seat panels
//   hidden before a hand; the match-start intro in the solo, partner and
//   three-player layouts; the deck placed at the seat before the first mover
//   and one card to every player each 0.06 s; the kitty row; the hand-over to
//   the bidding 1.2 s after the last step; the re-lay of every hand after the
//   trump choice.
//
//   AnimationManagerTrick.cpp (the trick): a played card's flight to its
//   seat's spot on unscaled time, a computer's card turning face up on the way;
//   its landing (the best card lit, a full trick judged, the turn passed on,
//   isAIOverDrop raised last); the sweep of a full trick to its winner, the
//   counter's pop and the round-end check; the Spades nil-bust effects; the
//   emotion bubbles; the human's hand with the legal cards spread wider.
//
//   game/bidding/AnimationManagerBid.cpp: the bidding, in its own block below.
//
// Delays, routines and tweens run on scaled time, except the card flight.
// Every continuation that moves the round on keeps the round's RoundScope
// token, so a restart's kill-all or stop-all never runs a step of an old round.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "framework/sound/SoundType.h"
#include "framework/tool/CoroutineHandler.h"
#include "framework/tool/Singleton.h"
#include "game/core/GameTypes.h"
#include "game/core/IAnimationManager.h"

namespace engine {
class CanvasGroup;
class Object;
class RectTransform;
class Sequence;
class Text;
}  // namespace engine

namespace KorvaneFrame::UI {
class UIModuleBase;
}

namespace Korvane::Quelt {

class CardInstance;
class GameModule;
class PlayerInfo;

// The deal, bidding and trick progress that a decision snapshot keeps is the
// AnimationSnapshotState base, copied whole by GetSnapshotState and SetSnapshotState.
class AnimationManager : public KorvaneFrame::Tool::Singleton<AnimationManager>,
                         public IAnimationManager,
                         public AnimationSnapshotState {
 public:
  using CoroutineHandler = KorvaneFrame::Tool::Extend::CoroutineHandler;
  using Positions = std::vector<engine::Vec3>;

  // The table screen, found by its module name whenever the kept one is gone.
  GameModule* gameModule();

  // ---- State of a hand (besides the AnimationSnapshotState it holds).
  // The winner of the last full trick.
  PlayerInfo* getTrickPlayer = nullptr;
  // The rest positions of the four bid badges, recorded by the table screen.
  std::vector<engine::Vec3> bidPosList;
  // The landed cards, in landing order.
  std::vector<CardInstance*> inDropCardsPool;
  // The slots of the hands of players 0 to 3 (by player id) in their hand areas.
  Positions startCardsPos0, startCardsPos1, startCardsPos2, startCardsPos3;

  // ---- From the start of a hand to the bidding.
  void AnimationInit() override;
  void TryShowGameBeginAnimation() override;
  void BeforeNewGameAnime();
  void GameBeginAnimation();
  void GameInitAnimation();
  engine::Routine GameInitAnimation_Solo();
  engine::Routine GameInitAnimation_Part();
  engine::Routine GameInitAnimation_Three();
  // The running match-start intro, if any.
  Routine GameInitAnimCor() override { return gameInitAnimCor_; }
  void SortCardAnimation();
  void GetCardsAnimation();
  void GiveCardAnime(int turnIndex);
  void PutOutLeaveCards();
  void ReTideCardsSortInHand();
  void TideCardsInHand(PlayerInfo* player);

  // ---- Card play and trick collection.
  void DropThisCardAnim(CardInstance* cardInstance, SeatNumber seatNumber);
  void AfterDropThisCard(CardInstance* cardInstance);
  void SetMaxCardBright(bool isCancel) override;
  void TidePlayerHandCardsAfterDrop(PlayerInfo* playerInfo);
  void GetCardTrickAnimation() override;
  void DelayAnimeAndState(std::vector<CardInstance*> objArray);
  void NilFailedAnime(GameModule* table, int playerId);
  void NilFlagAnime(GameModule* table, int playerId);
  void SetNowFinishedAnimaCards(int count) override { nowFinishedAnimaCards = count; }
  // The deal, bidding and trick state a decision snapshot keeps.
  AnimationSnapshotState GetSnapshotState() override;
  void SetSnapshotState(const AnimationSnapshotState& state) override;

  // ---- Emotion bubbles.
  void PlayEmotion(PlayerInfo* playerInfo, bool isHappy);
  void IfGetGoalBid();
  void NilFailedEmotion();
  void EndTurnEmotion() override;

  // ---- The human's hand (or the open top hand) at his turn, the legal cards spread wider.
  void IncreaseDisLegalCards() override;
  void IncreaseDisLegalCards(PlayerInfo* player) override;

  // ==== Bidding (game/bidding/AnimationManagerBid.cpp) ===================
  // The bidding turn loop of each mode, the bid bubbles, and the end of the
  // bidding: the contract, the trump choice with its emblem animation and the
  // hand-over to play (or to the kitty exchange). isOnBid is the turn's wait:
  // raised while a seat answers, lowered when its bubble has popped. The
  // turn's seat and count (playerIndex, turnIndex) and isEndBid are in
  // AnimationBidState.
  bool isOnBid = false;
  // The 3-5-8 counters of the previous round, by player id.
  std::array<int, 3> playerLastTrick{};

  // The entry after the deal: the mode's first tip, else the routine.
  void CallBidAnim();
  // Starts the mode's routine; isCancel continues a resumed round's bidding state.
  void CallBidAnim(bool isCancel) override;
  engine::Routine CallBidAnimIE_Normal();
  engine::Routine CallBidAnimIE_Spades();
  engine::Routine CallBidAnimIE_Part();
  engine::Routine CallBidAnimIE_Gommeli();
  // The 3-5-8 round start: the targets, and from the second round the exchanges owed.
  engine::Routine CallBidAnimIE_Fixed();
  // The round's snapshot at the 3-5-8 exchange phase (the stack emptied first).
  static void AddRewardSwapState();
  // The 3-5-8 counters on the seat badges: all three as they stand (isAnim
  // false), or `number` moved from the winner's counter to the loser's, both pulsing.
  void SetShowBidOnSwapCards(int swapIndex, int beswapIndex, bool isAnim, int number);
  // A counter's colour by its value: green above 0, white at 0, red below.
  static void SetBidTextColor(engine::Text* text, int Number);
  // The answer of the seat at playerIndex in its bubble; the seat has bid.
  void CallBidPlayerAnim(PlayerInfo* player);
  // The bubble's pop; its end lowers isOnBid.
  void BidAnim(int playerIndex, engine::Object* obj);
  Routine CallBidCoroutine() override { return callBidCoroutine_; }

  // The contract (all-pass rules), the declarer's lead and his trump choice.
  void SelectTrumpSuit() override;
  // The trump suit flies from the declarer's bubble to the table's emblem, which turns to it.
  void SelectTrumpSuitAnim(CardSuit trumpSuit);
  void ChooseBidMissType();
  void BidAlphaDown();
  void BidAlphaToSwapCards();
  void DropBidOnBoard();
  // The declarer's partner lays his hand open (Part).
  void ResetHandCardOnPartMode();
  // ==== end of the bidding block =========================================

 private:
  friend class KorvaneFrame::Tool::Singleton<AnimationManager>;
  // Until the first hand's reset as after it: nobody greeted yet.
  AnimationManager() { firstAchieveGoalBid = true; }

  // A widget object of the table; throws engine::LookupError when it is missing.
  engine::Object* Widget(const std::string& name);
  static std::string Named(const char* format, int i);
  static engine::Object* CardObject(const CardInstance* card);
  static engine::RectTransform* CardRect(const CardInstance* card);
  static engine::Object* Deck();
  // The rect and the canvas group of a table object; engine::LookupError when it has none.
  static engine::RectTransform* RectOf(engine::Object* object);
  static engine::CanvasGroup* GroupOf(engine::Object* object);
  static void PlaySound(SoundType type);

  // The slot arrays from the hand layouts, for the deal and the re-lay.
  void FillStartCardsPos();
  const Positions& SlotsOf(const PlayerInfo* player) const;
  // The match-start intro: its opening (views shown) and closing (views hidden), and its moves.
  void OpenIntro();
  void CloseIntro();
  void AvatarsToSeats(const char* format, const std::vector<std::pair<int, int>>& avatarSeats, engine::Vec2 to);
  void SeatPanelsAppear(bool skipTopSeat);
  std::shared_ptr<engine::Sequence> PanelRow(engine::Object* panel, engine::Vec2 to, engine::Vec3 scale);
  void AvatarsHome(const char* format, const char* rootFormat, int (*rootOf)(int));
  // The three ends of a collection, by mode.
  void DelayAnimeAndState_Normal(PlayerInfo* winner, bool lastTrick);
  void DelayAnimeAndState_Spades(PlayerInfo* winner, bool lastTrick);
  void DelayAnimeAndState_Default(PlayerInfo* winner, bool lastTrick);
  // The counter's pop: to 1.3 and back, 0.15 s each, after `pause` seconds.
  // onGrown runs when it has grown; whatever ends the pop leaves the counter at
  // scale 1 and then runs onEnded.
  std::shared_ptr<engine::Sequence> PopCounter(int index, float pause, std::function<void()> onGrown = {},
                                               std::function<void()> onEnded = {});
  // Lays a hand on the slots and tilts of its turn, each card in 0.2 s.
  void LayHand(PlayerInfo* player, const Positions& slots, bool leftToRight, const std::function<engine::Vec3(engine::Vec3)>& tilt);
  // Whether the player's hand lies open at his seat (the declarer's partner in Part).
  static bool IsOpenPartner(const PlayerInfo* player);
  static PlayerInfo* PartnerOf(const PlayerInfo* player);

  engine::WeakRef<KorvaneFrame::UI::UIModuleBase> gameModule_;
  std::shared_ptr<CoroutineHandler> gameInitAnimCor_;

  // ---- Bidding (game/bidding/AnimationManagerBid.cpp) ----
  // The routine of Normal, Part (four seats) and Gommeli (three); its rules are BidTurns'.
  engine::Routine SoloBidIE(GameMode mode);
  void OnCallBidComplete();
  // The seat at playerIndex answers: a computer at once, the human through his dialog.
  void AskSeat();
  // The human's turn: his bid dialog of the mode answers through CallBidPlayerAnim.
  void OpenHumanBidDialog();
  // The human declarer's trump choice: the trump dialog calls SelectTrumpSuitAnim.
  void OpenHumanTrumpDialog();
  // The 1 s fade of the bubbles; the human's bubble's fade ends in lastStep.
  void FadeBidBubbles(std::function<void()> lastStep);
  void SwapCardsStep();
  void HandOverToPlay();

  std::shared_ptr<CoroutineHandler> callBidCoroutine_;
};

}  // namespace Korvane::Quelt
