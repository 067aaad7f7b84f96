// The table's templates against the code: every widget name the game looks up
// on the table exists in "GameModule", once, active when the screen is made,
// with the components the code uses; and the card template has its parts.
#include "game/table/TableFixture.h"

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <pugixml.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/PlayerCardSuit.h"
#include "game/table/CardPosManager.h"
#include "game/table/CardView.h"

using namespace tabletest;
namespace fs = std::filesystem;

namespace {

fs::path SourceRoot() { return fs::path(QUELT_SOURCE_RESOURCES).parent_path(); }

std::string Read(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// String literals ending in "#" in the sources that look up the table: the
// game core (through the table's interface), the table and its animations,
// the computer players and the bidding flow (not the bid and trump dialogs,
// whose widgets are their own).
std::set<std::string> WidgetLiterals() {
  std::set<std::string> out;
  const std::regex literal("\"([A-Za-z0-9_{}]*#)\"");
  for (const char* dir : {"game/core", "game/table", "game/ai", "game/bidding"}) {
    const bool bidding = std::string(dir) == "game/bidding";
    for (const auto& entry : fs::directory_iterator(SourceRoot() / dir)) {
      const auto name = entry.path().filename().string();
      if (entry.path().extension() != ".cpp" || name.rfind("PointModule", 0) == 0) continue;
      if (bidding && name.rfind("AnimationManager", 0) != 0) continue;
      const std::string text = Read(entry.path());
      for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) out.insert((*it)[1]);
    }
  }
  return out;
}

// Every object name of the template ending in "#", with whether it and all its parents are active.
void TemplateWidgets(const pugi::xml_node& node, bool active, std::multiset<std::string>& all,
                     std::set<std::string>& inactive) {
  for (pugi::xml_node child : node.children("Object")) {
    const std::string name = child.attribute("name").value();
    const bool on = active && child.attribute("active").as_bool(true);
    if (!name.empty() && name.back() == '#') {
      all.insert(name);
      if (!on) inactive.insert(name);
    }
    TemplateWidgets(child, on, all, inactive);
  }
}

}  // namespace

struct TableTemplate : TableTest {};

TEST_F(TableTemplate, EveryWidgetTheCodeLooksUpIsThereOnceAndActive) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file((fs::path(QUELT_SOURCE_RESOURCES) / "UI" / "GameModule.xml").c_str()));
  std::multiset<std::string> all;
  std::set<std::string> inactive;
  pugi::xml_node root = doc.child("Object");
  TemplateWidgets(root, root.attribute("active").as_bool(true), all, inactive);
  for (const std::string& name : std::set<std::string>(all.begin(), all.end()))
    EXPECT_EQ(all.count(name), 1u) << name << " is in the template more than once";
  EXPECT_TRUE(inactive.empty()) << *inactive.begin() << " is inactive when the screen is made";

  // The names the screen declares, as registered by the module itself.
  for (const std::string& name : GameModule::WidgetNames()) EXPECT_NO_THROW(W(name)) << name;
  EXPECT_EQ(table->allChildDic.size(), std::set<std::string>(all.begin(), all.end()).size());

  // The literals of the code: a full name is a widget; a "{0}" format names one
  // (its whole range is in the declared names above); a piece glued to a
  // number ("HandCard#") ends some widget's name.
  const auto literals = WidgetLiterals();
  ASSERT_GT(literals.size(), 10u);
  for (const std::string& lit : literals) {
    if (lit.find("{0}") != std::string::npos) {
      std::string name = lit;
      name.replace(name.find("{0}"), 3, lit.rfind("CardSuitBg", 0) == 0 ? "1" : "0");
      EXPECT_NO_THROW(W(name)) << name << " (from " << lit << ")";
      continue;
    }
    if (table->allChildDic.count(lit)) continue;
    bool piece = false;
    for (const auto& [name, widget] : table->allChildDic)
      piece = piece || (name.size() > lit.size() && name.compare(name.size() - lit.size(), lit.size(), lit) == 0);
    EXPECT_TRUE(piece) << lit << " is no widget of the table";
  }
}

TEST_F(TableTemplate, WidgetsCarryTheComponentsTheCodeUses) {
  auto seats = [](const char* format, int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) {
      std::string s = format;
      s.replace(s.find("{0}"), 3, std::to_string(i));
      out.push_back(s);
    }
    return out;
  };
  auto join = [](std::vector<std::string> a, std::initializer_list<std::vector<std::string>> more) {
    for (const auto& m : more) a.insert(a.end(), m.begin(), m.end());
    return a;
  };
  const auto texts = join({"Goal#", "OurCurScore#", "TheirCurScore#", "OurText#", "TheirText#"},
                          {seats("ShowBid{0}#", 0, 3), seats("CallNilText{0}#", 0, 3), seats("PlayerBidText{0}#", 0, 3),
                           seats("SoloScoreText{0}#", 0, 3), seats("ThreeScoreText{0}#", 0, 2)});
  const auto images = join({"TableBG#", "SuitLogo#", "ExpProgressImage#"},
                           {seats("Tie{0}#", 0, 3), seats("HeadImage{0}#", 0, 3), seats("AnimeHead{0}#", 0, 3),
                            seats("SoloAnimeHead{0}#", 0, 3), seats("ThreeAnimeHead{0}#", 0, 2),
                            seats("CallNilFlag{0}#", 0, 3), seats("PlayerBidImage{0}#", 0, 3)});
  const auto groups = join({"TopGroup#", "OurPointPanel#", "TheirPointPanel#", "TheirPointPanel_Left#", "PlayerExpPanel#",
                            "OurAnimeHeadPanel#", "TheirAnimeHeadPanel#"},
                           {seats("Player{0}#", 0, 3), seats("Player{0}HandCard#", 0, 3), seats("PlayerCallBid{0}#", 0, 3),
                            seats("CallNilFlag{0}#", 0, 3), seats("ThreeHeadPanelRoot{0}#", 0, 2)});
  const auto buttons = join({"SettingBtn#", "GameMode#"}, {seats("Player{0}#", 0, 3)});
  for (const auto& n : texts) EXPECT_NE(W(n)->text(), nullptr) << n;
  for (const auto& n : images) EXPECT_NE(W(n)->image(), nullptr) << n;
  for (const auto& n : groups) EXPECT_NE(W(n)->MyCanvasGroup(), nullptr) << n;
  for (const auto& n : buttons) EXPECT_NE(W(n)->button(), nullptr) << n;

  // Each computer seat's suit panel has its four icons in suit order.
  const char* icons[4] = {"Spade", "Heart", "Diamond", "Club"};
  for (int seat = 1; seat <= 3; ++seat) {
    auto* panel = W("CardSuitBg" + std::to_string(seat) + "#")->object()->getComponent<PlayerCardSuit>();
    ASSERT_NE(panel, nullptr) << seat;
    for (int s = 0; s < 4; ++s) {
      ASSERT_NE(panel->cardSuitObj[s], nullptr);
      EXPECT_EQ(panel->cardSuitObj[s]->name(), icons[s]);
    }
  }
  // The screen's own sprites and parts.
  EXPECT_EQ(table->headSprite.size(), 16u);
  EXPECT_EQ(table->tieSprite.size(), 4u);
  EXPECT_EQ(table->nilSprite.size(), 2u);
  EXPECT_EQ(table->BidSuitSprite.size(), 4u);
  for (const auto* list : {&table->headSprite, &table->tieSprite, &table->nilSprite, &table->BidSuitSprite})
    for (const auto& s : *list) EXPECT_NE(s, nullptr);
  EXPECT_EQ(table->headPanelViewList.size(), 2u);
  EXPECT_EQ(table->cardAreaRect, W("Player0HandCard#")->rectTransform());
  EXPECT_NE(table->tipsTrans, nullptr);
  // The deck object the cards are made under.
  EXPECT_NE(eng().findWithTag("CardsList"), nullptr);
}

TEST_F(TableTemplate, CardTemplateHasItsParts) {
  Seat(GameMode::Normal);
  CardList::GameReady();
  CardInstance* card = CardList::GetCardByName("h10");
  ASSERT_NE(card, nullptr);
  auto* view = dynamic_cast<CardView*>(card->view);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->object()->name(), "h10");
  EXPECT_EQ(view->object()->parent(), eng().findWithTag("CardsList"));
  ASSERT_NE(view->cardImage, nullptr);
  ASSERT_NE(view->imageRect, nullptr);
  ASSERT_NE(view->cardLightImage, nullptr);
  ASSERT_NE(view->customObj, nullptr);
  ASSERT_NE(view->customBackImage, nullptr);
  EXPECT_EQ(view->myRect->sizeDelta(), engine::Vec2(196.2f, 271.8f));
  EXPECT_EQ(CardView::gameModule(), table);
  EXPECT_EQ(CardView::cardAreaRect(), W("Player0HandCard#")->rectTransform());

  // Face, back, inset, custom back and highlight.
  card->ShowReallyCardFace();
  EXPECT_EQ(view->cardImage->sprite()->name(), "h10");
  EXPECT_FALSE(view->customObj->activeSelf());
  GameConst::cardBackIndex = 2;
  card->BackBackCardFace();
  EXPECT_EQ(view->cardImage->sprite()->name(), "Back_Normal");
  EXPECT_EQ(view->imageRect->offsetMin(), engine::Vec2(11.f, 11.f));
  EXPECT_EQ(view->imageRect->offsetMax(), engine::Vec2(-11.f, -11.f));
  GameConst::cardBackIndex = 3;
  card->BackBackCardFace();
  EXPECT_TRUE(view->customObj->activeSelf());
  EXPECT_FALSE(view->cardImage->object()->activeSelf());
  EXPECT_EQ(view->imageRect->offsetMin(), engine::Vec2(0.f, 0.f));
  card->ShowReallyCardFace();
  EXPECT_FALSE(view->customObj->activeSelf());
  EXPECT_TRUE(view->cardImage->object()->activeSelf());
  view->SetLight(true);
  EXPECT_TRUE(view->cardLightImage->object()->activeSelf());
  card->BackBackCardFace();
  EXPECT_FALSE(view->cardLightImage->object()->activeSelf());

  // The grey of a card that is not the trick's best, in 0.2 s.
  card->SetNormalCardColor(false);
  eng().stepFrames(20);
  EXPECT_NEAR(view->cardImage->color().r, 0.6901961f, 1e-3f);
  card->SetMaxCardColor(true);
  EXPECT_EQ(view->cardImage->color(), engine::Color::white());

  // Back into the deck, upright.
  view->object()->setParent(W("Player1HandCard#")->object());
  view->myRect->setLocalEulerAngles({0.f, 0.f, -90.f});
  view->myRect->setLocalScale({0.4f, 0.4f, 1.f});
  view->ReturnToDeck();
  EXPECT_EQ(view->object()->parent(), eng().findWithTag("CardsList"));
  EXPECT_EQ(view->myRect->localEulerAngles(), engine::Vec3());
  EXPECT_EQ(view->myRect->localScale(), engine::Vec3(1.f, 1.f, 1.f));
}

TEST_F(TableTemplate, FaceTurnLeansAsTheArcAndEndsOnTheFace) {
  DealRound(GameMode::Normal, CardSuit::Spade, 1);
  PlayerInfo* human = Player(0);
  auto* pos = CardPosManager::GetInstance();
  const auto slots = pos->CardsInHandPos(human->cardsInHand);
  const int n = static_cast<int>(human->cardsInHand.size());
  for (int k = 0; k < n; ++k) {
    CardInstance* c = human->cardsInHand[k];
    auto* view = dynamic_cast<CardView*>(c->view);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(c->isShowingCardFace);
    EXPECT_EQ(view->cardImage->sprite()->name(), c->name());
    const engine::Vec3 angle = view->myRect->localEulerAngles();
    EXPECT_NEAR(angle.y, 0.f, 1e-3f);
    EXPECT_NEAR(angle.z, pos->CardInHandAngle(slots[n - 1 - k]).z, 1e-3f) << k;
    EXPECT_EQ(c->defaultPos, slots[n - 1 - k].xy());
  }
  // The first card of the array, at the right end, is drawn above the others.
  auto* first = dynamic_cast<CardView*>(human->cardsInHand.front()->view)->object();
  auto* second = dynamic_cast<CardView*>(human->cardsInHand[1]->view)->object();
  EXPECT_GT(first->siblingIndex(), second->siblingIndex());
  EXPECT_TRUE(GameData::isPlayingLastGame());
}
