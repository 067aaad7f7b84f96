// The hand layouts as geometry over the canvas width and the hand areas: the
// human's arc, the legal-card spread, closed rows and columns, the open hands
// of Part mode and the kitty row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "game/table/CardPosManager.h"

using namespace Korvane::Quelt;
using engine::Rect;
using engine::Vec3;

namespace {

struct HandLayout : ::testing::Test {
  engine::Engine engine;
  CardPosManager* pos = CardPosManager::GetInstance();
  void SetUp() override { pos->SetXYA(1080.f); }
};

std::vector<float> Steps(const CardPosManager::Positions& p) {
  std::vector<float> s;
  for (size_t i = 1; i < p.size(); ++i) s.push_back(p[i].x - p[i - 1].x);
  return s;
}

}  // namespace

TEST_F(HandLayout, ArcParametersFollowTheCanvasWidth) {
  EXPECT_FLOAT_EQ(pos->xMin, 117.72f);
  EXPECT_FLOAT_EQ(pos->xMax, 962.28f);
  EXPECT_NEAR(pos->widthOffset, 844.56f, 1e-3f);
  EXPECT_NEAR(pos->R, 844.56f * 844.56f / 200.f + 12.5f, 0.05f);
  EXPECT_FLOAT_EQ(pos->maxDis, 147.15f);
  EXPECT_FLOAT_EQ(pos->minDis, 49.05f);
  EXPECT_FLOAT_EQ(pos->centerPos.x, 540.f);
  EXPECT_FLOAT_EQ(pos->centerPos.y, -pos->R);
  // A wider canvas moves the centre and lengthens the chord.
  pos->SetXYA(1152.f);
  EXPECT_FLOAT_EQ(pos->centerPos.x, 576.f);
  EXPECT_NEAR(pos->widthOffset, 916.56f, 1e-3f);
}

TEST_F(HandLayout, HumanArcByHandSize) {
  struct Case {
    int count;
    float first, last, step;
  };
  const Case cases[] = {
      {1, 540.f, 540.f, 0.f},
      {6, 540.f - 2.5f * 147.15f, 540.f + 2.5f * 147.15f, 147.15f},  // spans 735.75, centred
      {7, 117.72f, 962.28f, 140.76f},                                 // from 7 cards on the chord is full
      {13, 117.72f, 962.28f, 70.38f},
      {16, 117.72f, 962.28f, 56.304f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    const auto p = pos->CardsInHandPos(c.count);
    ASSERT_EQ(static_cast<int>(p.size()), c.count);
    EXPECT_NEAR(p.front().x, c.first, 0.01f);
    EXPECT_NEAR(p.back().x, c.last, 0.01f);
    for (float s : Steps(p)) EXPECT_NEAR(s, c.step, 0.01f);
    for (const Vec3& v : p) EXPECT_EQ(v.z, 0.f);
  }
  // One card sits at (W/2, -140) with no tilt; a full arc hangs half a card below
  // its top and its ends 25 lower.
  EXPECT_EQ(pos->CardsInHandPos(1)[0], Vec3(540.f, -140.f, 0.f));
  EXPECT_EQ(pos->CardInHandAngle(pos->CardsInHandPos(1)[0]).z, 0.f);
  const auto full = pos->CardsInHandPos(13);
  EXPECT_NEAR(full[6].y, -135.9f, 0.01f);
  EXPECT_NEAR(full.front().y, -160.9f, 0.01f);
  EXPECT_NEAR(full.back().y, -160.9f, 0.01f);
  // Right of the centre leans clockwise, about 6.78 degrees at the ends.
  EXPECT_NEAR(pos->CardInHandAngle(full.back()).z, -6.78f, 0.01f);
  EXPECT_NEAR(pos->CardInHandAngle(full.front()).z, 6.78f, 0.01f);
  EXPECT_TRUE(pos->CardsInHandPos(0).empty());
}

TEST_F(HandLayout, LegalCardsSpreadWiderAndListRightToLeft) {
  // 13 cards: 3 to the left, 4 legal, 6 to the right.
  const auto p = pos->CardInHandPosLegal(3, 4, 6);
  ASSERT_EQ(p.size(), 13u);
  EXPECT_FLOAT_EQ(pos->smallDis, 49.05f);
  EXPECT_NEAR(pos->bigDis, 113.04f, 1e-3f);
  // p[0] is the rightmost card; from the left: 3 narrow steps, 4 wide, 5 narrow.
  std::vector<float> fromLeft;
  for (size_t i = p.size() - 1; i > 0; --i) fromLeft.push_back(p[i - 1].x - p[i].x);
  const std::vector<float> expected = {49.05f, 49.05f, 49.05f, 113.04f, 113.04f, 113.04f, 113.04f,
                                       49.05f, 49.05f, 49.05f, 49.05f, 49.05f};
  ASSERT_EQ(fromLeft.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(fromLeft[i], expected[i], 1e-3f) << i;
  EXPECT_NEAR((p.front().x + p.back().x) / 2.f, 540.f, 1e-3f);
  // y follows the arc.
  for (const Vec3& v : p) EXPECT_NEAR(v.y, std::sqrt(pos->R * pos->R - (v.x - 540.f) * (v.x - 540.f)) - pos->R - 135.9f, 1e-2f);

  struct Case {
    int xBefore, x, xAfter;
    float big, small;
  };
  // Few cards: every step wide, centred. Many legal cards: the wide steps share what the narrow leave.
  const Case cases[] = {{1, 2, 1, 147.15f, 147.15f},
                        {0, 5, 1, 147.15f, 147.15f},
                        {2, 8, 0, 844.56f / 7.f - 2.f * 49.05f / 7.f, 49.05f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xBefore * 100 + c.x * 10 + c.xAfter);
    const auto q = pos->CardInHandPosLegal(c.xBefore, c.x, c.xAfter);
    EXPECT_EQ(static_cast<int>(q.size()), c.xBefore + c.x + c.xAfter);
    EXPECT_NEAR(pos->bigDis, c.big, 1e-3f);
    EXPECT_NEAR(pos->smallDis, c.small, 1e-3f);
    EXPECT_NEAR((q.front().x + q.back().x) / 2.f, 540.f, 1e-3f);
  }
}

TEST_F(HandLayout, LegalLayoutWithoutAWideStepStaysFinite) {
  // One legal card at the right end of a long hand on a narrow open top arc:
  // no wide step at all, and the narrow steps alone overflow the chord.
  const auto p = pos->CardInHorizontalPosLegal(8, 1, 0, Rect(0, 0, 300, 300));
  ASSERT_EQ(p.size(), 9u);
  for (const Vec3& v : p) {
    EXPECT_TRUE(std::isfinite(v.x));
    EXPECT_TRUE(std::isfinite(v.y));
  }
  EXPECT_FLOAT_EQ(pos->smallDis, 49.05f);
}

TEST_F(HandLayout, ClosedRowsAndColumns) {
  const Rect top(0, 0, 560, 320), side(0, 0, 300, 676);
  struct Case {
    int count;
    float rowFirst, rowStep, columnFirst, columnStep;
  };
  const Case cases[] = {
      {1, 113.5f + (560.f - 196.2f) / 2.f, 0.f, -(676.f - 196.2f) / 2.f - 97.5f, 0.f},
      {2, 113.5f + (560.f - 196.2f - 196.2f) / 2.f, 196.2f, -(676.f - 196.2f - 196.2f) / 2.f - 97.5f, -196.2f},
      {13, 113.5f, (560.f - 196.2f) / 12.f, -97.5f, -(676.f - 196.2f) / 12.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    const auto row = pos->CardsHorizontal(c.count, top);
    const auto column = pos->CardsVertical(c.count, side);
    ASSERT_EQ(static_cast<int>(row.size()), c.count);
    ASSERT_EQ(static_cast<int>(column.size()), c.count);
    EXPECT_NEAR(row[0].x, c.rowFirst, 1e-3f);
    EXPECT_NEAR(column[0].y, c.columnFirst, 1e-3f);
    for (const Vec3& v : row) EXPECT_EQ(v.y, -150.f);
    for (const Vec3& v : column) EXPECT_EQ(v.x, 150.f);
    for (float s : Steps(row)) EXPECT_NEAR(s, c.rowStep, 1e-3f);
    for (size_t i = 1; i < column.size(); ++i) EXPECT_NEAR(column[i].y - column[i - 1].y, c.columnStep, 1e-3f);
  }
  EXPECT_TRUE(pos->CardsHorizontal(0, top).empty());
  EXPECT_TRUE(pos->CardsVertical(0, side).empty());
}

TEST_F(HandLayout, OpenHandsBowTowardsTheTable) {
  const Rect side(0, 0, 300, 676), top(0, 0, 560, 320);
  const float h = 676.f, b = -338.f;
  const float r = h * h / 200.f + 12.5f;
  // A single card: (0, b) on the right, (1.1 card heights, b) on the left, the top at (w'/2, -1.5 heights).
  EXPECT_EQ(pos->CardsVertical_Open(1, side, SeatNumber::Three)[0], Vec3(0.f, b, 0.f));
  EXPECT_NEAR(pos->CardsVertical_Open(1, side, SeatNumber::One)[0].x, 298.98f, 1e-3f);
  EXPECT_FLOAT_EQ(pos->CardsHorizontal_Open(1, top)[0].x, 305.f);
  EXPECT_FLOAT_EQ(pos->CardsHorizontal_Open(1, top)[0].y, -407.7f);
  EXPECT_TRUE(pos->CardsVertical_Open(5, side, SeatNumber::Two).empty());

  const auto right = pos->CardsVertical_Open(13, side, SeatNumber::Three);
  const auto left = pos->CardsVertical_Open(13, side, SeatNumber::One);
  ASSERT_EQ(right.size(), 13u);
  const float d = std::min(147.15f, h / 12.f);
  for (int k = 0; k < 13; ++k) {
    EXPECT_NEAR(right[k].y, b - d * 6.f + k * d, 1e-3f);
    EXPECT_NEAR(right[k].x, r - std::sqrt(r * r - (right[k].y - b) * (right[k].y - b)), 1e-2f);
    EXPECT_NEAR(left[k].x, std::sqrt(r * r - (left[k].y - b) * (left[k].y - b)) - r + 298.98f, 1e-2f);
  }
  // The middle card lies nearest the table's centre.
  EXPECT_NEAR(right[6].x, 0.f, 1e-3f);
  EXPECT_GT(right[0].x, right[6].x);
  EXPECT_LT(left[0].x, left[6].x);
  // Tilts: the middle card straight across, the ends turned along the bow.
  EXPECT_NEAR(pos->CardInVerticalAngle(1, side, right[6]).z, -90.f, 1e-3f);
  EXPECT_NEAR(pos->CardInVerticalAngle(3, side, right[6]).z, 90.f, 1e-3f);
  EXPECT_NEAR(pos->CardInVerticalAngle(3, side, right[12]).z,
              90.f - std::asin((right[12].y + h / 2.f) / r) * 57.29578f, 1e-3f);

  const auto open = pos->CardsHorizontal_Open(13, top);
  const float wide = 610.f, rt = wide * wide / 200.f + 12.5f;
  ASSERT_EQ(open.size(), 13u);
  EXPECT_NEAR(open[6].x, 305.f, 1e-3f);
  EXPECT_NEAR(open[6].y, -407.7f, 1e-3f);
  EXPECT_NEAR(open[12].x - open[11].x, wide / 12.f, 1e-3f);
  EXPECT_NEAR(open[0].y, std::sqrt(rt * rt - (open[0].x - 305.f) * (open[0].x - 305.f)) - rt - 407.7f, 1e-2f);
  EXPECT_NEAR(pos->CardInHorizontalAngle(top, open[12]).z, -std::asin((open[12].x - 305.f) / rt) * 57.29578f, 1e-3f);
  EXPECT_LT(pos->CardInHorizontalAngle(top, open[12]).z, 0.f);
}

TEST_F(HandLayout, KittyRowInTheTopArea) {
  const auto k = pos->CardsInLeaveHorizontal(Rect(0, 0, 560, 320));
  ASSERT_EQ(k.size(), 4u);
  const float d = (560.f - 196.2f) / 3.f;
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(k[i].x, 113.5f + i * d, 1e-3f);
  for (const Vec3& v : k) EXPECT_EQ(v.y, -300.f);
  // A wide area keeps a card's width between them, centred.
  const auto w = pos->CardsInLeaveHorizontal(Rect(0, 0, 1000, 320));
  EXPECT_NEAR(w[1].x - w[0].x, 196.2f, 1e-3f);
  EXPECT_NEAR(w[0].x, 113.5f + (1000.f - 196.2f - 3.f * 196.2f) / 2.f, 1e-3f);
}
