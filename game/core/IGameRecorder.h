#pragma once
// What the game tells an observer of its rounds (the command line's game
// record): each call comes at the moment the event has happened, with the
// game's own state already updated. An observer reads, it never changes
// anything. Without one registered, nothing is told.
#include <array>
#include <vector>

namespace Korvane::Quelt {

class CardInstance;
class PlayerInfo;

class IGameRecorder {
 public:
  virtual ~IGameRecorder() = default;
  // The hands (and the kitty) are dealt and sorted, the first mover chosen.
  virtual void Deal() {}
  // A seat's answer at its bidding turn stands.
  virtual void Bid(const PlayerInfo& /*player*/) {}
  // Declarer, bid and trump are settled and play is about to be handed over.
  virtual void Contract() {}
  // The declarer takes the four table cards into the slots of the buried ones.
  virtual void Kitty(const PlayerInfo& /*declarer*/, const std::vector<CardInstance*>& /*buried*/,
                     const std::array<CardInstance*, 4>& /*taken*/) {}
  // One card each way between a 3-5-8 winner (giver) and a loser.
  virtual void Exchange(const PlayerInfo& /*giver*/, const PlayerInfo& /*receiver*/, const CardInstance& /*given*/,
                        const CardInstance& /*received*/) {}
  // A card is added to the trick.
  virtual void Play(const PlayerInfo& /*player*/, const CardInstance& /*card*/) {}
  // The full trick, in play order, and its winner.
  virtual void Trick(const std::vector<CardInstance*>& /*cards*/, const PlayerInfo& /*winner*/) {}
  // The round is scored and its points added to the match totals.
  virtual void Round() {}
  // The round just scored ended the match.
  virtual void Match() {}
  // An interrupted round was restored from its snapshot.
  virtual void Resume() {}
};

}  // namespace Korvane::Quelt
