/*
 * Fills the score sheet, saves the finished round and plays the result as one tween sequence.
 * OpenModuleView sets the texts, bars and nil marks, lets BuildPresentation borrow the table's
 * widgets and queue the timeline, and then writes the round. The timeline calls HandOver,
 * ProgressAnime, at a match's end GameWinAnime, and last EndOfPresentation, which unlocks the
 * button. CloseThisView resets the round's state and fades the sheet out, going through CloseEarly
 * first when the timeline is still running. The flags handedOver_ and presentationDone_ record how
 * far the timeline came, so that borrowed widgets go back once.
 */
#include "game/table/PointModule.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/LookupError.h"
#include "engine/core/Object.h"
#include "engine/core/StoredCount.h"
#include "engine/locale/Culture.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TemplateContext.h"
#include "engine/ui/TemplateProps.h"
#include "engine/ui/Text.h"
#include "engine/view/View.h"
#include "framework/assets/SpriteManger.h"
#include "framework/bookkeeping/TimerManager.h"
#include "framework/effects/ParticleManager.h"
#include "framework/localization/LanguageService.h"
#include "framework/sound/SoundManager.h"
#include "framework/tool/DelayManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UISprites.h"
#include "framework/ui/UIViewController.h"
#include "framework/ui/UIWidget.h"
#include "framework/widgets/CanvasSize.h"
#include "game/core/AILevelAndLuckyStrategy.h"
#include "game/core/AutoPlay.h"
#include "game/core/FinishGameManger.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/GameData.h"
#include "game/core/GameFSM.h"
#include "game/core/GameLinks.h"
#include "game/core/GameStrategyManager.h"
#include "game/core/PlayerController.h"
#include "game/core/PlayerInfo.h"
#include "game/core/RoundInfoList.h"
#include "game/core/RoundManager.h"
#include "game/table/CardController.h"
#include "game/table/FlyText.h"
#include "game/table/GameModule.h"
#include "game/table/TableLinks.h"

namespace Korvane::Quelt {

using KorvaneFrame::UI::UIManager;
using KorvaneFrame::UI::UIWidget;

namespace {

// The back of the sheet fades to this as the sheet closes.
constexpr float kClosedMaskAlpha = 0.44f;

std::string Text(const std::string& key) { return LanguageService::Instance()->GetStringByKey(key, "Not Found"); }

void PlaySound(SoundType type) {
  if (SoundManager::instance) SoundManager::instance->PlaySound(type);
}

// Replaces the first "{0}" with the number: "HeadImage{0}#" and 2 give "HeadImage2#". The format
// must contain the mark, since without it find returns npos and replace throws std::out_of_range.
std::string Format(const char* format, int i) {
  std::string s = format;
  s.replace(s.find("{0}"), 3, std::to_string(i));
  return s;
}

// Null for an index outside the list, and also for a listed seat that holds no player, so callers
// need one check for both.
PlayerInfo* Seated(int i) {
  const auto& ps = PlayerController::GetInstance()->playerInfos;
  return i >= 0 && i < static_cast<int>(ps.size()) ? ps[i] : nullptr;
}

// "+3" for a gain, "0" and "-4" as they are.
std::string RoundPointText(int points) { return points >= 1 ? "+" + std::to_string(points) : std::to_string(points); }

}  // namespace

// Looks the table up by name and keeps it weakly, so a table that has been destroyed is searched
// for again on the next call. The result is null while no table is found, and callers check for
// that.
GameModule* PointModule::gameModule() {
  if (!_gameModule.get())
    if (auto* table = dynamic_cast<GameModule*>(UIManager::GetInstance()->FindModule("GameModule")))
      _gameModule = table->weakAs(table);
  return _gameModule.get();
}

void PointModule::onCreate() {
  UIModuleBase::onCreate();
  // Closing fades the background, so the alpha it starts with is remembered here for the next
  // opening to restore.
  if (bgMaskImage) maskAlpha_ = bgMaskImage->color().a;
  GameLinks::Set(static_cast<IPointModule*>(this));
}

// Clears the link only while it still points at this sheet; a sheet registered in the meantime
// keeps its place.
void PointModule::onDestroy() {
  // The stand-in answers again once the sheet is gone.
  if (&GameLinks::pointModule() == static_cast<IPointModule*>(this)) GameLinks::Set(static_cast<IPointModule*>(nullptr));
}

// ---------------------------------------------------------------------------
// Opening

void PointModule::OpenModuleView() {
  // The opening commits the finished round in one save: the preference file
  // that lowers the resume flag (and holds the day's count and the losing
  // streak) carries the history and the statistics, or at a match's end the
  // history's removal. A game killed at any instant starts again either in
  // this round or after it, and counts it once.
  engine::SaveQueue::Group commit(engine::Engine::current().saves());
  // Arms CloseThisView again, which returns at once while this flag is set.
  closing_ = false;
  if (auto* view = UIViewController::Instance()) view->roundEndAnimePlaying = false;
  matchEnded_ = FinishGameManger::CheckGameEnd();
  const bool guide = GameLinks::guideManager().shouldShowPlayGuide();
  // The last closing left the background at kClosedMaskAlpha, so the remembered alpha is put back
  // before the sheet shows again.
  if (bgMaskImage) {
    engine::Color c = bgMaskImage->color();
    c.a = maskAlpha_;
    bgMaskImage->setColor(c);
  }

  // The buttons start invisible and let taps through; EndOfPresentation turns both around when the
  // timeline is over.
  if (auto* group = FindWidget("BtnGroup#")->MyCanvasGroup()) {
    group->setAlpha(0.f);
    group->setBlocksRaycasts(false);
  }
  FindWidget("WinPos#")->object()->setActive(false);
  FindWidget("WinImage#")->object()->setActive(false);
  if (winText) {
    winText->setSprite(KorvaneFrame::UI::UISprites::FromRecord(SpriteManger::GetLanguageSprite(guide ? "TutorialComplete" : "WIN")));
    winText->setNativeSize();
  }
  SetLayout(matchEnded_);

  const Layout l = layout();
  // The text keys count modes from 1 while the enum value is used as it is: value 0 reads
  // "GameMode_1".
  FindWidget("PointTitleText#")->text()->setText(Text("GameMode_" + std::to_string(static_cast<int>(GameConstThisGame::gameMode) + 1)));
  FindWidget(l == Layout::Partner ? "NextText#" : "SoloNextText#")->text()->setText(Text(matchEnded_ ? "NextGame" : "Continue"));

  if (GameModule* table = gameModule()) {
    // Heads are counted apart from rows, because the partner layout has two rows but shows four
    // heads.
    const int heads = l == Layout::ThreePlayer ? 3 : 4;
    for (int i = 0; i < heads; ++i) {
      const std::string name = Format(l == Layout::Partner ? "HeadImage{0}#" : "SoloHeadImage{0}#", i);
      if (auto* image = FindWidget(name)->image())
        image->setSprite(table->GetHeadSprite(TableLinks::headInfoManger().PlayerHeadIndex(i)));
    }
  }

  // SetLayout has blanked the texts by now, so the totals from before the round are written after
  // it. They stay transparent until HandOver, and the table's own labels stand in for them during
  // the first part of the timeline.
  SetProgress();
  SetNilMarks();
  BuildPresentation(matchEnded_);
  LightAnime();

  // The round is committed here: whatever happens next, it is saved and counted.
  RoundInfoList::GetInstance()->SaveRoundInfo();
  GameData::isPlayingLastGame(false);
  RoundManager::GetInstance()->AddInfoInRound();
  auto& stats = GameLinks::playerAchievement();
  // The end-of-match figures are updated before SaveAchievement, so the one save below includes
  // them.
  if (matchEnded_) stats.UpdateGameEndData();
  stats.SaveAchievement();

  PlaySound(SoundType::OpenView);
  if (GameFSM::instance) GameFSM::instance->hasBeenChooseBid = false;
  CardController::GetInstance()->alreadyGiveCard = false;
  GameData::todayRoundCount(engine::StoredCount::Add(GameData::todayRoundCount(), 1));
  UIModuleBase::OpenModuleView();
  // Comes after BuildPresentation, which reads the standing from the totals held by
  // GameController.
  if (matchEnded_) {
    GameController::GetInstance()->roundEnd(true);
    GameData::ShouldShowNewGameMode(false);
  }
}

// Shows the panel and button of the running layout and hides the other pair, then blanks the row
// texts and sizes the dialog. The widgets of both layouts exist side by side in the template, so
// both have to be switched at each opening.
void PointModule::SetLayout(bool matchEnded) {
  const Layout l = layout();
  const bool partner = l == Layout::Partner;
  FindWidget("SoloPanel#")->object()->setActive(!partner);
  FindWidget("SoloNextRound#")->object()->setActive(!partner);
  FindWidget("MultiPanel#")->object()->setActive(partner);
  FindWidget("NextRound#")->object()->setActive(partner);
  FindWidget("TeamText#")->text()->setText(Text(partner ? "Team" : "Player"));
  InitPointText(rows());

  // Each row beyond two adds 122.5, and a match that goes on adds 90, in which case the goal line
  // has text. Three rows in mid-match give 800 + 122.5 + 90 = 1012.5.
  float height = 0.f;
  switch (l) {
    case Layout::Seat: height = matchEnded ? 1045.f : 1135.f; break;
    case Layout::ThreePlayer: height = matchEnded ? 922.5f : 1012.5f; break;
    case Layout::Partner: height = matchEnded ? 800.f : 890.f; break;
  }
  FindWidget("DialogPanel#")->rectTransform()->setSizeDelta({1080.f, height});

  // The goal line tells how many rounds are left: with roundNum 5 and roundId 2 it is given 3.
  // After the last round nothing is left to announce and the line is blanked.
  engine::Text* goal = FindWidget("GoalText#")->text();
  if (matchEnded)
    goal->setText(l == Layout::Seat ? " " : "");
  else
    goal->setText(engine::Culture::current().format(Text(partner ? "TeamGoalText" : "GoalText"),
                                                    GameConstThisGame::roundNum - FinishGameManger::roundId));
}

// Decides which nil marks the round earns. In Spades a mark stays active but at alpha 0, and
// HandOver later fades in those still active. In other modes the marks of the running layout are
// switched off, so none remains from an earlier match.
void PointModule::SetNilMarks() {
  if (GameConstThisGame::gameMode == GameMode::Spades) {
    for (int i = 0; i < 4; ++i) {
      UIWidget* mark = FindWidget(Format("SoloNilImage{0}#", i));
      mark->object()->setActive(true);
      const PlayerInfo* p = Seated(i);
      // An empty seat or a bid other than 0 earns no mark.
      if (!p || p->bidNumber != 0) {
        mark->object()->setActive(false);
        continue;
      }
      // One trick is enough to break a nil bid: bid 0 with 2 tricks shows "Bust" and nilSprite[1],
      // bid 0 with none shows "Nil" and nilSprite[0]. The trick count has to be that of the
      // finished round, which CloseThisView later sets to 0.
      const bool busted = p->getCardTrick > 0;
      if (auto* group = mark->MyCanvasGroup()) group->setAlpha(0.f);
      FindWidget(Format("SoloNilText{0}#", i))->text()->setText(Text(busted ? "Bust" : "Nil"));
      if (auto* image = mark->image(); image && nilSprite.size() == 2) image->setSprite(nilSprite[busted ? 1 : 0]);
    }
    return;
  }
  const bool partner = GameConstThisGame::gameMode == GameMode::Part;
  if (!partner) engine::Log::info("当前投标模式里没有这些个东西");
  for (int i = 0; i < 4; ++i) {
    UIWidget* mark = FindWidget(Format(partner ? "NilImage{0}#" : "SoloNilImage{0}#", i));
    mark->object()->setActive(false);
    if (auto* group = mark->MyCanvasGroup()) group->setAlpha(0.f);
  }
}

// ---------------------------------------------------------------------------
// Presentation

PointModule::Borrowed PointModule::Borrow(engine::Object* o) {
  // Has to run before the object is moved, since it records the parent, sibling index and anchored
  // position of that moment for GiveTableBack. The references are weak, so borrowing does not keep
  // a destroyed table widget alive.
  Borrowed b;
  b.object = o->weak();
  if (o->parent()) b.homeParent = o->parent()->weak();
  b.homeSibling = o->siblingIndex();
  if (auto* r = engine::RectTransform::of(o)) b.homePosition = r->anchoredPosition();
  return b;
}

// Changes the parent without a visible jump: the position is read before the move and written back
// after it. A later tween to anchored position {0, 0} then glides the object from where the player
// last saw it to its new parent.
void PointModule::MoveKeepingPlace(engine::Object* o, engine::Object* parent) {
  auto* r = engine::RectTransform::of(o);
  const engine::Vec3 onScreen = r ? r->position() : engine::Vec3{};
  o->setParent(parent);
  if (r) r->setPosition(onScreen);
}

// Borrows the table's widgets, puts the rows under their new slots and queues the timeline. Four
// steps of 0.5 s lead to HandOver at 2 s, ProgressAnime starts at 3.5 s, the totals pop at 5 s and
// the rows slide from 5.5 s to 6 s. The buttons have faded in at 6.2 s, or at 7.4 s when the match
// ended.
void PointModule::BuildPresentation(bool matchEnded) {
  const Layout l = layout();
  const int n = rows();
  panels_.clear();
  labels_.clear();

  // The table's panels and labels the sheet borrows, in row order.
  std::vector<const char*> panelNames{"OurPointPanel#", "TheirPointPanel#"};
  // Our panel has to stay first in the list, because the timeline lifts front() and, for partners,
  // lowers back() as the other team's panel.
  if (l == Layout::ThreePlayer) panelNames = {"OurPointPanel#", "TheirPointPanel_Left#", "TheirPointPanel#"};
  std::vector<std::string> labelNames;
  for (int i = 0; i < n; ++i)
    labelNames.push_back(l == Layout::Partner      ? std::string(i == 0 ? "OurCurScore#" : "TheirCurScore#")
                         : l == Layout::ThreePlayer ? Format("ThreeScoreText{0}#", i)
                                                    : Format("SoloScoreText{0}#", i));
  if (GameModule* table = gameModule()) {
    engine::Object* root = FindWidget("PointPanelRoot#")->object();
    for (const char* name : panelNames) {
      engine::Object* panel = table->FindWidget(name)->object();
      panels_.push_back(Borrow(panel));
      panel->setParent(root);
      panel->setAsFirstSibling();
    }
    // Labels are only recorded here. They stay with their own parents while the panel rises, and
    // landLabels moves them afterwards.
    for (const std::string& name : labelNames) labels_.push_back(Borrow(table->FindWidget(name)->object()));
  }
  // From here on the sheet owes the table its widgets, and CloseEarly reads both flags to learn
  // what is still to be done.
  handedOver_ = false;
  presentationDone_ = false;

  // The standing of the totals after the round orders the rows and feeds the lucky deal's streak.
  const std::vector<int> standing = GetPointSortInfo();
  // Row 0 in the lead ends the streak and any other leader adds one. Equal totals keep the lower
  // index first, so a shared lead counts for row 0: totals of 50, 50, 30 and 10 set the streak to
  // 0.
  AILevelAndLuckyStrategy::LosingStreakCount(
      standing.front() != 0 ? engine::StoredCount::Add(AILevelAndLuckyStrategy::LosingStreakCount(), 1) : 0);
  PlaceRows(standing, /*keepScreenPlace=*/true);
  engine::Object* medal = FindWidget("WinImage#")->object();
  medal->setParent(FindWidget(RowWidget("SoloPlayerProgress{0}#", "PlayerProgress{0}#", standing.front()))->object());
  engine::RectTransform::of(medal)->setAnchoredPosition({460.f, 10.f});

  // The panel's target height follows the canvas: 1519 at a height of 1920, and 1939 at 2340.
  const float canvasShift = CanvasSize::Height - 1920.f + 1519.f;
  auto seq = engine::Sequence::create();
  seq->appendInterval(0.5f);

  // The table's panel rises; its labels then belong to the sheet's totals.
  engine::WeakRef<PointModule> self = weakAs(this);
  // The callbacks hold the sheet weakly and do nothing once it is gone. Label i lands on the total
  // of row i, so labels_ must be in row order; a label that no longer exists is skipped without
  // shifting the others.
  auto landLabels = [self] {
    PointModule* m = self.get();
    if (!m) return;
    for (size_t i = 0; i < m->labels_.size(); ++i)
      if (engine::Object* label = m->labels_[i].object.get())
        MoveKeepingPlace(label, m->TotalText(static_cast<int>(i))->object());
  };
  // Without a table panel to lift, a pause of the same length takes the place of the rise, so the
  // later steps keep their times.
  if (!panels_.empty() && panels_.front().object.get()) {
    auto* our = engine::RectTransform::of(panels_.front().object.get());
    // Three players also need a sideways move, corrected by half of the extra canvas width: 400 at
    // a width of 1080, 460 at 1200.
    engine::TweenPtr rise = l == Layout::ThreePlayer
                                ? engine::UiTweens::anchorPos(our, {400.f + (CanvasSize::Width - 1080.f) * 0.5f, canvasShift}, 0.5f)
                                : engine::UiTweens::anchorPosY(our, canvasShift, 0.5f);
    rise->onComplete(landLabels);
    seq->append(rise);
    if (l == Layout::Partner)
      if (engine::Object* their = panels_.back().object.get())
        seq->join(engine::UiTweens::anchorPosY(engine::RectTransform::of(their), -148.f, 0.5f));
  } else {
    seq->appendInterval(0.5f);
  }
  seq->appendInterval(0.5f);

  // The labels glide onto the totals (and grow, but not the teams').
  bool first = true;
  // The first living label appends its glide and the others join it, so they move together. With
  // no label at all a 0.5 s pause fills the step.
  for (const Borrowed& b : labels_) {
    engine::Object* label = b.object.get();
    if (!label) continue;
    auto move = engine::UiTweens::anchorPos(engine::RectTransform::of(label), {0.f, 0.f}, 0.5f);
    first ? seq->append(move) : seq->join(move);
    first = false;
    if (l != Layout::Partner) seq->join(engine::Tweens::scale(label, engine::Vec3{1.4f, 1.4f, 1.f}, 0.5f));
  }
  if (first) seq->appendInterval(0.5f);

  seq->appendCallback([self] {
    if (PointModule* m = self.get()) m->HandOver();
  });
  // HandOver has just left these texts at half size and alpha 0; they now grow and fade in
  // together.
  for (int i = 0; i < n; ++i) {
    engine::Text* t = RoundText(i);
    auto grow = engine::Tweens::scale(t->object(), engine::Vec3{1.f, 1.f, 1.f}, 0.5f)->setEase(engine::Ease::OutBack);
    i == 0 ? seq->append(grow) : seq->join(grow);
    seq->join(engine::UiTweens::fade(t, 1.f, 0.5f));
  }
  seq->appendInterval(1.f);
  // The points are captured by value, because the callback runs long after this method has
  // returned.
  const std::vector<PointInfo> points = RoundPointsNow();
  seq->appendCallback([self, points] {
    if (PointModule* m = self.get()) m->ProgressAnime(points);
  });
  // Leaves time for the bars, whose tweens in ProgressAnime take 1.5 s in total, before the totals
  // pop.
  seq->appendInterval(1.5f);
  for (int i = 0; i < n; ++i) {
    auto pop = engine::Tweens::scale(TotalText(i)->object(), 1.5f, 0.3f)->setEase(engine::Ease::OutBack);
    i == 0 ? seq->append(pop) : seq->join(pop);
  }
  // Shrinking needs a loop of its own. Queued together with the growth, it would join a step that
  // is still running instead of following it.
  for (int i = 0; i < n; ++i) {
    auto back = engine::Tweens::scale(TotalText(i)->object(), 1.f, 0.2f);
    i == 0 ? seq->append(back) : seq->join(back);
  }
  // PlaceRows has already hung each row under its new slot at its old screen place, so sliding to
  // {0, 0} shows the change of standing.
  for (int i = 0; i < n; ++i) {
    auto* row = FindWidget(RowWidget("SoloPlayerProgress{0}#", "PlayerProgress{0}#", i))->rectTransform();
    auto slide = engine::UiTweens::anchorPos(row, {0.f, 0.f}, 0.5f);
    i == 0 ? seq->append(slide) : seq->join(slide);
  }
  if (matchEnded) {
    seq->appendCallback([self] {
      if (PointModule* m = self.get()) m->GameWinAnime();
    });
    seq->appendInterval(1.2f);
  }
  seq->append(engine::UiTweens::fade(FindWidget("BtnGroup#")->MyCanvasGroup(), 1.f, 0.2f));
  seq->setTarget(this);
  seq->onComplete([self] {
    if (PointModule* m = self.get()) m->EndOfPresentation();
  });
  // Kept so that CloseEarly can stop the timeline.
  presentation_ = seq;
}

// Returns each borrowed widget to the parent, sibling index and position that Borrow recorded. A
// widget or parent that has been destroyed is skipped. Callers set handedOver_ first, so this runs
// once for each opening.
void PointModule::GiveTableBack() {
  for (const Borrowed& b : panels_) {
    engine::Object* panel = b.object.get();
    engine::Object* home = b.homeParent.get();
    if (!panel || !home) continue;
    panel->setParent(home, b.homeSibling);
    engine::RectTransform::of(panel)->setAnchoredPosition(b.homePosition);
    if (auto* group = panel->getComponent<engine::CanvasGroup>()) group->setAlpha(0.f);
  }
  for (const Borrowed& b : labels_) {
    engine::Object* label = b.object.get();
    engine::Object* home = b.homeParent.get();
    if (!label || !home) continue;
    label->setParent(home, b.homeSibling);
    auto* r = engine::RectTransform::of(label);
    // Undoes the growth towards 1.4, which may have stopped halfway when the sheet was closed
    // early.
    r->setLocalScale({1.f, 1.f, 1.f});
    r->setAnchoredPosition(b.homePosition);
  }
}

// At 2 s: the table has its panels and labels back, and the round's points appear.
void PointModule::HandOver() {
  // Set before the widgets go back, so a later close does not return them a second time.
  handedOver_ = true;
  GiveTableBack();
  const std::vector<PointInfo> points = RoundPointsNow();
  for (int i = 0; i < rows(); ++i) {
    // The sheet's own totals turn visible in the same step in which the table's labels leave them,
    // so the player sees one number throughout.
    TotalText(i)->setColor({1.f, 1.f, 1.f, 1.f});
    engine::Text* t = RoundText(i);
    t->setColor({1.f, 1.f, 1.f, 0.f});
    t->setText(RoundPointText(points[static_cast<size_t>(i)].thisRoundPoint));
    engine::RectTransform::of(t->object())->setLocalScale({0.5f, 0.5f, 1.f});
  }
  if (GameConstThisGame::gameMode == GameMode::Spades)
    for (int i = 0; i < 4; ++i) {
      UIWidget* mark = FindWidget(Format("SoloNilImage{0}#", i));
      if (mark->object()->activeSelf())
        if (auto* group = mark->MyCanvasGroup()) engine::UiTweens::fade(group, 1.f, 0.3f);
    }
}

// The guided game's last step ends with its score sheet.
void PointModule::GuideStepAtEnd() {
  auto& guide = GameLinks::guideManager();
  // Does nothing unless the guide stands at its completing step. The new index goes both to the
  // guide and to the preferences. EndOfPresentation and CloseEarly both come here, so the step is
  // recorded whether the sheet plays out or is cut short.
  if (!guide.IsTutorialCompleteGuide()) return;
  const int step = guide.playGuideStepIndex() + 1;
  guide.SetPlayGuideStepIndex(step);
  engine::Engine::current().prefs().setInt(GameData::guideStepIndexKey, step);
  guide.ClosePlayGuide(false);
}

void PointModule::EndOfPresentation() {
  // From now on CloseThisView skips CloseEarly, whose work is done here: the guide step and the
  // table's score text.
  presentationDone_ = true;
  if (layout() == Layout::Seat) GuideStepAtEnd();
  if (auto* group = FindWidget("BtnGroup#")->MyCanvasGroup()) {
    group->setAlpha(1.f);
    group->setBlocksRaycasts(true);
  }
  if (GameModule* table = gameModule()) table->SetScoreText();
  TableLinks::rateStrategy().TryShowRateDialog();
  if (AutoPlay::enabled) startRoutine(AutoClose(weakAs(this)));
}

engine::Routine PointModule::AutoClose(engine::WeakRef<PointModule> self) {
  co_yield engine::Wait::seconds(0.5f);
  // Also ends when the sheet is gone, when there is no view controller or when the view stack is
  // empty, so the routine does not wait for a sheet that can no longer come to the top. The
  // captured reference is to the routine's own parameter, which lives as long as the routine.
  co_yield engine::Wait::until([&self] {
    auto* views = UIViewController::Instance();
    return !self.get() || !views || views->currentPresendingViewStack.empty() ||
           views->currentPresendingViewStack.back() == self.get();
  });
  if (PointModule* m = self.get()) m->CloseThisView();
}

// Closed before the presentation ended: what the presentation would still
// have handed back is handed back now, and the numbers in flight go.
void PointModule::CloseEarly() {
  // The timeline is stopped first, since its remaining callbacks and tweens would otherwise go on
  // moving widgets that are being handed back.
  if (presentation_ && presentation_->isActive()) presentation_->kill();
  presentationDone_ = true;
  // Past the 2 s mark HandOver has set the flag and the table already has its widgets.
  if (!handedOver_) {
    handedOver_ = true;
    GiveTableBack();
  }
  for (FlyText* number : object()->getComponentsInChildren<FlyText>(true)) engine().destroy(number->object());
  if (layout() == Layout::Seat) GuideStepAtEnd();
  if (GameModule* table = gameModule()) table->SetScoreText();
}

// The guided game comes first and shows the win picture whatever playerWin says, without
// particles. A loss leaves "WinPos#" hidden as OpenModuleView set it; a win shows it along with
// the particles. All three cases open winUIView.
void PointModule::GameWinAnime() {
  auto* particles = ParticleManager::Instance();
  if (GameLinks::guideManager().shouldShowPlayGuide()) {
    PlaySound(SoundType::GameWin);
    FindWidget("WinPos#")->object()->setActive(true);
    OpenView(winUIView);
  } else if (!GameController::GetInstance()->playerWin) {
    PlaySound(SoundType::GameLose);
    if (particles) particles->PlayEndGameEffect(false);
    OpenView(winUIView);
  } else {
    PlaySound(SoundType::GameWin);
    if (particles) particles->PlayEndGameEffect(true);
    FindWidget("WinPos#")->object()->setActive(true);
    OpenView(winUIView);
  }
}

void PointModule::LightAnime() {
  // The sweep loops without end, so the one from an earlier opening is stopped before a new one
  // starts; two would pull at the light together.
  if (lightSeq && lightSeq->isActive()) lightSeq->kill();
  auto* light = FindWidget(layout() == Layout::Partner ? "NextLight#" : "SoloNextLight#")->rectTransform();
  light->setAnchoredPosition(startPosition);
  const engine::Vec2 start = startPosition;
  engine::WeakRef<engine::RectTransform> weakLight = light->weakAs(light);
  lightSeq = engine::Sequence::create();
  // One loop lasts 3 s: a 1.8 s sweep and a 1.2 s pause. The light jumps back to its start as the
  // sweep ends, so it waits out the pause there.
  lightSeq->append(engine::UiTweens::anchorPos(light, endPosition, 1.8f)->setEase(engine::Ease::InCubic)->onComplete([weakLight, start] {
    if (auto* r = weakLight.get()) r->setAnchoredPosition(start);
  }));
  lightSeq->appendInterval(1.2f);
  lightSeq->setLoops(-1);
  lightSeq->setTarget(light);
}

// ---------------------------------------------------------------------------
// Closing

void PointModule::CloseThisView() {
  // Button, back key and AutoClose can each ask for closing. A second request during the 0.4 s
  // fade must not reset the round or ask for an interstitial again.
  if (closing_) return;
  closing_ = true;
  if (auto* group = FindWidget("BtnGroup#")->MyCanvasGroup()) group->setBlocksRaycasts(false);
  if (!presentationDone_) CloseEarly();
  if (auto* particles = ParticleManager::Instance()) particles->CloseEndGameEffect(true);
  PlaySound(SoundType::OpenView);

  FinishGameManger::isRoundEnd = false;
  auto* timer = TimerManager::Instance();
  if (timer) timer->OnRoundEnd();
  FinishGameManger::RevertRoundInfo();
  // Tricks start from zero in the next round. SetNilMarks needed the old counts while the sheet
  // was opening, so they are cleared here and not earlier.
  for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos)
    if (p) p->getCardTrick = 0;

  const auto* strategies = GameStrategyManager::Instance();
  // The conditional yields a temporary, whose life the const reference extends to the end of the
  // method. It is empty when there is no strategy manager, and then neither branch below asks for
  // an interstitial.
  const auto& config = strategies ? strategies->strategyConfig : std::optional<StrategyConfig>();
  auto& ads = TableLinks::adClient();
  // The strategy is asked first, and the ad type is set before the ad is requested. Without an ad
  // instance the request is left out and closing goes on as usual.
  auto tryInterstitial = [&ads](const ADShowStrategy& strategy, FullADType type) {
    if (!strategy.ShouldShowAD()) return;
    ads.SetFullADType(type);
    if (ads.HasInstance()) ads.TryShowInterstitalAD();
  };
  const bool ended = FinishGameManger::CheckGameEnd();
  if (ended) {
    GameLinks::flurryManager().LogGameStart(GameConstThisGame::gameMode, GameConstThisGame::roundNum,
                                            GameConstThisGame::aiTpye);
    if (config) tryInterstitial(config->newGameFullAdStrategy, FullADType::NewGame);
    if (timer) timer->RevertToGame();
  } else {
    if (config) tryInterstitial(config->nextRoundFullADStrategy, FullADType::NextRound);
    if (timer) timer->RevertToRound();
  }

  CloseModuleViewAnime();
  engine::WeakRef<PointModule> self = weakAs(this);
  // The game flow is released first, even when the sheet has been destroyed during the fade. After
  // that the rows return to their own slots only if the match ended, and the sheet is deactivated
  // last so that the fade can be seen.
  auto afterFade = [self, ended] {
    if (GameFSM::instance) {
      GameFSM::instance->endTurn = false;
      GameFSM::instance->isGame = true;
    }
    PointModule* m = self.get();
    if (!m) return;
    if (ended) m->RevertProgressPos();
    m->object()->setActive(false);
  };
  // Without a background image an empty tween keeps the same 0.4 s delay, so the flow goes on at
  // the same moment either way.
  if (bgMaskImage)
    engine::UiTweens::fade(bgMaskImage, kClosedMaskAlpha, 0.4f)->onComplete(afterFade);
  else
    engine::Tweens::empty(0.4f)->onComplete(afterFade);
}

// ---------------------------------------------------------------------------
// Template type

void PointModule::RegisterType() {
  // A repeated call leaves the existing registration as it is.
  if (engine::ComponentRegistry::has("PointModule")) return;
  engine::ComponentRegistry::add<PointModule>(
      "PointModule", [](engine::Object* o, const pugi::xml_node& node) -> engine::Component* {
        engine::Props p(node);
        auto* m = o->addComponent<PointModule>();
        // ColourSprite takes its pictures from indexes 0 to 3 and NegativeSprite from index 4,
        // which is why five are required.
        m->progresSprites = p.sprites("progresSprites");
        if (m->progresSprites.size() != 5) p.fail("progresSprites", "needs 5 sprites");
        m->nilSprite = p.sprites("nilSprite");
        if (m->nilSprite.size() != 2) p.fail("nilSprite", "needs 2 sprites");
        // These attributes are read through the template context and not through p, so they are
        // marked as used before checkAllUsed runs.
        for (const char* attr : {"myUIView", "winUIView", "bgMaskImage", "winText"}) p.use(attr);
        if (auto* ctx = engine::TemplateContext::current()) {
          ctx->reference<engine::View>(o, node, "myUIView", [m](engine::View* v) { m->myUIView = v; });
          ctx->reference<engine::View>(o, node, "winUIView", [m](engine::View* v) { m->winUIView = v; });
          ctx->reference<engine::Image>(o, node, "bgMaskImage", [m](engine::Image* i) { m->bgMaskImage = i; });
          ctx->reference<engine::Image>(o, node, "winText", [m](engine::Image* i) { m->winText = i; });
        }
        p.checkAllUsed();
        return m;
      });
  engine::ComponentRegistry::addMethod("PointModule", "CloseThisView", &PointModule::CloseThisView);
}

}  // namespace Korvane::Quelt
