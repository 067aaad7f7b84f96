#include "game/table/TableFixture.h"

#include "engine/ui/Text.h"
#include "game/table/AnimationManager.h"
#include "game/table/CardPosManager.h"
#include "game/table/CardView.h"

namespace tabletest {

std::string TableTest::TextOf(const std::string& name) {
  auto* t = W(name)->text();
  EXPECT_NE(t, nullptr) << name;
  return t ? t->text() : std::string();
}

void TableTest::Seat(GameMode mode) {
  GameConstThisGame::gameMode = mode;
  PlayerController::GetInstance()->CreatePlayers();
  for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos) p->PlayerInfoSmallInit();
  GC().GameControllerSmallInit();
}

void TableTest::RoundStartTable() {
  const GameMode mode = GameConstThisGame::gameMode;
  table->SetShowBidBoardInit();
  table->SetGoalText();
  table->UpdateBtnState();
  table->ResetGameLogo(false);
  table->SetTieColor();
  table->SetScoreText();
  table->SetPlayerInitState();
  table->SetCardSuitBg();
  // The score panels of the mode's family.
  const bool solo = mode == GameMode::Normal || mode == GameMode::Spades;
  const bool part = mode == GameMode::Part;
  const bool three = IsThreePlayerMode(mode);
  for (int i = 0; i < 2; ++i) {
    W("SoloPanel" + std::to_string(i) + "#")->object()->setActive(solo);
    W("SoloHeadPanelRoot" + std::to_string(i) + "#")->object()->setActive(solo);
    W("MultiPanel" + std::to_string(i) + "#")->object()->setActive(part);
    W("MultiHeadPanelRoot" + std::to_string(i) + "#")->object()->setActive(part);
  }
  for (int i = 0; i < 3; ++i) {
    W("ThreePanel" + std::to_string(i) + "#")->object()->setActive(three);
    W("ThreeHeadPanelRoot" + std::to_string(i) + "#")->object()->setActive(three);
  }
  // Seat panels and score panels as the deal shows them.
  AnimationManager::GetInstance()->BeforeNewGameAnime();
  table->PlayLastGameInit();
}

void TableTest::DealCards(GameMode mode, bool shuffled) {
  Seat(mode);
  RoundStartTable();
  CardList::GameReady();
  if (!shuffled) CardList::newCardList = CardList::InitialCardList;
  auto* cards = CardController::GetInstance();
  cards->GiveCardsEachPlayer();
  if (GameConst::isLeftHandModel)
    cards->GiveCardsOrderInHandLeft();
  else
    cards->GiveCardsOrderInHandRight();
  AnimationManager::GetInstance()->ReTideCardsSortInHand();
  AnimationManager::GetInstance()->PutOutLeaveCards();
}

void TableTest::DealRound(GameMode mode, CardSuit trump, int declarer, bool shuffled) {
  DealCards(mode, shuffled);
  auto* cards = CardController::GetInstance();

  // The bidding: the declarer bids five, names the trump, and the hands are renumbered.
  GC().trumpPlayerIndex = declarer;
  GC().firstMovePlayerIndex = declarer;
  for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos) {
    p->bidNumber = p->playerID == declarer ? 5 : 0;
    p->isPassBid = p->playerID != declarer;
  }
  Player(declarer)->trumpSuit = trump;
  GameController::defaultSuitOrder = GameDefine::GetDefaultSuitOrder(GC().trumpSuit());
  cards->UpdateCardInHandListIndex();
  table->SetShowBidBoard(false, false);
  cards->ShowReallyCardFaceOnHandWithAnime();
  // 13 or 16 cards turn 0.08 s apart, each in 0.24 s; nothing needs drawing meanwhile.
  eng().setBackend(nullptr);
  eng().stepFrames(110);
  eng().setBackend(backend_.get());
}

void TableTest::OpenPartnerHand() {
  auto* pos = CardPosManager::GetInstance();
  PlayerInfo* partner = Player((GC().trumpPlayerIndex + 2) % 4);
  const int seat = static_cast<int>(partner->seatNumber);
  const auto slots = seat == 2 ? pos->CardsHorizontal_Open(partner) : pos->CardsVertical_Open(partner);
  const int n = static_cast<int>(slots.size());
  int k = 0;
  for (CardInstance* c : partner->cardsInHand) {
    if (!c || k >= n) continue;
    const int at = seat == 1 ? k : n - 1 - k;
    const engine::Vec3 slot = slots[at];
    const engine::Vec3 angle = seat == 2 ? pos->CardInHorizontalAngle(partner, slots[n - 1 - k])
                                         : pos->CardInVerticalAngle(partner, slots[n - 1 - k]);
    ++k;
    c->ShowReallyCardFace();
    auto* view = dynamic_cast<CardView*>(c->view);
    ASSERT_NE(view, nullptr);
    view->object()->setAsFirstSibling();
    view->myRect->setAnchoredPosition(slot.xy());
    view->myRect->setLocalEulerAngles(angle);
  }
}

}  // namespace tabletest
