#pragma once
// The round score sheet: the dialog "PointModule" on UICanvas that closes every
// round. Opening it commits the finished round (the history and the statistics
// are saved, the resume flag cleared, the day's round counted, after a match's
// last round the next deal marked as a new match) and then presents it: the
// table's score panels rise into the sheet and their labels land on the
// sheet's totals, the round's points pop up, the bars and totals count up, the
// rows slide into the standing and at a match's end the win or lose picture
// shows. The continue button or the back key closes it, which may show an
// interstitial and lets the flow deal again.
//
// Layouts by the running mode: seats (Normal, Spades: four rows), three
// players (Gommeli, Fixed: three rows, the last in seat 3's colour) and
// partners (Part: two team rows). Rows move between fixed slots and keep the
// standing's order between rounds until the match ends or a new game starts.
//
// Bars: each total t fills its row's bar to |t| / s, s the scale of
// GetGoalPoint (the leader's total over the share of the match played), in the
// row's colour, or in the negative picture below 0.
//
// The presentation borrows the table's score panels and labels; they go back
// where they came from at its 2 s hand-over, or at once when the sheet is
// closed before it.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UIModuleBase.h"
#include "game/core/GameTypes.h"
#include "game/core/IPointModule.h"
#include "game/core/PCPointRoundInfo.h"
#include "game/core/PointInfo.h"
#include "game/core/SPointRoundInfo.h"

namespace engine {
class Image;
class Object;
class Sprite;
class Text;
class View;
}  // namespace engine

namespace Korvane::Quelt {

class GameModule;

class PointModule : public KorvaneFrame::UI::UIModuleBase, public IPointModule {
 public:
  using SpritePtr = std::shared_ptr<engine::Sprite>;
  enum class Layout { Seat, ThreePlayer, Partner };

  // Set in the template: the end-of-match picture's view, the bar pictures
  // (rows 0 to 3, then the negative one), the nil marks (made, busted), the
  // dark background and the end-of-match image.
  engine::View* winUIView = nullptr;
  std::vector<SpritePtr> progresSprites;
  std::vector<SpritePtr> nilSprite;
  engine::Image* bgMaskImage = nullptr;
  engine::Image* winText = nullptr;
  // The light sweeping over the continue button, and its two ends.
  engine::Sequence::Ptr lightSeq;
  engine::Vec2 startPosition{-340.f, -3.f};
  engine::Vec2 endPosition{340.f, -3.f};

  // The table screen, found on first use.
  GameModule* gameModule();

  void OpenModuleView() override;
  void CloseThisView() override;
  void GameWinAnime();
  void LightAnime();

  // ---- Rows, bars, standing and count-up (PointModuleProgress.cpp).
  void InitPointText(int count);
  void SetProgress();
  // The bar scale (s, -s).
  std::pair<float, float> GetGoalPoint(bool isPre);
  std::vector<PointInfo> GetSoloRoundPoints(const SPointRoundInfo& roundInfo) const;
  std::vector<PointInfo> GetRoundPoints(const PCPointRoundInfo& roundInfo) const;
  // Row indexes from the leader down; equal totals keep the lower index first.
  // Without values, the match totals of the running layout.
  std::vector<int> GetPointSortInfo(const std::vector<int>& pointInfoList = {}) const;
  void ProgressAnime(const std::vector<PointInfo>& pointInfoList);
  void FlyTextAnime(int lastPoint, int addPoint, engine::Text* fromText, engine::Text* toText);
  // Every row of both panels back in its own slot.
  void RevertProgressPos();
  void ModeChangeRevertProgress() override { RevertProgressPos(); }
  // A resumed match shows its rows in the standing of the stored totals.
  void PlayLastGameProgress() override;

  static Layout LayoutOf(GameMode mode);
  static int RowCount(Layout layout);
  // The round count the bar scale uses: the match's, when it has any rounds.
  static float BarRoundNum();
  // A bar's fill for total t against scale s: |t| / s, 0 when that is no number.
  static float BarFill(int total, float scale);

  // The template type "PointModule" and its handler CloseThisView.
  static void RegisterType();

 protected:
  void onCreate() override;
  void onDestroy() override;

 private:
  // A table widget the presentation moves, and where it came from.
  struct Borrowed {
    engine::WeakRef<engine::Object> object;
    engine::WeakRef<engine::Object> homeParent;
    int homeSibling = 0;
    engine::Vec2 homePosition;
  };

  Layout layout() const;
  int rows() const { return RowCount(layout()); }
  std::string RowWidget(const char* soloFormat, const char* partnerFormat, int i) const;
  engine::Text* RoundText(int row) const;
  engine::Text* TotalText(int row) const;
  engine::Image* BarImage(int row) const;
  SpritePtr ColourSprite(int row) const;
  SpritePtr NegativeSprite() const;
  void ShowBar(int row, int total, float scale);
  // The totals before and after the round and the round's points, by row.
  std::vector<int> Before() const;
  std::vector<int> After() const;
  std::vector<PointInfo> RoundPointsNow() const;

  void SetLayout(bool matchEnded);
  void SetNilMarks();
  void BuildPresentation(bool matchEnded);
  void HandOver();
  void GiveTableBack();
  void EndOfPresentation();
  // --autoplay: the sheet closes itself once no dialog stands above it (the
  // rating prompt answers first).
  static engine::Routine AutoClose(engine::WeakRef<PointModule> self);
  void CloseEarly();
  void GuideStepAtEnd();
  // Moves the row of each index to the slot of its place in `order`.
  void PlaceRows(const std::vector<int>& order, bool keepScreenPlace);
  static Borrowed Borrow(engine::Object* o);
  static void MoveKeepingPlace(engine::Object* o, engine::Object* parent);

  engine::WeakRef<GameModule> _gameModule;
  engine::Sequence::Ptr presentation_;
  std::vector<Borrowed> panels_;
  std::vector<Borrowed> labels_;
  bool handedOver_ = true;
  bool presentationDone_ = true;
  bool closing_ = false;
  bool matchEnded_ = false;
  float maskAlpha_ = 1.f;
};

}  // namespace Korvane::Quelt
