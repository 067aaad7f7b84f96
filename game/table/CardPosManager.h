#pragma once
// Where each card of a hand lies and how far it leans, as pure geometry over
// the measured canvas width and the rectangles of the hand areas:
//
//   - the human's hand on a flat circular arc across the bottom (sagitta 25),
//     the first card of the hand array at the right end; a variant spreads the
//     legal cards of the turn wider than the others;
//   - closed hands of the computer seats as a row (top) or a column (sides);
//   - the open partner hand of Part mode on arcs of its own;
//   - the four kitty cards in a row in the empty top seat's area.
//
// Positions are (x, y, 0) anchored positions of cards whose anchors sit at the
// top left of their hand area; angles are (0, 0, z) in degrees. A layout gives
// one position per card the hand holds (empty slots do not count). The arc
// lists its positions left to right, the legal-card layouts right to left.
#include <cstdint>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Geometry.h"
#include "framework/tool/Singleton.h"
#include "game/core/GameTypes.h"
#include "game/core/ICardPosManager.h"

namespace KorvaneFrame::UI {
class UIModuleBase;
}

namespace Korvane::Quelt {

class CardInstance;
class GameModule;
class PlayerInfo;

class CardPosManager : public KorvaneFrame::Tool::Singleton<CardPosManager>, public ICardPosManager {
 public:
  using Positions = std::vector<engine::Vec3>;

  // The table screen, found by its module name on first use and then kept.
  GameModule* gameModule();

  float xMin = 0.f, xMax = 0.f;
  float imageHeight = 271.8f, imageWidth = 196.2f;
  float bigDis = 0.f, smallDis = 0.f;
  float maxDis = 0.f, minDis = 0.f;
  float R = 0.f;
  engine::Vec2 centerPos;
  float widthOffset = 0.f;
  float heightOffset = 25.f;

  // The card size, the human's arc and the step limits from CanvasSize::Width.
  void SetXYA() override;
  void SetXYA(float canvasWidth);

  // ---- The human's arc (left to right).
  Positions CardsInHandPos();
  Positions CardsInHandPos(const std::vector<CardInstance*>& tempCards);
  Positions CardsInHandPos(int count) const;
  // Wide steps at the legal cards; right to left.
  Positions CardInHandPosLegal(int xBefore, int x, int xAfter);
  engine::Vec3 CardInHandAngle(engine::Vec3 cardPos) const;

  // ---- Closed hands: a row (top seat) and a column (side seats).
  Positions CardsHorizontal(PlayerInfo* playerInfo);
  Positions CardsVertical(PlayerInfo* playerInfo);
  Positions CardsHorizontal(const std::vector<CardInstance*>& tempCards, engine::Rect cardsAreaRect) const;
  Positions CardsVertical(const std::vector<CardInstance*>& tempCards, engine::Rect cardsAreaRect) const;
  Positions CardsHorizontal(int count, engine::Rect cardsAreaRect) const;
  Positions CardsVertical(int count, engine::Rect cardsAreaRect) const;

  // ---- The open hand of Part mode: a side seat or the top seat.
  Positions CardsVertical_Open(PlayerInfo* playerInfo);
  engine::Vec3 CardInVerticalAngle(PlayerInfo* playerInfo, engine::Vec3 cardPos);
  Positions CardsHorizontal_Open(PlayerInfo* playerInfo);
  engine::Vec3 CardInHorizontalAngle(PlayerInfo* playerInfo, engine::Vec3 cardPos);
  // Right to left, like the human's legal-card layout.
  Positions CardInHorizontalPosLegal(int xBefore, int x, int xAfter);
  Positions CardsVertical_Open(int count, engine::Rect cardsAreaRect, SeatNumber seat) const;
  engine::Vec3 CardInVerticalAngle(int playerID, engine::Rect cardsAreaRect, engine::Vec3 cardPos) const;
  Positions CardsHorizontal_Open(int count, engine::Rect cardsAreaRect) const;
  engine::Vec3 CardInHorizontalAngle(engine::Rect cardsAreaRect, engine::Vec3 cardPos) const;
  Positions CardInHorizontalPosLegal(int xBefore, int x, int xAfter, engine::Rect cardsAreaRect);

  // ---- The kitty: four places in the area of "Player2HandCard#".
  Positions CardsInLeaveHorizontal();
  Positions CardsInLeaveHorizontal(engine::Rect cardsAreaRect) const;

  // The rectangle of a player's hand area; empty without one.
  static engine::Rect AreaRect(const PlayerInfo* playerInfo);
  static int PresentCount(const std::vector<CardInstance*>& cards, size_t firstSlots = SIZE_MAX);

 private:
  friend class KorvaneFrame::Tool::Singleton<CardPosManager>;
  CardPosManager() = default;

  // The steps of a legal-card layout over a chord of `budget` centred on
  // `center`; yOf gives the y of an x. Stores bigDis and smallDis.
  template <class YOf>
  Positions LegalLayout(int xBefore, int x, int xAfter, float budget, float center, YOf yOf);

  engine::WeakRef<KorvaneFrame::UI::UIModuleBase> gameModule_;
};

}  // namespace Korvane::Quelt
