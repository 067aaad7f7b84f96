#pragma once
// Placeholder: the table screen. It plays the model side of the human's card
// (the trick, the hand, the trump flags, the turn) and, until card input
// exists, plays the human's turn for him: his first legal card, 0.3 s after
// the turn begins. Widgets, layout and effects come with the table screen.
#include "framework/tool/DelayManager.h"
#include "framework/tool/Singleton.h"
#include "game/core/IGameModule.h"

namespace Korvane::Quelt {

class GameModule : public KorvaneFrame::Tool::Singleton<GameModule>, public IGameModule {
 public:
  void SetRightCards() override;
  void DropCardTip() override;
  void StopDropCardTip() override;
  void DropCard(CardInstance* card) override;
  // The human's card has landed: the computer seats play on.
  void ToAiTurn();

  DelayManager::Handle delayTipsTask;

 private:
  friend class KorvaneFrame::Tool::Singleton<GameModule>;
  GameModule() = default;
};

}  // namespace Korvane::Quelt
