/*
 * Puts the table into a chosen state for a test by setting the game's singletons directly, without
 * running the game flow. DealRound builds on DealCards, which seats the players and lays out the
 * panels first; SetHands, SetTrick and the turn helpers then work on that dealt table. They change
 * the cards' data and their views together, so that what is drawn and touched agrees with the
 * rules' state. Waits are stepped frames, and the long ones run with the engine's backend taken
 * away and given back afterwards.
 */
#include "game/table/TableFixture.h"

#include <cmath>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/Text.h"
#include "framework/ui/DefaultModule.h"
#include "framework/tool/DelayManager.h"
#include "game/table/AnimationManager.h"
#include "game/table/CardPosManager.h"
#include "game/table/CardView.h"

namespace tabletest {

// A widget without a text fails the test but gives an empty string, so the remaining checks still
// run.
std::string TableTest::TextOf(const std::string& name) {
  auto* t = W(name)->text();
  EXPECT_NE(t, nullptr) << name;
  return t ? t->text() : std::string();
}

// The mode is stored before the players are made, so that whatever reads it from here on sees the
// new one. No card is dealt.
void TableTest::Seat(GameMode mode) {
  GameConstThisGame::gameMode = mode;
  PlayerController::GetInstance()->CreatePlayers();
  for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos) p->PlayerInfoSmallInit();
  GC().GameControllerSmallInit();
}

// Works from the stored mode, so Seat has to run first.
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
  // Each panel gets its flag, true or false, so the panels of a mode played before are switched
  // off in the same pass. The solo and part families have two panels each, the three-player family
  // three.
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

// Deals and stops just short of the bidding: the cards are in the hands, but there is no declarer
// and no trump yet.
void TableTest::DealCards(GameMode mode, bool shuffled) {
  Seat(mode);
  AnimationManager::GetInstance()->AnimationInit();
  RoundStartTable();
  CardList::GameReady();
  CardList::CardSizeInit();  // every card back in the deck, face down
  // Has to stand between GameReady and DealHands: the deal then takes the deck in its initial
  // order, and each run gives the same hands.
  if (!shuffled) CardList::newCardList = CardList::InitialCardList;
  CardController::GetInstance()->DealHands();
  // The deal's steps and the kitty row (1.3 s of game time), stopped before the
  // bidding it hands over to 1.2 s after the last card: the bidding is this helper's own.
  eng().setBackend(nullptr);
  AnimationManager::GetInstance()->GetCardsAnimation();
  const float scale = eng().time().timeScale();
  // 80 frames are 1.33 s at 60 frames a second. A faster clock needs fewer: at scale 2 it is 40,
  // at scale 3 26.7 rounded up to 27. A stopped clock, scale 0, would divide by zero and takes the
  // plain 80.
  eng().stepFrames(scale > 0.f ? static_cast<int>(std::ceil(80.f / scale)) : 80);
  // Drops the hand-over to the bidding that is still pending; left alone, it would start during a
  // later step of the test.
  DelayManager::StopAll();
  eng().setBackend(backend_.get());
}

// Leaves a round ready for its first trick, with the declarer as first mover and the human's cards
// turned up. Whose turn it is gets set by SetTrick.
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
  // Derived from the controller's trump, so it follows the declarer and his suit; the hands are
  // renumbered after it because their order depends on it.
  GameController::defaultSuitOrder = GameDefine::GetDefaultSuitOrder(GC().trumpSuit());
  cards->UpdateCardInHandListIndex();
  table->SetShowBidBoard(false, false);
  cards->ShowReallyCardFaceOnHandWithAnime();
  // 13 or 16 cards turn 0.08 s apart, each in 0.24 s; nothing needs drawing meanwhile.
  eng().setBackend(nullptr);
  // Sixteen cards need 15 x 0.08 + 0.24 = 1.44 s, about 87 frames; 110 leave a margin.
  eng().stepFrames(110);
  eng().setBackend(backend_.get());
}

// Lays the hand of the declarer's partner face up at its final place, without the animation. The
// partner sits two places on, so declarer 3 gives player 1; this holds for four players.
void TableTest::OpenPartnerHand() {
  auto* pos = CardPosManager::GetInstance();
  PlayerInfo* partner = Player((GC().trumpPlayerIndex + 2) % 4);
  const int seat = static_cast<int>(partner->seatNumber);
  const auto slots = seat == 2 ? pos->CardsHorizontal_Open(partner) : pos->CardsVertical_Open(partner);
  const int n = static_cast<int>(slots.size());
  int k = 0;
  for (CardInstance* c : partner->cardsInHand) {
    // Empty places in the hand use up no slot, and cards beyond the last slot stay as they are.
    if (!c || k >= n) continue;
    // Seat 1 fills the slots from the first, the other seats from the last: with 13 slots the
    // first card goes to slot 0 or to slot 12.
    const int at = seat == 1 ? k : n - 1 - k;
    const engine::Vec3 slot = slots[at];
    const engine::Vec3 angle = seat == 2 ? pos->CardInHorizontalAngle(partner, slots[n - 1 - k])
                                         : pos->CardInVerticalAngle(partner, slots[n - 1 - k]);
    ++k;
    c->ShowReallyCardFace();
    auto* view = dynamic_cast<CardView*>(c->view);
    ASSERT_NE(view, nullptr);
    // Each card goes in front of the siblings placed before it in the list, so the child order
    // ends up the reverse of the hand's.
    view->object()->setAsFirstSibling();
    view->myRect->setAnchoredPosition(slot.xy());
    view->myRect->setLocalEulerAngles(angle);
  }
}

}  // namespace tabletest

namespace tabletest {

// Gives the players chosen hands, one text of card names each, in player order. It calls the whole
// deck back, cards lying in a trick included, so SetTrick has to come after it.
void TableTest::SetHands(const std::vector<std::string>& hands) {
  auto& ps = PlayerController::GetInstance()->playerInfos;
  for (CardInstance* c : CardList::InitialCardList) {
    // Clearing the owners first keeps a card that is in none of the new hands from still belonging
    // to its old player.
    c->owner = nullptr;
    if (c->view) c->view->ReturnToDeck();
  }
  for (size_t i = 0; i < ps.size(); ++i) {
    PlayerInfo* p = ps[i];
    // Players beyond the given texts get an empty hand.
    p->cardsInHand = i < hands.size() ? coretest::Cards(hands[i]) : std::vector<CardInstance*>{};
    for (size_t k = 0; k < p->cardsInHand.size(); ++k) {
      p->cardsInHand[k]->owner = p;
      p->cardsInHand[k]->indexInHand = static_cast<int>(k);
    }
    p->InitHandCardInfo();
    AnimationManager::GetInstance()->TideCardsInHand(p);
    // Only player 0, the human, sees his cards; the others show their backs.
    for (CardInstance* c : p->cardsInHand) i == 0 ? c->ShowReallyCardFace() : c->BackBackCardFace();
  }
  // The re-lay waits 0.4 s and moves for 0.4 s; the tests start from the hands at rest.
  eng().setBackend(nullptr);
  // 50 frames are 0.83 s, just over the 0.8 s needed.
  eng().stepFrames(50);
  eng().setBackend(backend_.get());
}

// Puts cards into the current trick as if played in turn from the leader. An empty text clears the
// trick, makes the leader the next to move and leaves the led suit as it was.
void TableTest::SetTrick(int leader, const std::string& cards) {
  auto trick = coretest::Cards(cards);
  const int n = GC().PlayerCount();
  GC().cardsInDropPool.clear();
  GC().firstMovePlayerIndex = leader;
  for (size_t i = 0; i < trick.size(); ++i) {
    // The seats wrap round: leader 3 with three cards among four players gives owners 3, 0 and 1,
    // and player 2 moves next.
    PlayerInfo* owner = Player((leader + static_cast<int>(i)) % n);
    // Out of the hand that holds it, if one does.
    for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos) {
      // The hands of all players are searched, since the card may lie with someone other than the
      // player it is now played for.
      auto slot = std::find(p->cardsInHand.begin(), p->cardsInHand.end(), trick[i]);
      if (slot == p->cardsInHand.end()) continue;
      *slot = nullptr;
      p->RemoveCardFromHand(trick[i]);
      AnimationManager::GetInstance()->TideCardsInHand(p);
    }
    trick[i]->owner = owner;
    GC().cardsInDropPool.push_back(trick[i]);
    engine::Object* o = ObjectOf(trick[i]);
    o->setParent(W("DropPos" + std::to_string(static_cast<int>(owner->seatNumber)) + "#")->object());
    // A card keeps its old offset and tilt under the new parent; zero puts it straight onto the
    // drop position.
    engine::RectTransform::of(o)->setLocalPosition({0.f, 0.f, 0.f});
    engine::RectTransform::of(o)->setLocalEulerAngles({0.f, 0.f, 0.f});
    trick[i]->ShowReallyCardFace();
  }
  if (!trick.empty()) GC().cardSuitThisTurn = GC().GetSuitOrderIndex(trick[0]->cardSuit);
  GC().nowMovePlayerIndex = (leader + static_cast<int>(trick.size())) % n;
  // Comes last because the best card depends on the trick and the led suit set above.
  GC().SetMaxCardNow();
}

// Opens the human's turn by naming the state, without entering it through the flow. The trick
// should be set before, as the legal cards depend on the led suit; they are worked out before the
// others are marked.
void TableTest::StartHumanTurn() {
  if (!fsm) fsm = std::make_unique<GameFSM>();
  // The instance is a bare pointer to the fixture's own machine, which is made once and used again
  // by later turns.
  GameFSM::instance = fsm.get();
  fsm->stateName = "playerTurn";
  table->SetRightCards();
  Player(0)->SetLegalCardsList();
  AnimationManager::GetInstance()->IncreaseDisLegalCards();
  table->SetTouchable("Player0HandCard#", true);
  // Time for the marking of the cards to play out before a test looks or taps.
  Seconds(0.25f);
}

// The human playing his partner's open hand. The turn is fixed to player 2 while the opened hand
// follows the declarer, so the two agree when player 0 is the declarer.
void TableTest::StartPartnerTurn() {
  if (!fsm) fsm = std::make_unique<GameFSM>();
  GameFSM::instance = fsm.get();
  fsm->stateName = "playerTurn";
  OpenPartnerHand();
  PlayerInfo* partner = Player(2);
  partner->SetLegalCardSuit(GC().cardSuitThisTurn);
  table->BackCardLightEndTurn();
  AnimationManager::GetInstance()->IncreaseDisLegalCards(partner);
  table->SetTouchable("Player2HandCard#", true);
  Seconds(0.25f);
}

engine::Object* TableTest::ObjectOf(CardInstance* card) {
  auto* view = dynamic_cast<CardView*>(card->view);
  EXPECT_NE(view, nullptr) << card->name();
  return view ? view->object() : nullptr;
}

// The point where a finger really hits the card, not one covered by another. If there is none the
// test fails and goes on with (-1, -1).
engine::Vec2 TableTest::TouchPoint(CardInstance* card) {
  auto p = engine::InputInjector::touchPointOf(ObjectOf(card));
  EXPECT_TRUE(p.has_value()) << "no finger reaches " << card->name();
  return p.value_or(engine::Vec2{-1.f, -1.f});
}

// Tells whether the group takes touches at all, not whether something lies over it; TouchPoint
// answers that.
bool TableTest::Touchable(const std::string& widget) { return W(widget)->MyCanvasGroup()->blocksRaycasts(); }

// Registers plain modules under the names of the real dialogs, so that their layouts load and open
// without the real classes. It has to run before such a dialog is loaded.
void TableTest::RegisterDialogStandIns() {
  using engine::ComponentRegistry;
  const auto plain = [](engine::Object* o, const pugi::xml_node&) -> engine::Component* {
    return o->addComponent<DefaultModule>();
  };
  // Bound to the handlers a layout names but the tests do not need: the name is found, and a tap
  // changes nothing.
  const auto nothing = [](engine::Component*, const engine::HandlerArg&) {};
  ComponentRegistry::add<DefaultModule>("SettingModule", plain);
  ComponentRegistry::addMethod("SettingModule", "OnDoneBtnClick", &DefaultModule::OnNoBtnClick);
  for (const char* h : {"OnSpeedValueChange", "OnSoundValueChange", "OnShowSuitChange", "OnLanguageChange",
                        "OnTutorialClick", "OnRuleClick", "OnStatisticBtnClick", "OnChangeThemeClick",
                        "OnPrivacyPolicyClick"})
    ComponentRegistry::addMethod("SettingModule", h, nothing);
  ComponentRegistry::add<DefaultModule>("RuleGameModeModule", plain);
  ComponentRegistry::addMethod("RuleGameModeModule", "OnBackBtnClick", &DefaultModule::OnNoBtnClick);
  for (const char* h : {"OnClickSelectMode", "OnChangeAiTypeValue", "OnChangeRoundNum", "OnPlayBtnClick"})
    ComponentRegistry::addMethod("RuleGameModeModule", h, nothing);
  // The avatar picker: a plain dialog whose cells take no taps.
  struct Cell : engine::Component {};
  ComponentRegistry::add<DefaultModule>("HeadModule", plain);
  ComponentRegistry::addMethod("HeadModule", "ClickEmpty", &DefaultModule::OnNoBtnClick);
  ComponentRegistry::addMethod("HeadModule", "CloseHeadPanel", &DefaultModule::OnNoBtnClick);
  // The cells get a type of their own, which is a bare component and not a module, since they are
  // parts of the dialog.
  ComponentRegistry::add<Cell>("HeadIconItem",
                               [](engine::Object* o, const pugi::xml_node&) -> engine::Component* { return o->addComponent<Cell>(); });
  for (const char* h : {"OnHeadIconClick", "OnADBtnClick", "OnHeadMaskClick"}) ComponentRegistry::addMethod("HeadIconItem", h, nothing);
}

}  // namespace tabletest
