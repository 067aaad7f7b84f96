#pragma once
// Placeholder: the computer player of one player object. It plays a random
// legal card (from the engine's seeded random numbers) and applies the play
// as the computer players will; hand evaluation, bidding and the play by
// level come with the computer players.
#include "engine/core/Component.h"
#include "game/core/ISimpleAI.h"

namespace Korvane::Quelt {

class PlayerInfo;

class SimpleAI : public engine::Component, public ISimpleAI {
 public:
  explicit SimpleAI(PlayerInfo* player) : playerInfo(player) {}

  PlayerInfo* playerInfo = nullptr;
  PlayerInfo* partner = nullptr;

  void SetPartner() override;
  std::pair<int, CardInstance*> DropCardAI() override;
  void DropSelectCard(CardInstance* card) override;
  void UpdateCardSuitInfo(int dropCardSuit, bool updateImageState) override;
  PlayerCardSuit* myPlayerCardSuit() override { return myPlayerCardSuit_; }

  // The factory the app registers in GameLinks.
  static ISimpleAI* Create(engine::Object* playerObject, PlayerInfo& player);

 private:
  PlayerCardSuit* myPlayerCardSuit_ = nullptr;
};

}  // namespace Korvane::Quelt
