/*
 * Turns a number of cards and an area into card positions and tilts. SetXYA has to run first: it
 * fills the arc radius, the centre and the step limits, which start at 0. The overloads taking a
 * player or a hand only count the present cards and measure the area, then pass on to the
 * overloads taking a count, where the geometry is. Most layouts use the widest step that fits, up
 * to a limit, and centre the result. The two legal-card layouts share LegalLayout, which also
 * leaves its steps in bigDis and smallDis.
 */
#include "game/table/CardPosManager.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIModuleBase.h"
#include "framework/widgets/CanvasSize.h"
#include "game/core/CardInstance.h"
#include "game/core/GameLinks.h"
#include "game/core/PlayerController.h"
#include "game/core/PlayerInfo.h"
#include "game/table/GameModule.h"

namespace Korvane::Quelt {

using engine::Rect;
using engine::Vec3;

namespace {
// 180 / pi, for the angles that std::asin gives in radians.
constexpr float kRadToDeg = 57.29578f;
// Fixed offsets of the closed rows and columns (not half the card width).
constexpr float kRowLeft = 113.5f, kRowY = -150.f;
constexpr float kColumnTop = 97.5f, kColumnX = 150.f;
constexpr float kSingleArcY = -140.f;
constexpr float kKittyY = -300.f;

// The radius of the circle through a chord of `chord` with sagitta `sagitta`.
float ArcRadius(float chord, float sagitta) { return chord * chord / (8.f * sagitta) + sagitta / 2.f; }
// The y of the circle of radius r whose top touches 0 at x = center.
float ArcY(float x, float center, float r) { return std::sqrt(r * r - (x - center) * (x - center)) - r; }
}  // namespace

GameModule* CardPosManager::gameModule() {
  // The link is weak, so a destroyed table reads as null and is searched for again. A failed
  // search stores nothing, and the next call tries once more.
  if (auto* kept = gameModule_.get()) return dynamic_cast<GameModule*>(kept);
  KorvaneFrame::UI::UIModuleBase* found = KorvaneFrame::UI::UIManager::GetInstance()->FindModule("GameModule");
  auto* table = dynamic_cast<GameModule*>(found);
  if (table) gameModule_ = found->weakAs(found);
  return table;
}

void CardPosManager::SetXYA() { SetXYA(CanvasSize::Width); }

// For a canvas 1920 wide, xMin is 117.72, xMax 1802.28 and the chord widthOffset 1684.56. With the
// sagitta of 25 that makes R = 1684.56 * 1684.56 / 200 + 12.5, about 14201, and the steps run from
// 49.05 to 147.15.
void CardPosManager::SetXYA(float canvasWidth) {
  imageHeight = 271.8f;
  imageWidth = 196.2f;
  xMin = 0.6f * 196.2f;
  xMax = canvasWidth - 0.6f * imageWidth;
  widthOffset = xMax - xMin;
  R = ArcRadius(widthOffset, heightOffset);
  maxDis = 0.75f * imageWidth;
  minDis = 0.25f * imageWidth;
  // The centre lies R below 0, so the top of the arc touches y = 0 in the middle of the canvas.
  centerPos = {canvasWidth / 2.f, -R};
}

int CardPosManager::PresentCount(const std::vector<CardInstance*>& cards, size_t firstSlots) {
  int n = 0;
  for (size_t i = 0; i < cards.size() && i < firstSlots; ++i) n += cards[i] ? 1 : 0;
  return n;
}

Rect CardPosManager::AreaRect(const PlayerInfo* playerInfo) {
  if (!playerInfo || !playerInfo->handCardsArea) return {};
  auto* rect = engine::RectTransform::of(playerInfo->handCardsArea);
  return rect ? rect->rect() : Rect{};
}

// ---------------------------------------------------------------------------
// The human's arc

CardPosManager::Positions CardPosManager::CardsInHandPos() {
  const auto& ps = PlayerController::GetInstance()->playerInfos;
  if (ps.empty() || !ps[0]) return {};
  return CardsInHandPos(ps[0]->cardsInHand);
}

CardPosManager::Positions CardPosManager::CardsInHandPos(const std::vector<CardInstance*>& tempCards) {
  return CardsInHandPos(PresentCount(tempCards));
}

CardPosManager::Positions CardPosManager::CardsInHandPos(int count) const {
  Positions out;
  if (count <= 0) return out;
  // A single card sits a little lower than the arc formula would put it.
  if (count == 1) return {Vec3(centerPos.x, kSingleArcY, 0.f)};
  // On a chord of 1684.56, 13 cards fill it with steps of 140.38. Five cards would get 421.14 and
  // are held to maxDis, 147.15, so they start at 960 - 294.3 = 665.7 and stay centred.
  const float d = std::min(maxDis, widthOffset / static_cast<float>(count - 1));
  const float left = centerPos.x - d * static_cast<float>(count - 1) / 2.f;
  for (int k = 0; k < count; ++k) {
    const float x = left + static_cast<float>(k) * d;
    // ArcY is 0 in the middle and -25 at the ends of the chord; less half the card height, y runs
    // from -135.9 down to -160.9.
    out.emplace_back(x, ArcY(x, centerPos.x, R) - imageHeight / 2.f, 0.f);
  }
  return out;
}

Vec3 CardPosManager::CardInHandAngle(Vec3 cardPos) const {
  // R is 0 until SetXYA has run; the card then simply lies flat.
  if (R <= 0.f) return {};
  return {0.f, 0.f, CardInstance::FaceTurnTilt(cardPos.x, centerPos.x, R)};
}

// The legal cards form one run: from left to right xBefore other cards, the x
// legal ones, then xAfter others. A card's visible strip is the step to its
// right neighbour, so the legal cards get the wide step.
template <class YOf>
CardPosManager::Positions CardPosManager::LegalLayout(int xBefore, int x, int xAfter, float budget, float center,
                                                      YOf yOf) {
  Positions out;
  // Negative counts are taken as 0. When no card is left, the function returns before touching
  // bigDis and smallDis, which then keep the steps of the call before.
  xBefore = std::max(0, xBefore);
  x = std::max(0, x);
  xAfter = std::max(0, xAfter);
  const int n = xBefore + x + xAfter;
  if (n <= 0) return out;

  // B counts the wide steps and S the narrow ones. The rightmost card has no right neighbour: for
  // 2, 3, 0 it is a legal card, so B = 2 and S = 2; for 2, 3, 4 it is another card, so B = 3 and S
  // = 5.
  int B, S;
  if (xBefore == 0 && xAfter <= 1) {
    B = x;
    S = 0;
  } else if (xBefore == 1 && xAfter == 0) {
    B = x - 1;
    S = 1;
  } else if (xBefore == 1 && xAfter == 1) {
    B = x;
    S = 1;
  } else if (xBefore >= 2 && xAfter == 0) {
    B = x - 1;
    S = xBefore;
  } else {
    B = x;
    S = xBefore + xAfter - 1;
  }
  // Without a legal card the branches that take one off x give -1, which must not enter the
  // widths.
  B = std::max(0, B);
  S = std::max(0, S);

  const float fb = static_cast<float>(B), fs = static_cast<float>(S);
  // Even with the narrow steps at their minimum the wide ones do not fit, so they share what is
  // left. On 1684.56 with 2, 12, 2: B = 12, S = 3, and the wide step is (1684.56 - 147.15) / 12 =
  // 128.12.
  if (maxDis * fb + minDis * fs > budget) {
    smallDis = minDis;
    // With no wide step there is nothing to share out (and nothing to divide by).
    bigDis = B > 0 ? (budget - minDis * fs) / fb : maxDis;
  } else if (maxDis * static_cast<float>(n - 1) < budget) {
    bigDis = maxDis;
    smallDis = maxDis;
  } else {
    // The wide steps fit in full and the narrow ones share the rest: for 2, 6, 5 on 1684.56, B =
    // 6, S = 6 and the narrow step is (1684.56 - 882.9) / 6 = 133.61.
    bigDis = maxDis;
    smallDis = S > 0 ? (budget - maxDis * fb) / fs : minDis;
  }

  std::vector<float> xs(n);
  xs[0] = center - (smallDis * fs + bigDis * fb) / 2.f;
  // The step into card i is the visible strip of card i - 1, hence the shifted test. With 2, 6, 5
  // the legal cards are 2 to 7 and the wide steps lead into cards 3 to 8.
  for (int i = 1; i < n; ++i) xs[i] = xs[i - 1] + ((i > xBefore && i <= xBefore + x) ? bigDis : smallDis);
  // Filled from the right end, because the first card of the hand array lies there; a caller can
  // then walk hand and positions together.
  for (int i = n - 1; i >= 0; --i) out.emplace_back(xs[i], yOf(xs[i]), 0.f);
  return out;
}

CardPosManager::Positions CardPosManager::CardInHandPosLegal(int xBefore, int x, int xAfter) {
  const float cx = centerPos.x, r = R, half = imageHeight / 2.f;
  return LegalLayout(xBefore, x, xAfter, widthOffset, cx,
                     [cx, r, half](float px) { return ArcY(px, cx, r) - half; });
}

// ---------------------------------------------------------------------------
// Closed hands

CardPosManager::Positions CardPosManager::CardsHorizontal(int count, Rect area) const {
  Positions out;
  if (count <= 0) return out;
  const float w = imageWidth;
  if (count == 1) return {Vec3(kRowLeft + (area.width - w) / 2.f, kRowY, 0.f)};
  // The step is at most a card width, so few cards lie edge to edge and many overlap. In an area
  // 900 wide, 13 cards get steps of 58.65 from x = 113.5, while 3 cards get 196.2 and start at
  // 269.2 to stay centred.
  const float d = std::min(w, (area.width - w) / static_cast<float>(count - 1));
  const float left = kRowLeft + (area.width - w - d * static_cast<float>(count - 1)) / 2.f;
  for (int k = 0; k < count; ++k) out.emplace_back(left + static_cast<float>(k) * d, kRowY, 0.f);
  return out;
}

CardPosManager::Positions CardPosManager::CardsVertical(int count, Rect area) const {
  Positions out;
  if (count <= 0) return out;
  const float w = imageWidth;
  if (count == 1) return {Vec3(kColumnX, -(area.height - w) / 2.f - kColumnTop, 0.f)};
  // The same rule along the height, where a card also takes up imageWidth. In an area 700 high, 13
  // cards step by 41.98, from y = -97.5 down to -601.3.
  const float d = std::min(w, (area.height - w) / static_cast<float>(count - 1));
  const float top = -(area.height - w - d * static_cast<float>(count - 1)) / 2.f - kColumnTop;
  for (int k = 0; k < count; ++k) out.emplace_back(kColumnX, top - static_cast<float>(k) * d, 0.f);
  return out;
}

CardPosManager::Positions CardPosManager::CardsHorizontal(const std::vector<CardInstance*>& tempCards,
                                                          Rect cardsAreaRect) const {
  return CardsHorizontal(PresentCount(tempCards), cardsAreaRect);
}

CardPosManager::Positions CardPosManager::CardsVertical(const std::vector<CardInstance*>& tempCards,
                                                        Rect cardsAreaRect) const {
  return CardsVertical(PresentCount(tempCards), cardsAreaRect);
}

CardPosManager::Positions CardPosManager::CardsHorizontal(PlayerInfo* playerInfo) {
  if (!playerInfo) return {};
  return CardsHorizontal(playerInfo->cardsInHand, AreaRect(playerInfo));
}

CardPosManager::Positions CardPosManager::CardsVertical(PlayerInfo* playerInfo) {
  if (!playerInfo) return {};
  return CardsVertical(playerInfo->cardsInHand, AreaRect(playerInfo));
}

// ---------------------------------------------------------------------------
// Open hands (Part mode). Only the first 13 slots belong to a four-player hand.

CardPosManager::Positions CardPosManager::CardsVertical_Open(int count, Rect area, SeatNumber seat) const {
  Positions out;
  if (count <= 0 || (seat != SeatNumber::One && seat != SeatNumber::Three)) return out;
  // y runs from 0 at the top of the area to -h at its foot, so b is the middle.
  const float h = area.height, b = -h / 2.f;
  const float r = ArcRadius(h, heightOffset);
  // Both side arcs bulge towards the table's centre.
  auto xOf = [&](float y) {
    // bow is r in the middle and r - 25 at the ends. Seat Three therefore has x from 0 in the
    // middle to 25 at the ends, the other side from 298.98 to 273.98.
    const float bow = std::sqrt(r * r - (y - b) * (y - b));
    return seat == SeatNumber::Three ? r - bow : bow - r + 1.1f * imageHeight;
  };
  if (count == 1) return {Vec3(xOf(b), b, 0.f)};
  const float d = std::min(maxDis, h / static_cast<float>(count - 1));
  // The first card is the lowest and y grows with k, the other way round from the closed column.
  const float first = b - d * static_cast<float>(count - 1) / 2.f;
  for (int k = 0; k < count; ++k) {
    const float y = first + static_cast<float>(k) * d;
    out.emplace_back(xOf(y), y, 0.f);
  }
  return out;
}

Vec3 CardPosManager::CardInVerticalAngle(int playerID, Rect area, Vec3 cardPos) const {
  const float h = area.height;
  const float r = ArcRadius(h, heightOffset);
  // A card moved off its arc could push the ratio past 1, where std::asin gives no number; the
  // clamp prevents that.
  const float ratio = std::clamp((cardPos.y + h / 2.f) / r, -1.f, 1.f);
  const float a = std::asin(ratio) * kRadToDeg;
  // The side cards lie turned by a quarter, plus or minus their lean. In an area 800 high, r is
  // 3212.5; a card at y = -200 leans 3.57, giving -93.57 for player 1 and 86.43 otherwise.
  return {0.f, 0.f, playerID == 1 ? -90.f - a : 90.f - a};
}

CardPosManager::Positions CardPosManager::CardsHorizontal_Open(int count, Rect area) const {
  Positions out;
  if (count <= 0) return out;
  // The open row is 50 wider than its area. The tilt and the legal-card layout add the same 50 and
  // must go on doing so, or the cards would lean along a different circle from the one they lie
  // on.
  const float wide = area.width + 50.f, c = wide / 2.f;
  const float r = ArcRadius(wide, heightOffset);
  if (count == 1) return {Vec3(c, -1.5f * imageHeight, 0.f)};
  const float d = std::min(maxDis, wide / static_cast<float>(count - 1));
  const float left = c - d * static_cast<float>(count - 1) / 2.f;
  for (int k = 0; k < count; ++k) {
    const float x = left + static_cast<float>(k) * d;
    out.emplace_back(x, ArcY(x, c, r) - 1.5f * imageHeight, 0.f);
  }
  return out;
}

Vec3 CardPosManager::CardInHorizontalAngle(Rect area, Vec3 cardPos) const {
  const float wide = area.width + 50.f;
  const float r = ArcRadius(wide, heightOffset);
  const float ratio = std::clamp((cardPos.x - wide / 2.f) / r, -1.f, 1.f);
  // Right of the centre the angle is negative. For an area 950 wide the chord is 1000 and r
  // 5012.5, so a card at x = 750 gets -2.86.
  return {0.f, 0.f, -std::asin(ratio) * kRadToDeg};
}

CardPosManager::Positions CardPosManager::CardInHorizontalPosLegal(int xBefore, int x, int xAfter, Rect area) {
  const float wide = area.width + 50.f, c = wide / 2.f;
  const float r = ArcRadius(wide, heightOffset), drop = 1.5f * imageHeight;
  return LegalLayout(xBefore, x, xAfter, wide, c, [c, r, drop](float px) { return ArcY(px, c, r) - drop; });
}

CardPosManager::Positions CardPosManager::CardsVertical_Open(PlayerInfo* playerInfo) {
  if (!playerInfo) return {};
  return CardsVertical_Open(PresentCount(playerInfo->cardsInHand, 13), AreaRect(playerInfo), playerInfo->seatNumber);
}

Vec3 CardPosManager::CardInVerticalAngle(PlayerInfo* playerInfo, Vec3 cardPos) {
  if (!playerInfo) return {};
  return CardInVerticalAngle(playerInfo->playerID, AreaRect(playerInfo), cardPos);
}

CardPosManager::Positions CardPosManager::CardsHorizontal_Open(PlayerInfo* playerInfo) {
  if (!playerInfo) return {};
  return CardsHorizontal_Open(PresentCount(playerInfo->cardsInHand, 13), AreaRect(playerInfo));
}

Vec3 CardPosManager::CardInHorizontalAngle(PlayerInfo* playerInfo, Vec3 cardPos) {
  if (!playerInfo) return {};
  return CardInHorizontalAngle(AreaRect(playerInfo), cardPos);
}

// The open top hand is always player 2's.
CardPosManager::Positions CardPosManager::CardInHorizontalPosLegal(int xBefore, int x, int xAfter) {
  Rect area;
  if (engine::Object* o = GameLinks::gameModule().FindWidgetObject("Player2HandCard#"))
    if (auto* rect = engine::RectTransform::of(o)) area = rect->rect();
  return CardInHorizontalPosLegal(xBefore, x, xAfter, area);
}

// ---------------------------------------------------------------------------
// The kitty

CardPosManager::Positions CardPosManager::CardsInLeaveHorizontal(Rect area) const {
  const float w = imageWidth;
  // Four cards have three gaps, and four places are given whatever the kitty holds. In an area 900
  // wide the step is the full 196.2 and the first card lies at 113.5 + 57.6 = 171.1.
  const float d = std::min(w, (area.width - w) / 3.f);
  const float left = kRowLeft + (area.width - w - 3.f * d) / 2.f;
  Positions out;
  for (int k = 0; k < 4; ++k) out.emplace_back(left + static_cast<float>(k) * d, kKittyY, 0.f);
  return out;
}

CardPosManager::Positions CardPosManager::CardsInLeaveHorizontal() {
  Rect area;
  if (engine::Object* o = GameLinks::gameModule().FindWidgetObject("Player2HandCard#"))
    if (auto* rect = engine::RectTransform::of(o)) area = rect->rect();
  return CardsInLeaveHorizontal(area);
}

}  // namespace Korvane::Quelt
