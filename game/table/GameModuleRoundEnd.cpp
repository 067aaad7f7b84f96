// The table's part in the end of a round: the new-game flag the scoring
// reads, and the nil bidders' points that fly at the last trick of Spades.
#include "engine/core/LookupError.h"
#include "engine/core/Object.h"
#include "game/core/FinishGameManger.h"
#include "game/table/BagPenaltyText.h"
#include "game/table/GameModule.h"

namespace Korvane::Quelt {

bool GameModule::TakeRoundIdNeedReturnZero() {
  const bool raised = roundIdNeedReturnZero;
  roundIdNeedReturnZero = false;
  return raised;
}

void GameModule::ShowNilSuccessText(int playerID, int point) {
  engine::Object* seat = WidgetObject(Seat("Player{0}#", playerID));
  engine::Object* made = FinishGameManger::CreateFinishObj("NilSuccessText", seat);
  auto* nil = made ? made->getComponent<BagPenaltyText>() : nullptr;
  if (!nil) throw engine::LookupError("NilSuccessText: the template carries no BagPenaltyText");
  nil->InitAndShowAnime(point, playerID, nullptr);
}

}  // namespace Korvane::Quelt
