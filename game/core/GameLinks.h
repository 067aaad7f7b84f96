#pragma once
// Where the game core reaches the layers above it. The core may not include
// the table, the computer players, the guide or the statistics, so each of
// those registers itself here at start-up (the app does the wiring; tests
// register fakes). An empty slot answers with a stand-in whose every call does
// nothing, so the rules run on their own. Slots are cleared on every new Engine.
#include <functional>

#include "game/core/FrameworkLink.h"
#include "game/core/IAdjustLogManger.h"
#include "game/core/IAnimationManager.h"
#include "game/core/ICardController.h"
#include "game/core/ICardPosManager.h"
#include "game/core/ICardView.h"
#include "game/core/IFlurryManager.h"
#include "game/core/IGameModule.h"
#include "game/core/IGameRecorder.h"
#include "game/core/IGuideManager.h"
#include "game/core/IHeadInfoLoader.h"
#include "game/core/IPlayerAchievement.h"
#include "game/core/IPointModule.h"
#include "game/core/ISimpleAI.h"

namespace engine {
class Object;
}

namespace Korvane::Quelt {

class PlayerInfo;

class GameLinks {
 public:
  // Makes the computer player of a player object ("Player0" to "Player3").
  using SimpleAIFactory = std::function<ISimpleAI*(engine::Object* playerObject, PlayerInfo& player)>;
  // Makes the scene object of a card from "CardObj" under the deck object.
  using CardViewFactory = std::function<ICardView*(CardInstance& card)>;

  static IGameModule& gameModule();
  static IAnimationManager& animationManager();
  static ICardController& cardController();
  static ICardPosManager& cardPosManager();
  static IPointModule& pointModule();
  static IGuideManager& guideManager();
  static IPlayerAchievement& playerAchievement();
  static FrameworkLink& framework();
  static IFlurryManager& flurryManager();
  static IAdjustLogManger& adjustLogManger();
  static IHeadInfoLoader& headInfoLoader();
  static IGameRecorder& gameRecorder();
  // Whether a real table screen is registered.
  static bool HasGameModule();

  static void Set(IGameModule* link);
  static void Set(IAnimationManager* link);
  static void Set(ICardController* link);
  static void Set(ICardPosManager* link);
  static void Set(IPointModule* link);
  static void Set(IGuideManager* link);
  static void Set(IPlayerAchievement* link);
  static void Set(FrameworkLink* link);
  static void Set(IFlurryManager* link);
  static void Set(IAdjustLogManger* link);
  static void Set(IHeadInfoLoader* link);
  static void Set(IGameRecorder* link);
  static void SetSimpleAIFactory(SimpleAIFactory factory);
  static void SetCardViewFactory(CardViewFactory factory);

  static ISimpleAI* CreateSimpleAI(engine::Object* playerObject, PlayerInfo& player);
  static ICardView* CreateCardView(CardInstance& card);

  static void Reset();
};

}  // namespace Korvane::Quelt
