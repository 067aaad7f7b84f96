// The game killed at any moment: the real executable plays on its own
// (--autoplay) in a child process and is killed with SIGKILL after a seeded
// wait; then it is started again on the same data directory, without
// auto-play, and records what it does. Every time the start must finish
// cleanly, every stored file must parse, a raised resume flag must find
// snapshots it can resume, and the round it resumes must hold the stored
// round's cards in their places: the hands and the trick of the restart's own
// `resume` event are those of the newest stored snapshot, card for card. The
// check is made at the moment of the resume, so it holds whoever plays next
// and however far the restarted game gets before it stops.
#include <gtest/gtest.h>

#include "GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace fs = std::filesystem;
using nlohmann::json;

using kill_support::ReadAll;
using kill_support::Reap;
using kill_support::Spawn;

namespace {

// The cards of a snapshot, by deck index: every hand, the trick and, before
// the exchange in the three-player modes, the kitty. Empty when a card is in
// two places or the suits do not add up to 13 with the cards already played.
std::multiset<int> CardsOf(const json& s) {
  std::vector<int> all;
  const bool three = s["playerSeatNumber"].size() == 3;
  for (int i = 1; i <= 4; ++i)
    for (int x : s["cardsInHandsPlayer" + std::to_string(i)]) all.push_back(x);
  for (int x : s["cardsInDropPoolIndexInCardsList"]) all.push_back(x);
  const int played = s["dropCardCountList"][0].get<int>() + s["dropCardCountList"][1].get<int>() +
                     s["dropCardCountList"][2].get<int>() + s["dropCardCountList"][3].get<int>();
  if (three && s["cancelType"] != 4 && played == 0)
    for (int x : s["leaveCardsIndexCardList"]) all.push_back(x);
  std::multiset<int> cards;
  for (int x : all)
    if (x != -1) cards.insert(x);
  if (std::set<int>(cards.begin(), cards.end()).size() != cards.size()) return {};
  // Held (and lying on the table) per suit, plus the suit's cards out of play.
  std::vector<int> bySuit(4, 0);
  const auto& order = s["defaultSuitOrder"];
  for (int x : cards) bySuit[order[x / 13].get<int>()]++;
  std::set<int> trick;
  for (int x : s["cardsInDropPoolIndexInCardsList"])
    if (x != -1) trick.insert(x);
  for (int x : trick) bySuit[order[x / 13].get<int>()]--;  // counted again as played
  for (int suit = 0; suit < 4; ++suit)
    if (bySuit[suit] + s["dropCardCountList"][suit].get<int>() != 13) return {};
  return cards;
}

// The code of a stored deck index ("s14", "h10"): the suit by the snapshot's
// suit order, the ace first within a suit.
std::string CodeOf(const json& s, int deckIndex) {
  const int suit = s["defaultSuitOrder"][deckIndex / 13].get<int>();
  return std::string(1, "shdc"[suit]) + std::to_string(14 - deckIndex % 13);
}

// The cards of a snapshot as a resume event shows them: each player's hand
// in slot order and the trick in the order played, empty slots left out.
json RestoredAs(const json& s) {
  json hands = json::array();
  const size_t players = s["playerSeatNumber"].size();
  for (size_t i = 1; i <= players; ++i) {
    json hand = json::array();
    for (int x : s["cardsInHandsPlayer" + std::to_string(i)])
      if (x != -1) hand.push_back(CodeOf(s, x));
    hands.push_back(hand);
  }
  json trick = json::array();
  for (int x : s["cardsInDropPoolIndexInCardsList"])
    if (x != -1) trick.push_back(CodeOf(s, x));
  return json{{"hands", hands}, {"trick", trick}};
}

// The record's `resume` events.
std::vector<json> ResumeEvents(const fs::path& record) {
  std::vector<json> out;
  std::istringstream lines(ReadAll(record));
  for (std::string line; std::getline(lines, line);) {
    const json e = json::parse(line, nullptr, false);
    if (e.is_object() && e.value("event", "") == "resume") out.push_back(e);
  }
  return out;
}

// Every stored file the game writes parses; the snapshots, if any, hold each card once.
void ExpectStoredFilesParse(const fs::path& data, bool* flag, json* snapshots) {
  for (const auto& e : fs::directory_iterator(data)) {
    const std::string name = e.path().filename().string();
    if (!e.is_regular_file() || name.find(".tmp.") != std::string::npos) continue;
    SCOPED_TRACE(name);
    if (e.path().extension() == ".json") {
      EXPECT_TRUE(json::accept(ReadAll(e.path()))) << ReadAll(e.path());
    } else if (e.path().extension() == ".xml") {
      pugi::xml_document doc;
      EXPECT_TRUE(doc.load_string(ReadAll(e.path()).c_str())) << ReadAll(e.path());
    }
  }
  const json prefs = json::parse(ReadAll(data / "prefs.json"), nullptr, false);
  *flag = prefs.is_object() && prefs.value("IsThisTurnOver_Key_0", 1) == 0;
  *snapshots = fs::exists(data / "PlayerMove.json") ? json::parse(ReadAll(data / "PlayerMove.json"), nullptr, false)
                                                     : json();
  if (!snapshots->is_object()) return;
  for (const json& s : (*snapshots)["cancelList"]) EXPECT_FALSE(CardsOf(s).empty()) << s.dump();
}

constexpr int kModes = 5;
constexpr int kKillsPerMode = 10;

}  // namespace

TEST(KillTest, TheGameKilledAtAnyMomentStartsAgainAndResumesTheSameCards) {
  const fs::path root = fs::temp_directory_path() / ("quelt_kill_" + std::to_string(::getpid()));
  fs::remove_all(root);
  std::mt19937 rng(2026);
  int resumed = 0, midTrick = 0;
  for (int mode = 0; mode < kModes; ++mode) {
    const fs::path data = root / std::to_string(mode);
    fs::create_directories(data);
    // A returning player who declined the guided game, playing quick games of the mode.
    std::ofstream(data / "prefs.json")
        << R"({"IsNewPlayer_Quelt":1,"guideStepIndex_Key_0":1,"playGuide_Key_0":1,"LastLoginTime_Quelt":"01/01/2026"})";
    std::ofstream(data / "GameSetting.xml")
        << "<GameSetting><gameMode>" << "NSPGF"[mode]
        << "</gameMode><roundNum>5</roundNum><aiType>J</aiType><GameSpeed>True</GameSpeed>"
           "<soundsOpen>False</soundsOpen><isLeftHandModel>False</isLeftHandModel><gameThemeIndex>0</gameThemeIndex>"
           "<CardFaceIndex>0</CardFaceIndex><cardBackIndex>0</cardBackIndex><showSuit>True</showSuit></GameSetting>";
    for (int kill = 0; kill < kKillsPerMode; ++kill) {
      const int waitMs = std::uniform_int_distribution<int>(300, 2600)(rng);
      const std::string seed = std::to_string(rng() % 1000);
      SCOPED_TRACE("mode " + std::to_string(mode) + ", kill " + std::to_string(kill) + " after " +
                   std::to_string(waitMs) + " ms, seed " + seed);
      const pid_t pid = Spawn(data, {"--autoplay", "--seed", seed}, root / "play.log");
      std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
      ::kill(pid, SIGKILL);
      Reap(pid);

      bool flag = false;
      json before;
      ExpectStoredFilesParse(data, &flag, &before);
      if (HasFailure()) return;

      // Started again without auto-play; it records the resume, if any, the
      // moment the snapshot is restored.
      const fs::path record = root / "start.jsonl";
      fs::remove(record);
      const int code =
          Reap(Spawn(data, {"--frames", "150", "--seed", seed, "--record", record.string()}, root / "start.log"));
      const std::string log = ReadAll(root / "start.log");
      ASSERT_EQ(code, 0) << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
      EXPECT_EQ(log.find("runtime error"), std::string::npos) << log;
      EXPECT_EQ(log.find("PlayerMove.json"), std::string::npos) << "a raised flag always finds snapshots it can resume\n"
                                                               << log;
      bool flagAfter = false;
      json after;
      ExpectStoredFilesParse(data, &flagAfter, &after);
      const std::vector<json> resumes = ResumeEvents(record);
      if (!flag) {
        EXPECT_TRUE(resumes.empty()) << "a lowered flag resumes nothing\n" << resumes.front().dump();
        continue;
      }
      ++resumed;
      ASSERT_TRUE(before.is_object());
      ASSERT_EQ(resumes.size(), 1u) << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
      // The resumed round is the stored one: every card where the newest
      // snapshot had it, in the hands and on the table.
      const json& was = before["cancelList"].back();
      if (was["cancelType"] == 4) ++midTrick;
      const json restored{{"hands", resumes[0]["hands"]}, {"trick", resumes[0]["trick"]}};
      EXPECT_EQ(restored, RestoredAs(was)) << "stored " << was.dump() << "\nresumed " << resumes[0].dump();
      if (HasFailure()) return;
    }
  }
  // The kills met rounds under way, in the middle of tricks among them.
  EXPECT_GE(resumed, 20);
  EXPECT_GE(midTrick, 3);
  RecordProperty("resumed", resumed);
  RecordProperty("mid_trick", midTrick);
  std::cout << "resumed " << resumed << " rounds, " << midTrick << " of them mid-trick\n";
  fs::remove_all(root);
}
