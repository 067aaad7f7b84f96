// The table effects: the emotion bubbles (shape and place per seat, their bob
// and end, a busy bubble refusing a second one), the looping face, the level
// lights' curve and tap, and the medal's counter and colours.
#include "game/table/AnimationFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/table/EmotionAnimation.h"
#include "game/table/EmotionAnime.h"
#include "game/table/GetExpSmall.h"
#include "game/table/MedalItem.h"

using namespace animtest;

namespace {

// Gives the tests two helpers, one that finds the emotion bubble of a player and one that builds
// bare rects for effects put together by hand.
struct EffectsTest : AnimationTest {
  // Searches the direct children of EmoRoot# and matches on the player, not on the object's name.
  // Null means the player has no bubble now, which the tests use both for "ended" and for "no face
  // shown".
  EmotionAnimation* Bubble(int player) {
    for (engine::Object* o : W("EmoRoot#")->object()->children())
      if (auto* e = o->getComponent<EmotionAnimation>(); e && e->playerInfo == Player(player)) return e;
    return nullptr;
  }
  engine::RectTransform* NewRect(const std::string& name, engine::Object* parent) {
    engine::Object* o = eng().createObject(name, parent);
    return engine::RectTransform::ensure(o);
  }
};

}  // namespace

TEST_F(EffectsTest, EmotionBubblesTakeTheirSeatsShapeAndPlace) {
  struct Case {
    GameMode mode;
    int player;
    const char* sprite;
    // Measured in the badge's own units: the test maps it through the badge's matrix, so the
    // badge's scale and place on the screen are taken into account.
    engine::Vec2 offset;  // from the bid badge
    bool topSeat;
  };
  const Case cases[] = {
      // Each tail points to its avatar.
      {GameMode::Normal, 0, "Bubble0", {0.f, 10.f}, false}, {GameMode::Normal, 1, "Bubble3", {0.f, 0.f}, false},
      {GameMode::Normal, 2, "Bubble2", {20.f, 20.f}, true}, {GameMode::Normal, 3, "Bubble1", {0.f, 0.f}, false},
      {GameMode::Gommeli, 2, "Bubble1", {0.f, 0.f}, false},  // at the right seat
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sprite) + " for player " + std::to_string(c.player));
    Seat(c.mode);
    RoundStartTable();
    // Even players get the happy face and odd ones the sad face. The expected sprite and place
    // follow the seat, so neither may depend on which face is shown.
    Anim()->PlayEmotion(Player(c.player), c.player % 2 == 0);
    eng().step();
    EmotionAnimation* bubble = Bubble(c.player);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->object()->parent(), W("EmoRoot#")->object());
    EXPECT_EQ(bubble->bubbleImage->sprite()->name(), c.sprite);
    // The badge is named by seat, not by player index. The two differ in a three-player round:
    // Gommeli's player 2 sits at seat 3, so its badge is PlayerCallBid3#.
    const int seat = static_cast<int>(Player(c.player)->seatNumber);
    auto* badge = W("PlayerCallBid" + std::to_string(seat) + "#")->rectTransform();
    const engine::Vec3 expected = badge->localToWorld().point({c.offset.x, c.offset.y, 0.f});
    EXPECT_NEAR(bubble->myRect->position().x, expected.x, 1e-2f);
    EXPECT_NEAR(bubble->myRect->position().y, expected.y, 1e-2f);
    // The face's resting height, from which the rise is measured: the peak is at -10 + 21 = 11 for
    // the top seat and at 3 + 21 = 24 for the others.
    const float faceY = c.topSeat ? -10.f : 3.f;
    if (c.topSeat) {
      EXPECT_EQ(bubble->emotionRect->anchoredPosition(), EmotionAnimation::player2EmoPos);
      EXPECT_EQ(bubble->myRect->sizeDelta(), EmotionAnimation::player2Size);
    }
    // The face rises 21 and bounces back; the bubble goes after 1.2 s.
    Seconds(0.3f);
    EXPECT_NEAR(bubble->emotionRect->anchoredPosition().y, faceY + 21.f, 0.5f);
    // With the 0.3 s above this makes 1.25 s, just past the bubble's life. The player's flag must
    // be down by then as well.
    Seconds(0.95f);
    EXPECT_EQ(Bubble(c.player), nullptr);
    EXPECT_FALSE(Player(c.player)->isPlayEmotion);
  }
}

// The refusal holds per player: player 1's second request is dropped while player 3's bubble still
// appears, so three calls leave two bubbles. The name "Happy" shows that the first face was kept,
// not replaced.
TEST_F(EffectsTest, AShowingBubbleRefusesTheNextEmotionOfItsPlayer) {
  Seat(GameMode::Normal);
  RoundStartTable();
  Anim()->PlayEmotion(Player(1), true);
  Anim()->PlayEmotion(Player(1), false);
  Anim()->PlayEmotion(Player(3), false);
  eng().step();
  EXPECT_EQ(W("EmoRoot#")->object()->childCount(), 2u);
  EXPECT_EQ(Bubble(1)->object()->name(), "Happy");
  Seconds(0.6f);
  // Asked again in mid-show, at 0.6 s. A refused request must not prolong the bubble: had it
  // restarted the 1.2 s, the bubble would last until 1.8 s and still be there at the check at 1.3
  // s.
  Anim()->PlayEmotion(Player(1), false);
  Seconds(0.7f);
  EXPECT_EQ(Bubble(1), nullptr);
  Anim()->PlayEmotion(Player(1), false);
  eng().step();
  ASSERT_NE(Bubble(1), nullptr);
  EXPECT_EQ(Bubble(1)->object()->name(), "Sad");
}

TEST_F(EffectsTest, TheRoundsEndGreetsEachPlayerByTheModesRule) {
  struct Case {
    GameMode mode;
    int declarer;
    // The length of bids is also the number of players filled in and checked, so the Fixed case
    // with its three entries leaves out a fourth player.
    std::vector<int> bids, tricks;
    std::string faces;  // per player: H happy, S sad, - none
  };
  // In Normal the declarer bid 5 and took 6, and of the others only the one without a trick is
  // sad. In Spades 4 of 4 and a kept nil are happy, while a nil with 2 tricks and 2 of 3 are sad.
  // In Fixed the count is not compared with the negative bid: player 1 has 0, which is above -5,
  // and is still sad.
  const Case cases[] = {
      {GameMode::Normal, 0, {5, 0, 0, 0}, {6, 0, 3, 4}, "HSHH"},
      {GameMode::Spades, 0, {4, 0, 0, 3}, {4, 0, 2, 2}, "HHSS"},
      // Declarers 0 and 2 made 7 of 7: only the declarer; of the others only a nil bidder.
      {GameMode::Part, 0, {7, 0, 0, 2}, {3, 2, 4, 4}, "HH--"},
      {GameMode::Fixed, 0, {-8, -5, -3}, {1, 0, -2}, "HSS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.faces);
    Seat(c.mode);
    RoundStartTable();
    GC().trumpPlayerIndex = c.declarer;
    for (size_t p = 0; p < c.bids.size(); ++p) {
      Player(static_cast<int>(p))->bidNumber = c.bids[p];
      Player(static_cast<int>(p))->getCardTrick = c.tricks[p];
    }
    Anim()->EndTurnEmotion();
    eng().step();
    std::string faces;
    for (size_t p = 0; p < c.bids.size(); ++p) {
      EmotionAnimation* b = Bubble(static_cast<int>(p));
      // A missing bubble gives '-', and a bubble with a name other than "Happy" counts as sad.
      faces += !b ? '-' : b->object()->name() == "Happy" ? 'H' : 'S';
    }
    EXPECT_EQ(faces, c.faces);
    // Longer than a bubble's 1.2 s, so that none is left over to be counted in the next case or to
    // refuse a new face.
    Seconds(1.3f);
  }
}

TEST_F(EffectsTest, TheLoopingFaceRocksUntilStopped) {
  engine::Object* face = eng().createObject("Face", W("EmoRoot#")->object());
  engine::RectTransform::ensure(face);
  EmotionAnime* anime = face->addComponent<EmotionAnime>();
  anime->StopEmotionAnime();  // before any play: nothing to stop
  anime->eyeLeft = NewRect("EyeLeft", face);
  anime->eyeRight = NewRect("EyeRight", face);
  anime->handLeft = NewRect("HandLeft", face);
  anime->handRight = NewRect("HandRight", face);
  anime->browLeft = NewRect("BrowLeft", face);
  anime->browRight = NewRect("BrowRight", face);
  // The check after the second tilt expects 35.4, which is 2 below this start.
  anime->browLeft->setAnchoredPosition({-42.f, 37.4f});
  anime->PlayEmotionAnime();
  eng().stepFrames(6);  // 0.1 s: the first tilt
  EXPECT_NEAR(anime->eyeLeft->localEulerAngles().z, 4.5f, 0.01f);
  EXPECT_NEAR(anime->eyeRight->localEulerAngles().z, -4.5f, 0.01f);
  // Eleven frames in all, about 0.18 s. The eyes mirror each other, so their angles must have
  // swapped signs.
  eng().stepFrames(5);  // the other way, and the brows down
  EXPECT_LT(anime->eyeLeft->localEulerAngles().z, -4.f);
  EXPECT_GT(anime->eyeRight->localEulerAngles().z, 4.f);
  EXPECT_NEAR(anime->browLeft->anchoredPosition().y, 35.4f, 0.1f);
  // Still rocking long after.
  Seconds(5.f);
  // Two readings three frames apart show movement without fixing the phase the loop has reached
  // after 5 s.
  const float a = anime->eyeLeft->localEulerAngles().z;
  eng().stepFrames(3);
  EXPECT_NE(anime->eyeLeft->localEulerAngles().z, a);
  anime->StopEmotionAnime();
  // The pose is read after the stop, so the test asks only that it holds still, whatever pose the
  // stop leaves behind.
  const float stopped = anime->eyeLeft->localEulerAngles().z;
  const engine::Vec2 hand = anime->handLeft->anchoredPosition();
  Seconds(0.5f);
  EXPECT_EQ(anime->eyeLeft->localEulerAngles().z, stopped);
  EXPECT_EQ(anime->handLeft->anchoredPosition(), hand);
}

TEST_F(EffectsTest, LevelLightsFlyAlongTheirCurveAndATapEndsThem) {
  // Both passes share this one panel, so the first must leave it faded out for the second to show
  // a fade-in of its own.
  auto* panel = W("PlayerExpPanel#")->MyCanvasGroup();
  for (bool tapped : {false, true}) {
    SCOPED_TRACE(tapped ? "tapped" : "untouched");
    engine::Object* effect = eng().createObject("GetExp", table->object());
    engine::RectTransform::ensure(effect);
    std::vector<engine::Object*> lights;
    for (int i = 0; i < 5; ++i) {
      engine::RectTransform* light = NewRect("Light" + std::to_string(i), effect);
      light->object()->addComponent<engine::Image>();
      lights.push_back(light->object());
    }
    // The effect destroys itself, so the test watches it through a weak reference; the raw pointer
    // must not be used after the end.
    engine::WeakRef<engine::Object> alive = effect->weak();
    // Placed by a template, its parts are set before it wakes.
    effect->setActive(false);
    auto* exp = effect->addComponent<GetExpSmall>();
    exp->lightArray = lights;
    effect->setActive(true);
    // No frame has run since the activation, so the target must be set on waking.
    EXPECT_EQ(exp->targetPos, W("LvlPos#")->rectTransform()->position());

    // Ten points with the end included: index 4 is halfway and index 9 the end. With the bend at
    // (10, 0), halfway gives x = 0.5 * 10 + 0.25 * 10 = 7.5 and y = 0.25 * 10 = 2.5.
    const auto path = exp->CalMovePath({0.f, 0.f, 0.f}, {10.f, 10.f, 0.f});
    ASSERT_EQ(path.size(), 10u);
    EXPECT_EQ(path[4], (engine::Vec3{7.5f, 2.5f, 0.f})) << "the curve bends towards (E.x, S.y)";
    EXPECT_EQ(path[9], (engine::Vec3{10.f, 10.f, 0.f}));
    EXPECT_EQ(engine::RectTransform::of(effect)->position(), (engine::Vec3{0.f, 0.f, 0.f})) << "placed at the start";

    Seconds(0.4f);
    EXPECT_EQ(panel->alpha(), 1.f) << "the panel fades in";
    // A tap at 0.4 s has to end the effect within two frames, while an untouched one gets 2 s more
    // to finish. Either way the panel must be hidden again.
    if (tapped) {
      engine::InputInjector(eng()).tap(engine::Vec2{200.f, 200.f});
      eng().stepFrames(2);
    } else {
      Seconds(2.f);
    }
    EXPECT_FALSE(alive) << "the effect has gone";
    EXPECT_EQ(panel->alpha(), 0.f);
  }
}

TEST_F(EffectsTest, AMedalShowsItsCountInGoldOrSilver) {
  engine::Object* o = eng().createObject("Medal", table->object());
  engine::RectTransform::ensure(o);
  auto* medal = o->addComponent<MedalItem>();
  medal->myRect = engine::RectTransform::of(o);
  medal->myCanvasGroup = o->addComponent<engine::CanvasGroup>();
  medal->medalImage = o->addComponent<engine::Image>();
  medal->medalText = eng().createObject("Count", o)->addComponent<engine::Text>();
  // Any two different sprites will do here, since the test only compares which one is chosen. The
  // order matters: gold first, silver second.
  const auto gold = table->headSprite.at(0), silver = table->headSprite.at(1);
  medal->medalSprites = {gold, silver};

  struct Case {
    int team, round, got, goal;
    const char* text;
    bool gold;
    int panel;
  };
  // Gold starts when the count reaches the goal, so 3/3 is gold already, and the text is not
  // capped: 4 of 3 reads "4/3". The panel does not follow from the team alone, as team 0 gets 1 in
  // round 1 and 0 in round 3.
  for (const Case& c : {Case{0, 1, 2, 3, "2/3", false, 1}, Case{0, 3, 3, 3, "3/3", true, 0},
                        Case{1, 6, 4, 3, "4/3", true, 2}}) {
    SCOPED_TRACE(c.text);
    medal->InitMedalState(c.team, c.round, c.got, c.goal);
    EXPECT_EQ(medal->medalText->text(), c.text);
    EXPECT_EQ(medal->medalImage->sprite(), c.gold ? gold : silver);
    EXPECT_EQ(medal->medalText->color(), c.gold ? MedalItem::goldTextColor : MedalItem::sliverTextColor);
    EXPECT_EQ(medal->panelIndex, c.panel);
  }

  // This medal is given only a CanvasGroup, no text or image, so the "1/3" that the copy shows has
  // to come from the counts and not from a label.
  engine::Object* o2 = eng().createObject("Medal2", table->object());
  auto* other = o2->addComponent<MedalItem>();
  other->myCanvasGroup = o2->addComponent<engine::CanvasGroup>();
  other->InitMedalState(1, 2, 1, 3);
  // Copying hides both medals and stops the copy from taking touches. Revert then makes the copy
  // visible and touchable again and puts it at its anchor's origin.
  medal->CopyItem(other);
  EXPECT_EQ(medal->medalText->text(), "1/3");
  EXPECT_EQ(medal->myCanvasGroup->alpha(), 0.f);
  EXPECT_EQ(other->myCanvasGroup->alpha(), 0.f);
  EXPECT_FALSE(medal->myCanvasGroup->blocksRaycasts());
  medal->Revert();
  EXPECT_EQ(medal->myCanvasGroup->alpha(), 1.f);
  EXPECT_TRUE(medal->myCanvasGroup->blocksRaycasts());
  EXPECT_EQ(medal->myRect->anchoredPosition(), (engine::Vec2{0.f, 0.f}));
}
