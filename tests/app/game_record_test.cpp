// The game record of seeded auto-played matches, read back and checked
// against the rules with a referee of its own that shares no code with the
// game: every card dealt once, each play by the player whose turn it is, from
// his hand and legal for the trick, each trick's winner, the round's points by
// the mode's table and the totals adding up across the match. The same seed
// records the same game twice. Bad --record and --rounds values stop the game
// before it starts. A resumed round's entry writes the hands as restored.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/GameRecorder.h"
#include "app/run_support.h"
#include "engine/core/Log.h"
#include "game/core/CoreFixture.h"
#include "game/core/FinishGameManger.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct Card {
  char suit;
  int number;
};

Card Parse(const std::string& code) { return {code.at(0), std::stoi(code.substr(1))}; }

// One player's cards, by code.
using Hand = std::set<std::string>;

// Follows a record event by event and says what breaks the rules.
class Referee {
 public:
  explicit Referee(std::string mode) : mode_(std::move(mode)) {}

  void Check(const json& e) {
    const std::string kind = e.at("event");
    SCOPED_TRACE(e.dump());
    if (kind == "deal") Deal(e);
    if (kind == "bid") Bid(e);
    if (kind == "contract") Contract(e);
    if (kind == "kitty") Kitty(e);
    if (kind == "exchange") Exchange(e);
    if (kind == "play") Play(e);
    if (kind == "trick") Trick(e);
    if (kind == "round") Round(e);
    if (kind == "match") Match(e);
  }

  int rounds = 0, matches = 0, exchanges = 0, kitties = 0;

 private:
  bool Three() const { return mode_ == "Gommeli" || mode_ == "Fixed"; }
  int Players() const { return Three() ? 3 : 4; }

  void Deal(const json& e) {
    EXPECT_EQ(e.at("mode"), mode_);
    const int n = Players();
    const size_t size = Three() ? 16 : 13;
    ASSERT_EQ(e.at("hands").size(), static_cast<size_t>(n));
    std::set<std::string> all;
    hands_.assign(n, {});
    for (int p = 0; p < n; ++p) {
      EXPECT_EQ(e["hands"][p].size(), size);
      for (const std::string c : e["hands"][p]) {
        hands_[p].insert(c);
        all.insert(c);
      }
    }
    kitty_.clear();
    for (const std::string c : e.at("kitty")) {
      kitty_.push_back(c);
      all.insert(c);
    }
    EXPECT_EQ(kitty_.size(), Three() ? 4u : 0u);
    EXPECT_EQ(all.size(), 52u) << "a card dealt twice";
    for (const std::string& c : all) {
      const Card k = Parse(c);
      EXPECT_TRUE(std::string("shdc").find(k.suit) != std::string::npos && k.number >= 2 && k.number <= 14) << c;
    }
    EXPECT_EQ(e.at("round"), roundInMatch_ + 1);
    firstMover_ = e.at("firstMover");
    bids_.assign(n, 0);
    passed_.assign(n, false);
    tricks_.assign(n, 0);
    trick_.clear();
    broken_ = false;
    inPlay_ = false;
  }

  void Bid(const json& e) {
    const int p = e.at("player");
    if (e["bid"] == "pass") {
      passed_[p] = true;
      return;
    }
    EXPECT_FALSE(passed_[p]) << "a bid after a pass";
    bids_[p] = e["bid"];
  }

  void Contract(const json& e) {
    const std::string trump = e.at("trump");
    trump_ = trump.at(0);
    leader_ = e.at("leader");
    if (mode_ == "Spades") {
      EXPECT_EQ(trump_, 's');
      EXPECT_EQ(leader_, firstMover_);
      return;
    }
    declarer_ = e.at("declarer");
    EXPECT_EQ(leader_, declarer_) << "the declarer leads";
    const int bid = e.at("bid");
    if (mode_ == "Fixed") {
      EXPECT_EQ(declarer_, firstMover_);
      std::vector<int> targets(3);
      for (int i = 0; i < 3; ++i) targets[(firstMover_ + i) % 3] = std::vector<int>{8, 5, 3}[i];
      EXPECT_EQ(e.at("targets").get<std::vector<int>>(), targets);
      targets_ = targets;
      return;
    }
    // Nobody bid: the first mover declares at the mode's minimum.
    if (std::count(passed_.begin(), passed_.end(), true) == Players()) {
      EXPECT_EQ(declarer_, firstMover_);
      EXPECT_EQ(bid, mode_ == "Normal" ? 4 : 7);
    } else {
      EXPECT_FALSE(passed_[declarer_]);
      EXPECT_EQ(bid, bids_[declarer_]);
      for (int p = 0; p < Players(); ++p) {
        if (p == declarer_) continue;
        EXPECT_LT(bids_[p], bid) << "player " << p << " bid as high";
      }
    }
    for (int p = 0; p < Players(); ++p) bids_[p] = p == declarer_ ? bid : 0;
  }

  void Kitty(const json& e) {
    ++kitties;
    const int p = e.at("player");
    EXPECT_EQ(p, declarer_);
    EXPECT_EQ(e.at("taken").get<std::vector<std::string>>(), kitty_);
    for (const std::string c : e.at("buried")) EXPECT_EQ(hands_[p].erase(c), 1u) << "buried " << c << " not held";
    for (const std::string& c : kitty_) hands_[p].insert(c);
    EXPECT_EQ(hands_[p].size(), 16u);
  }

  void Exchange(const json& e) {
    ++exchanges;
    const int giver = e.at("giver"), receiver = e.at("receiver");
    const std::string given = e.at("given"), received = e.at("received");
    EXPECT_EQ(Parse(given).suit, Parse(received).suit);
    EXPECT_EQ(hands_[giver].erase(given), 1u);
    EXPECT_EQ(hands_[receiver].erase(received), 1u);
    hands_[giver].insert(received);
    hands_[receiver].insert(given);
  }

  // Trump over the led suit over the rest; higher numbers win within each.
  int Strength(const std::string& code, char led) const {
    const Card c = Parse(code);
    return c.number + (c.suit == trump_ ? 10000 : c.suit == led ? 1000 : 0);
  }

  int Best() const {
    int best = 0;
    for (const auto& [player, code] : trick_) best = std::max(best, Strength(code, Parse(trick_[0].second).suit));
    return best;
  }

  bool Holds(const Hand& hand, char suit) const {
    return std::any_of(hand.begin(), hand.end(), [suit](const std::string& c) { return c[0] == suit; });
  }

  // What the player may play now.
  std::set<std::string> Legal(const Hand& hand) const {
    std::set<std::string> legal;
    if (trick_.empty()) {
      // Trump may not be led before it is broken, unless in Part or with nothing else.
      const bool trumpOpen = broken_ || mode_ == "Part" || !std::any_of(hand.begin(), hand.end(), [this](auto& c) {
        return c[0] != trump_;
      });
      for (const std::string& c : hand)
        if (trumpOpen || c[0] != trump_) legal.insert(c);
      return legal;
    }
    const char led = Parse(trick_[0].second).suit;
    const char must = Holds(hand, led) ? led : Holds(hand, trump_) ? trump_ : 0;
    if (!must) return hand;
    for (const std::string& c : hand)
      if (c[0] == must) legal.insert(c);
    // Bound to one suit, he must beat the trick's best card when he can.
    std::set<std::string> beating;
    for (const std::string& c : legal)
      if (Strength(c, led) > Best()) beating.insert(c);
    return beating.empty() ? legal : beating;
  }

  void Play(const json& e) {
    const int p = e.at("player");
    const std::string card = e.at("card");
    if (!inPlay_) {
      inPlay_ = true;
      EXPECT_EQ(p, leader_) << "the first trick's leader";
    }
    const int expected = trick_.empty() ? leader_ : (trick_.back().first + 1) % Players();
    EXPECT_EQ(p, expected) << "out of turn";
    ASSERT_TRUE(hands_[p].count(card)) << card << " is not in player " << p << "'s hand";
    const auto legal = Legal(hands_[p]);
    EXPECT_TRUE(legal.count(card)) << card << " is not legal for player " << p;
    hands_[p].erase(card);
    trick_.emplace_back(p, card);
    if (card[0] == trump_) broken_ = true;
  }

  void Trick(const json& e) {
    ASSERT_EQ(trick_.size(), static_cast<size_t>(Players()));
    std::vector<std::string> cards;
    for (const auto& [player, code] : trick_) cards.push_back(code);
    EXPECT_EQ(e.at("cards").get<std::vector<std::string>>(), cards);
    const char led = Parse(trick_[0].second).suit;
    auto best = trick_.begin();
    for (auto it = trick_.begin(); it != trick_.end(); ++it)
      if (Strength(it->second, led) > Strength(best->second, led)) best = it;
    EXPECT_EQ(e.at("winner"), best->first);
    ++tricks_[best->first];
    leader_ = best->first;
    trick_.clear();
  }

  // The round's points by the mode's table, from the bids and the tricks counted here.
  std::vector<int> Points() const {
    const int n = Players();
    std::vector<int> points;
    if (mode_ == "Fixed") {
      for (int p = 0; p < n; ++p) points.push_back(tricks_[p] - targets_[p]);
    } else if (mode_ == "Spades") {
      for (int p = 0; p < n; ++p) {
        const int b = bids_[p], t = tricks_[p];
        points.push_back(b == 0 ? (t == 0 ? 50 : -50) : t >= b ? t + 9 * b : -10 * b);
      }
    } else if (mode_ == "Part") {
      for (int team = 0; team < 2; ++team) {
        const int t1 = tricks_[team], t2 = tricks_[team + 2];
        const int declaring = declarer_ % 2;
        const int S = bids_[declaring] + bids_[declaring + 2];
        if (team == declaring)
          points.push_back(t1 + t2 >= S ? t1 + t2 : -S);
        else
          points.push_back(t1 >= 1 && t2 >= 1 ? t1 + t2 : -S);
      }
    } else {
      const int B = bids_[declarer_];
      for (int p = 0; p < n; ++p) {
        const int b = bids_[p], t = tricks_[p];
        points.push_back(b != 0 ? (t >= b ? t : -B) : (t >= 1 ? t : -B));
      }
    }
    return points;
  }

  void Round(const json& e) {
    ++rounds;
    for (const Hand& h : hands_) EXPECT_TRUE(h.empty()) << "cards left in a hand";
    EXPECT_EQ(e.at("round"), ++roundInMatch_);
    std::vector<int> tricks = tricks_;
    if (mode_ == "Fixed")
      for (int p = 0; p < 3; ++p) tricks[p] -= targets_[p];
    EXPECT_EQ(e.at("tricks").get<std::vector<int>>(), tricks);
    if (mode_ != "Fixed") {
      EXPECT_EQ(e.at("bids").get<std::vector<int>>(), bids_);
    }
    const std::vector<int> points = Points();
    EXPECT_EQ(e.at("points").get<std::vector<int>>(), points);
    totals_.resize(points.size(), 0);
    for (size_t i = 0; i < points.size(); ++i) totals_[i] += points[i];
    EXPECT_EQ(e.at("totals").get<std::vector<int>>(), totals_);
  }

  void Match(const json& e) {
    ++matches;
    EXPECT_EQ(e.at("totals").get<std::vector<int>>(), totals_);
    const int best = *std::max_element(totals_.begin(), totals_.end());
    std::vector<int> winners;
    for (size_t i = 0; i < totals_.size(); ++i)
      if (totals_[i] == best) winners.push_back(static_cast<int>(i));
    EXPECT_EQ(e.at("winners").get<std::vector<int>>(), winners);
    EXPECT_EQ(e.at("humanWon"), winners.front() == 0) << "a tie for the top counts for the human";
    totals_.clear();
    roundInMatch_ = 0;
  }

  std::string mode_;
  std::vector<Hand> hands_;
  std::vector<std::string> kitty_;
  std::vector<int> bids_, tricks_, targets_, totals_;
  std::vector<bool> passed_;
  std::vector<std::pair<int, std::string>> trick_;
  int firstMover_ = 0, declarer_ = 0, leader_ = 0, roundInMatch_ = 0;
  char trump_ = 's';
  bool broken_ = false, inPlay_ = false;
};

fs::path Dir(const std::string& name) { return fs::temp_directory_path() / ("quelt_record_" + std::to_string(::getpid()) + name); }

// A returning player's data directory set up for a match of the mode: three rounds, junior level, quick game.
fs::path MatchDir(const std::string& name, char mode) {
  const fs::path dir = Dir(name);
  fs::remove_all(dir);
  DeclineGuidedGame(dir);
  WriteGameSetting(dir, mode, true, 3);
  return dir;
}

std::string Slurp(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(GameRecord, SeededMatchesOfEveryModeKeepTheRulesAndRepeat) {
  engine::Log::setConsole(false);
  const std::map<char, std::string> modes{{'N', "Normal"}, {'S', "Spades"}, {'P', "Part"}, {'G', "Gommeli"}, {'F', "Fixed"}};
  for (const auto& [letter, mode] : modes) {
    SCOPED_TRACE(mode);
    // Four rounds of a three-round match: a match's end and the next match's start.
    std::vector<std::string> records;
    for (int run = 0; run < 2; ++run) {
      const fs::path dir = MatchDir(std::string(1, letter) + std::to_string(run), letter);
      const fs::path record = dir / "record.jsonl";
      ASSERT_EQ(runQuelt({"--headless", "--autoplay", "--rounds", "4", "--seed", "11", "--data-dir", dir.string(),
                          "--record", record.string()}),
                0);
      records.push_back(Slurp(record));
      fs::remove_all(dir);
    }
    EXPECT_EQ(records[0], records[1]) << "the same seed recorded another game";

    Referee referee(mode);
    std::istringstream lines(records[0]);
    for (std::string line; std::getline(lines, line);) {
      referee.Check(json::parse(line));
      if (testing::Test::HasFatalFailure()) return;
    }
    EXPECT_EQ(referee.rounds, 4);
    EXPECT_EQ(referee.matches, 1);
    if (letter == 'G' || letter == 'F') {
      EXPECT_EQ(referee.kitties, 4);
    }
    if (letter == 'F') {
      EXPECT_GT(referee.exchanges, 0);
    }
  }
  engine::Log::setConsole(true);
}

TEST(GameRecord, BadRecordOrRoundsStopsBeforeTheGame) {
  engine::Log::setConsole(false);
  const fs::path dir = Dir("bad");
  fs::remove_all(dir);
  fs::create_directories(dir / "a-directory");
  // A pipe without a reader would block the open for ever; a device takes the record nowhere.
  ASSERT_EQ(::mkfifo((dir / "a-pipe").c_str(), 0644), 0);
  const struct {
    std::vector<std::string> args;
    int code;
  } cases[] = {
      {{"--rounds", "0"}, 2},
      {{"--rounds", "-2"}, 2},
      {{"--rounds"}, 2},
      {{"--record"}, 2},
      {{"--record", (dir / "no-such-dir" / "r.jsonl").string()}, 1},
      {{"--record", (dir / "a-directory").string()}, 1},
      {{"--record", (dir / "a-pipe").string()}, 1},
      {{"--record", "/dev/full"}, 1},
      {{"--record", "/dev/null"}, 1},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args{"--headless", "--autoplay", "--frames", "1", "--data-dir", (dir / "data").string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    testing::internal::CaptureStderr();
    EXPECT_EQ(runQuelt(args), c.code) << c.args[0];
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("quelt: "), std::string::npos);
    // A usage error is followed by the usage; a record that cannot be written is one line.
    if (c.code == 1) {
      EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
    // Nothing was started: no settings file, no journal.
    EXPECT_FALSE(fs::exists(dir / "data" / "GameSetting.xml"));
  }
  fs::remove_all(dir);
  engine::Log::setConsole(true);
}

// A record that stops taking lines (a full disk, here a file size limit just
// above what it holds) ends the run at the failed write, with one line and 1.
TEST(GameRecord, AWriteThatFailsEndsTheRunWithAnError) {
  const fs::path dir = Dir("full");
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  DeclineGuidedGame(dir / "data");
  WriteGameSetting(dir / "data", 'N', true);
  const fs::path record = dir / "record.jsonl";
  constexpr off_t kLimit = 4 << 20;
  { std::ofstream create(record); }
  fs::resize_file(record, kLimit - 16);
  const fs::path log = dir / "run.log";
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(fd, 1);
    ::dup2(fd, 2);
    const rlimit limit{static_cast<rlim_t>(kLimit), static_cast<rlim_t>(kLimit)};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::signal(SIGXFSZ, SIG_IGN);  // a write beyond the limit fails instead of ending the process
    ::execl(QUELT_EXECUTABLE, "quelt", "--headless", "--autoplay", "--rounds", "3", "--seed", "5", "--data-dir",
            (dir / "data").c_str(), "--record", record.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  std::ifstream in(log);
  const std::string output((std::istreambuf_iterator<char>(in)), {});
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 1) << output;
  const std::string line = "quelt: cannot write the record " + record.string() + ": File too large\n";
  EXPECT_NE(output.find(line), std::string::npos) << output;
  EXPECT_EQ(output.find("quelt: ", output.find(line) + 1), std::string::npos) << "one line: " << output;
  // It stopped at the first round's end, where the record is flushed: no second round was scored.
  std::ifstream history(dir / "data" / "RoundInfo.json");
  const auto rounds = nlohmann::json::parse(history, nullptr, false);
  EXPECT_LE(rounds.is_object() ? rounds["SeachRoundInfos"].size() : 0u, 1u);
  fs::remove_all(dir);
}

// A run stopped in the middle of a round and started again on the same data
// directory: the record gets the resume, with every player's cards out of his
// own dealt hand, and the resumed round plays on to its score.
TEST(GameRecord, AnInterruptedRoundIsRecordedAsResumedAndPlaysOn) {
  engine::Log::setConsole(false);
  const fs::path dir = MatchDir("resumed", 'N');
  const fs::path record = dir / "record.jsonl";
  ASSERT_EQ(runQuelt({"--headless", "--autoplay", "--frames", "2500", "--seed", "4", "--data-dir", dir.string(),
                      "--record", record.string()}),
            0);
  ASSERT_EQ(runQuelt({"--headless", "--autoplay", "--rounds", "1", "--seed", "5", "--data-dir", dir.string(),
                      "--record", record.string()}),
            0);
  std::vector<json> events;
  std::istringstream lines(Slurp(record));
  for (std::string line; std::getline(lines, line);) events.push_back(json::parse(line));
  const auto resume = std::find_if(events.begin(), events.end(), [](const json& e) { return e["event"] == "resume"; });
  ASSERT_NE(resume, events.end()) << "no resume recorded";
  const auto deal = std::find_if(std::make_reverse_iterator(resume), events.rend(),
                                 [&](const json& e) { return e["event"] == "deal" && e["round"] == (*resume)["round"]; });
  ASSERT_NE(deal, events.rend()) << "the resumed round was never dealt";
  // Resumed at the human's turn: he still holds a card.
  EXPECT_FALSE((*resume)["hands"][0].empty()) << resume->dump();
  for (size_t p = 0; p < (*resume)["hands"].size(); ++p) {
    const auto& dealt = (*deal)["hands"][p];
    for (const auto& card : (*resume)["hands"][p])
      EXPECT_NE(std::find(dealt.begin(), dealt.end(), card), dealt.end()) << "player " << p << " " << card;
  }
  EXPECT_NE(std::find_if(resume, events.end(),
                         [&](const json& e) { return e["event"] == "round" && e["round"] == (*resume)["round"]; }),
            events.end())
      << "the resumed round was not played to its score";
  fs::remove_all(dir);
  engine::Log::setConsole(true);
}

// The resume of an interrupted round calls this once the snapshot is restored:
// the hands as the players now hold them (played slots left out) and the trick so far.
struct ResumeRecord : coretest::CoreTest {};

TEST_F(ResumeRecord, WritesTheRestoredHandsAndTrick) {
  const fs::path dir = coretest::FreshDir("resume_record");
  Seat(Korvane::Quelt::GameMode::Fixed);
  GiveHand(0, "s14 h10 d2");
  GiveHand(1, "c11 c3");
  GiveHand(2, "h3");
  coretest::Player(1)->cardsInHand[0] = nullptr;  // c11 already played
  Trick(1, "c11");
  Korvane::Quelt::FinishGameManger::roundId = 2;
  {
    quelt::GameRecorder recorder;
    std::string why;
    ASSERT_TRUE(recorder.Open(dir / "record.jsonl", &why)) << why;
    recorder.Resume();
  }
  EXPECT_EQ(json::parse(Slurp(dir / "record.jsonl")),
            json::parse(R"({"event":"resume","round":3,"mode":"Fixed","level":"Senior",)"
                        R"("hands":[["s14","h10","d2"],["c3"],["h3"]],"trick":["c11"]})"));
  fs::remove_all(dir);
}

}  // namespace
