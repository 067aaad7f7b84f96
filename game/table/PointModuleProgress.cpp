// The numbers of the score sheet: the rows and their bars, the bar scale, the
// count-up of each total by small flying numbers, the standing that orders
// the rows, and the row order restored after a match, on a new game and on a
// resume.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/LookupError.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTemplate.h"
#include "framework/assets/AssetManager.h"
#include "framework/ui/UiTemplateLoader.h"
#include "framework/ui/UIWidget.h"
#include "game/core/FinishGameManger.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/RoundInfoList.h"
#include "game/core/SortHelper.h"
#include "game/table/FlyText.h"
#include "game/table/PointModule.h"

namespace Korvane::Quelt {

namespace {

// Fills the row number into a widget name: "SoloProgressBG{0}#" and 2 give "SoloProgressBG2#". The
// format has to contain "{0}".
std::string Format(const char* format, int i) {
  std::string s = format;
  s.replace(s.find("{0}"), 3, std::to_string(i));
  return s;
}

// The round just scored is the last record, at index roundId - 1.
template <class Record>
const Record& LastRecord(const std::vector<Record>& list) {
  // After three finished rounds roundId is 3 and the record is at index 2. A roundId of 0 or a
  // history that is too short throws instead of reading outside the list.
  const int i = FinishGameManger::roundId - 1;
  if (i < 0 || i >= static_cast<int>(list.size()))
    throw engine::LookupError("PointModule: no record of round " + std::to_string(i) + " in the round history");
  return list[static_cast<size_t>(i)];
}

}  // namespace

PointModule::Layout PointModule::LayoutOf(GameMode mode) {
  if (mode == GameMode::Part) return Layout::Partner;
  return IsThreePlayerMode(mode) ? Layout::ThreePlayer : Layout::Seat;
}

int PointModule::RowCount(Layout layout) {
  switch (layout) {
    case Layout::Seat: return 4;
    case Layout::ThreePlayer: return 3;
    case Layout::Partner: return 2;
  }
  return 4;
}

PointModule::Layout PointModule::layout() const { return LayoutOf(GameConstThisGame::gameMode); }

// Chooses between the two panels by the running mode, so the callers can work with plain row
// numbers. The row must be below rows(): the partner panel has rows 0 and 1.
std::string PointModule::RowWidget(const char* soloFormat, const char* partnerFormat, int i) const {
  return Format(layout() == Layout::Partner ? partnerFormat : soloFormat, i);
}

engine::Text* PointModule::RoundText(int row) const {
  return FindWidget(RowWidget("SoloRoundPoint{0}#", "RoundPoint{0}#", row))->text();
}

engine::Text* PointModule::TotalText(int row) const {
  return FindWidget(RowWidget("SoloTotalPoint{0}#", "TotalPoint{0}#", row))->text();
}

engine::Image* PointModule::BarImage(int row) const {
  return FindWidget(RowWidget("SoloProgressLine{0}#", "ProgressLine{0}#", row))->image();
}

// The third row of the three-player layout is player 2, who sits in seat 3.
PointModule::SpritePtr PointModule::ColourSprite(int row) const {
  const int i = layout() == Layout::ThreePlayer && row == 2 ? 3 : row;
  // Null when the list is too short for the row.
  return i < static_cast<int>(progresSprites.size()) ? progresSprites[static_cast<size_t>(i)] : nullptr;
}

PointModule::SpritePtr PointModule::NegativeSprite() const {
  return progresSprites.size() > 4 ? progresSprites[4] : nullptr;
}

// ---------------------------------------------------------------------------
// The row numbers

std::vector<int> PointModule::Before() const {
  // Reads the totals as they stood before the round from the round's own record; adding the
  // round's points to them gives the new totals.
  const auto* history = RoundInfoList::GetInstance();
  if (layout() == Layout::Partner) {
    const PCPointRoundInfo& r = LastRecord(history->PCeachRoundInfos);
    return {r.nowATeamLastPoints, r.nowBTeamLastPoints};
  }
  const SPointRoundInfo& r = LastRecord(history->SeachRoundInfos);
  std::vector<int> v{r.nowATeamLastPoints, r.nowBTeamLastPoints, r.nowCTeamLastPoints, r.nowDTeamLastPoints};
  // Cuts the list to the rows in use, so with three players the fourth value cannot take part in
  // the scale or the standing.
  v.resize(static_cast<size_t>(rows()));
  return v;
}

std::vector<int> PointModule::After() const {
  // Reads the running totals from GameController and not from the history. Partners use the first
  // two values, three players the first three.
  const auto* gc = GameController::GetInstance();
  std::vector<int> v{gc->aTeamLastPoints, gc->bTeamLastPoints, gc->cTeamLastPoints, gc->dTeamLastPoints};
  v.resize(static_cast<size_t>(rows()));
  return v;
}

std::vector<PointInfo> PointModule::RoundPointsNow() const {
  const auto* history = RoundInfoList::GetInstance();
  if (layout() == Layout::Partner) return GetRoundPoints(LastRecord(history->PCeachRoundInfos));
  return GetSoloRoundPoints(LastRecord(history->SeachRoundInfos));
}

std::vector<PointInfo> PointModule::GetSoloRoundPoints(const SPointRoundInfo& r) const {
  std::vector<PointInfo> v{PointInfo(r.aTeamPoints), PointInfo(r.bTeamPoints), PointInfo(r.cTeamPoints)};
  // The list has one entry for each row, so the fourth is added only when four players sit at the
  // table.
  if (!IsThreePlayerMode(GameConstThisGame::gameMode)) v.emplace_back(r.dTeamPoints);
  return v;
}

std::vector<PointInfo> PointModule::GetRoundPoints(const PCPointRoundInfo& r) const {
  return {PointInfo(r.aTeamPoints), PointInfo(r.bTeamPoints)};
}

// ---------------------------------------------------------------------------
// Rows and bars

void PointModule::InitPointText(int count) {
  // Goes through all four rows even when three are used, because an earlier match may have left
  // the last one visible.
  if (layout() != Layout::Partner)
    for (int i = 0; i < 4; ++i) {
      FindWidget(Format("SoloProgressBG{0}#", i))->object()->setActive(i < count);
      FindWidget(Format("SoloPlayerProgress{0}#", i))->object()->setActive(i < count);
    }
  for (int i = 0; i < count; ++i)
    for (engine::Text* t : {RoundText(i), TotalText(i)}) {
      t->setText("");
      // The texts stay transparent while SetProgress fills in the old totals; HandOver makes them
      // visible.
      t->setColor({0.f, 0.f, 0.f, 0.f});
      // Resets the sizes, which FlyTextAnime sets to 50 and 70 for a row without points.
      t->setFontSize(60);
    }
}

// No rounds at all would make the bars meaningless (or divide by zero); the
// default match length stands in for it.
float PointModule::BarRoundNum() {
  return GameConstThisGame::roundNum >= 1 ? static_cast<float>(GameConstThisGame::roundNum) : 5.f;
}

// A total of 30 against a scale of 50 fills 0.6, and so does -30. A result above 1 is cut to a
// full bar, and a division by zero, infinite or not a number, leaves the bar empty.
float PointModule::BarFill(int total, float scale) {
  const float fill = static_cast<float>(std::abs(total)) / scale;
  return std::isfinite(fill) ? std::min(fill, 1.f) : 0.f;
}

// Scales the bars so that a positive leader's fill equals the share of the match played. A leader
// at 120 after 2 of 5 rounds gives 120 / 2 * 5 = 300, and 120 / 300 fills 0.4, which is 2 of 5.
std::pair<float, float> PointModule::GetGoalPoint(bool isPre) {
  // Before the second round there are no earlier totals to scale by, and the divisor roundId - 1
  // would be 0.
  if (isPre && FinishGameManger::roundId < 2) return {1.f, -1.f};
  const std::vector<int> totals = isPre ? Before() : After();
  const float roundNum = BarRoundNum();
  // Takes the size of the highest total, not the largest size: -20 and -100 give 20. The bar of
  // -100 may then go beyond the scale, and BarFill cuts it to 1.
  float m = static_cast<float>(std::abs(*std::max_element(totals.begin(), totals.end())));
  // A leader at 0 would make the scale 0, so the round count takes its place: 5 rounds with 2
  // played give 12.5.
  if (m == 0.f) m = roundNum;
  const float r = static_cast<float>(isPre ? FinishGameManger::roundId - 1 : FinishGameManger::roundId);
  const float s = m / r * roundNum;
  return {s, -s};
}

void PointModule::ShowBar(int row, int total, float scale) {
  engine::Image* bar = BarImage(row);
  // Zero counts as positive and keeps the row's colour.
  bar->setSprite(total >= 0 ? ColourSprite(row) : NegativeSprite());
  bar->setFillAmount(BarFill(total, scale));
}

// Sets the state from which ProgressAnime starts: the old totals against the old scale.
void PointModule::SetProgress() {
  const float s = GetGoalPoint(true).first;
  const std::vector<int> before = Before();
  for (int i = 0; i < rows(); ++i) {
    TotalText(i)->setText(std::to_string(before[static_cast<size_t>(i)]));
    ShowBar(i, before[static_cast<size_t>(i)], s);
  }
}

void PointModule::ProgressAnime(const std::vector<PointInfo>& pointInfoList) {
  // The scale changes with the round, so even a bar whose row gained nothing moves. If the leader
  // goes from 60 to 90 in round 2 of 5, the scale drops from 300 to 225 and a steady 45 rises from
  // 0.15 to 0.2.
  const float s = GetGoalPoint(false).first;
  const std::vector<int> before = Before();
  for (int i = 0; i < rows() && i < static_cast<int>(pointInfoList.size()); ++i) {
    const int b = before[static_cast<size_t>(i)];
    const int p = pointInfoList[static_cast<size_t>(i)].thisRoundPoint;
    const int t = b + p;
    FlyTextAnime(b, p, RoundText(i), TotalText(i));

    engine::Image* bar = BarImage(i);
    // Compares the signs before and after, with 0 on the positive side: going from -30 to 0
    // changes the picture, going from 10 to 0 does not.
    if ((b >= 0) == (t >= 0)) {
      engine::UiTweens::fillAmount(bar, BarFill(t, s), 1.5f);
      continue;
    }
    // Across zero the bar empties, changes its picture and fills again.
    SpritePtr picture = t < 0 ? NegativeSprite() : ColourSprite(i);
    engine::WeakRef<engine::Image> weakBar = bar->weakAs(bar);
    auto seq = engine::Sequence::create();
    // The two halves of 0.75 s add up to the 1.5 s of an ordinary bar, so the rows finish
    // together.
    seq->append(engine::UiTweens::fillAmount(bar, 0.f, 0.75f));
    seq->appendCallback([weakBar, picture] {
      if (auto* img = weakBar.get()) img->setSprite(picture);
    });
    seq->append(engine::UiTweens::fillAmount(bar, BarFill(t, s), 0.75f));
    seq->setTarget(bar);
  }
}

void PointModule::FlyTextAnime(int lastPoint, int addPoint, engine::Text* fromText, engine::Text* toText) {
  // With no points there is nothing to fly, so the two texts get their font sizes directly.
  if (addPoint == 0) {
    fromText->setFontSize(50);
    toText->setFontSize(70);
    return;
  }
  // Splits the points into ten numbers, the last of which takes the remainder. 47 gives nine times
  // 4 and then 11; -47 works the same way with negative steps. Anything between -9 and 9 has a
  // step of 0 and flies as one number.
  int step = addPoint / 10;
  int count = 10;
  if (step == 0) {
    step = addPoint;
    count = 1;
  }
  auto asset = AssetManager::GetInstance()->GetAssetByName<engine::UiTemplate>("FlyTextObj");
  if (!asset) throw engine::LookupError("PointModule: no template \"FlyTextObj\"");
  int running = lastPoint;
  for (int k = 0; k < count; ++k) {
    const bool last = k == count - 1;
    const int value = last ? addPoint - step * (count - 1) : step;
    // The sum each number carries to the total: starting from 100 with 47 points it runs 104, 108
    // and so on to 136, and the last number ends exactly at 147.
    running += value;
    // The number becomes a child of the total's text and so part of the sheet, where CloseEarly
    // finds and destroys it.
    engine::Object* number = asset->instantiate(toText->object());
    auto* fly = number->getComponent<FlyText>();
    if (!fly) throw engine::LookupError("FlyTextObj: the template carries no FlyText");
    fly->FlyAnime(fromText, toText, running, value, k, last);
  }
}

// ---------------------------------------------------------------------------
// Standing and row order

std::vector<int> PointModule::GetPointSortInfo(const std::vector<int>& pointInfoList) const {
  // Sorts a copy in ascending order, walks it from the back and takes for each value the lowest
  // row not yet used. Totals of 20, 50 and 20 give the order 1, 0, 2.
  const std::vector<int> values = pointInfoList.empty() ? After() : pointInfoList;
  std::vector<int> sorted = values;
  SortHelper::StableSort(sorted, [](int a, int b) { return a < b; });
  std::vector<int> order;
  for (auto it = sorted.rbegin(); it != sorted.rend(); ++it)
    for (int i = 0; i < static_cast<int>(values.size()); ++i)
      if (values[static_cast<size_t>(i)] == *it && std::find(order.begin(), order.end(), i) == order.end()) {
        order.push_back(i);
        break;
      }
  return order;
}

// Slots stay where they are and rows change parents: with the order 1, 0, 2 row 1 goes under slot
// 0. With keepScreenPlace a row still appears at its old place and needs a slide to {0, 0}
// afterwards; without it the row sits in its slot at once.
void PointModule::PlaceRows(const std::vector<int>& order, bool keepScreenPlace) {
  for (int k = 0; k < static_cast<int>(order.size()); ++k) {
    engine::Object* row = FindWidget(RowWidget("SoloPlayerProgress{0}#", "PlayerProgress{0}#", order[static_cast<size_t>(k)]))->object();
    engine::Object* slot = FindWidget(RowWidget("SoloProgressBG{0}#", "ProgressBG{0}#", k))->object();
    if (keepScreenPlace) {
      MoveKeepingPlace(row, slot);
    } else {
      row->setParent(slot);
      engine::RectTransform::of(row)->setAnchoredPosition({0.f, 0.f});
    }
  }
}

// Both panels: a new game may change the layout, and the other panel's rows
// must not wait in an old standing for the next match of their mode.
void PointModule::RevertProgressPos() {
  // The names are spelled out because RowWidget reaches only the panel of the running mode.
  for (int i = 0; i < 4; ++i) {
    engine::Object* row = FindWidget(Format("SoloPlayerProgress{0}#", i))->object();
    row->setParent(FindWidget(Format("SoloProgressBG{0}#", i))->object());
    engine::RectTransform::of(row)->setAnchoredPosition({0.f, 0.f});
  }
  for (int i = 0; i < 2; ++i) {
    engine::Object* row = FindWidget(Format("PlayerProgress{0}#", i))->object();
    row->setParent(FindWidget(Format("ProgressBG{0}#", i))->object());
    engine::RectTransform::of(row)->setAnchoredPosition({0.f, 0.f});
  }
}

void PointModule::PlayLastGameProgress() {
  // With fewer than two rounds the rows stay as they are. Otherwise the empty argument below makes
  // GetPointSortInfo use the running totals, and the rows jump to their slots because no slide
  // follows here.
  if (FinishGameManger::roundId < 2) return;
  PlaceRows(GetPointSortInfo(), /*keepScreenPlace=*/false);
}

}  // namespace Korvane::Quelt
