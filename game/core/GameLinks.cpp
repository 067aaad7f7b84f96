#include "game/core/GameLinks.h"

#include "engine/core/StaticResets.h"

namespace Korvane::Quelt {
namespace {

// The pointers are borrowed: nothing here deletes what they point to, so a registered object has
// to outlive its registration.
struct Slots {
  IGameModule* gameModule = nullptr;
  IAnimationManager* animationManager = nullptr;
  ICardController* cardController = nullptr;
  ICardPosManager* cardPosManager = nullptr;
  IPointModule* pointModule = nullptr;
  IGuideManager* guideManager = nullptr;
  IPlayerAchievement* playerAchievement = nullptr;
  FrameworkLink* framework = nullptr;
  IFlurryManager* flurryManager = nullptr;
  IAdjustLogManger* adjustLogManger = nullptr;
  IHeadInfoLoader* headInfoLoader = nullptr;
  IGameRecorder* gameRecorder = nullptr;
  GameLinks::SimpleAIFactory simpleAIFactory;
  GameLinks::CardViewFactory cardViewFactory;
};

// Built on first use, so a call made during static initialization of another source finds the
// struct ready.
Slots& slots() {
  static Slots s;
  return s;
}

engine::StaticReset gReset([] { GameLinks::Reset(); });

template <class T>
T& orStandIn(T* registered) {
  static T standIn;
  return registered ? *registered : standIn;
}

}  // namespace

IGameModule& GameLinks::gameModule() { return orStandIn(slots().gameModule); }
IAnimationManager& GameLinks::animationManager() { return orStandIn(slots().animationManager); }
ICardController& GameLinks::cardController() { return orStandIn(slots().cardController); }
ICardPosManager& GameLinks::cardPosManager() { return orStandIn(slots().cardPosManager); }
IPointModule& GameLinks::pointModule() { return orStandIn(slots().pointModule); }
IGuideManager& GameLinks::guideManager() { return orStandIn(slots().guideManager); }
IPlayerAchievement& GameLinks::playerAchievement() { return orStandIn(slots().playerAchievement); }
FrameworkLink& GameLinks::framework() { return orStandIn(slots().framework); }
IFlurryManager& GameLinks::flurryManager() { return orStandIn(slots().flurryManager); }
IAdjustLogManger& GameLinks::adjustLogManger() { return orStandIn(slots().adjustLogManger); }
IHeadInfoLoader& GameLinks::headInfoLoader() { return orStandIn(slots().headInfoLoader); }
IGameRecorder& GameLinks::gameRecorder() { return orStandIn(slots().gameRecorder); }
bool GameLinks::HasGameModule() { return slots().gameModule != nullptr; }

void GameLinks::Set(IGameModule* link) { slots().gameModule = link; }
void GameLinks::Set(IAnimationManager* link) { slots().animationManager = link; }
void GameLinks::Set(ICardController* link) { slots().cardController = link; }
void GameLinks::Set(ICardPosManager* link) { slots().cardPosManager = link; }
void GameLinks::Set(IPointModule* link) { slots().pointModule = link; }
void GameLinks::Set(IGuideManager* link) { slots().guideManager = link; }
void GameLinks::Set(IPlayerAchievement* link) { slots().playerAchievement = link; }
void GameLinks::Set(FrameworkLink* link) { slots().framework = link; }
void GameLinks::Set(IFlurryManager* link) { slots().flurryManager = link; }
void GameLinks::Set(IAdjustLogManger* link) { slots().adjustLogManger = link; }
void GameLinks::Set(IHeadInfoLoader* link) { slots().headInfoLoader = link; }
void GameLinks::Set(IGameRecorder* link) { slots().gameRecorder = link; }
void GameLinks::SetSimpleAIFactory(SimpleAIFactory factory) { slots().simpleAIFactory = std::move(factory); }
void GameLinks::SetCardViewFactory(CardViewFactory factory) { slots().cardViewFactory = std::move(factory); }

// Null without a factory, so the caller has to check the result before using it.
ISimpleAI* GameLinks::CreateSimpleAI(engine::Object* playerObject, PlayerInfo& player) {
  return slots().simpleAIFactory ? slots().simpleAIFactory(playerObject, player) : nullptr;
}

ICardView* GameLinks::CreateCardView(CardInstance& card) {
  return slots().cardViewFactory ? slots().cardViewFactory(card) : nullptr;
}

void GameLinks::Reset() { slots() = Slots{}; }

}  // namespace Korvane::Quelt
