// A finished round is counted exactly once, whichever save of its end the game
// is killed at. The real executable plays the first round of a match on its
// own (--autoplay) and is stopped with SIGKILL by a crash point of the save
// queue (QUELT_CRASH_POINT) at each save of the score sheet's opening and of
// the next deal, and once before the renames of the commit and of the next
// round's first snapshot (leaving their temporary files behind). Started
// again, it plays until one more round is scored. Then the rounds in the
// history and in the mode's statistics are the rounds actually finished, none
// twice, the match totals are the sum of the history's round points, a round
// is resumed only while it is under way, nothing waits in the preferences and
// no temporary file is left.
//
// A first run of each mode lists the saves. The crash points are named from
// the snapshots (QUELT_CRASH_POINT=after:PlayerMove.json#15+2): the round's
// last one, after which the score sheet's opening commits the round with its
// first save, and the next round's first one, after which its resume flag
// rises. The preference saves of the sheet's close and of the next deal
// depend on the clock, so the points between are reached by their distance.
#include <gtest/gtest.h>

#include "GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace fs = std::filesystem;
using nlohmann::json;

using kill_support::ReadAll;
using kill_support::Spawn;
using kill_support::StatusCode;

namespace {

std::string Tail(const std::string& s) { return s.substr(s.size() > 3000 ? s.size() - 3000 : 0); }

int CountTemporaries(const fs::path& dir) {
  static const std::regex kTmp(R"(.+\.tmp\.\d+\.\d+)");
  int n = 0;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file() && std::regex_match(e.path().filename().string(), kTmp)) ++n;
  return n;
}

struct Mode {
  char letter;
  const char* name;
  const char* statsFile;
  int roundNum;
};

void WriteStart(const fs::path& data, const Mode& mode) {
  fs::remove_all(data);
  fs::create_directories(data);
  // A returning player who declined the guided game, playing quick games of the mode.
  std::ofstream(data / "prefs.json")
      << R"({"IsNewPlayer_Quelt":1,"guideStepIndex_Key_0":1,"playGuide_Key_0":1,"LastLoginTime_Quelt":"01/01/2026"})";
  std::ofstream(data / "GameSetting.xml")
      << "<GameSetting><gameMode>" << mode.letter << "</gameMode><roundNum>" << mode.roundNum
      << "</roundNum><aiType>J</aiType><GameSpeed>True</GameSpeed><soundsOpen>False</soundsOpen>"
         "<isLeftHandModel>False</isLeftHandModel><gameThemeIndex>0</gameThemeIndex><CardFaceIndex>0</CardFaceIndex>"
         "<cardBackIndex>0</cardBackIndex><showSuit>True</showSuit></GameSetting>";
}

// A save as a run lists it: "save 37: prefs.json #12, group #1".
struct Save {
  int number = 0;
  std::string name;  // "RoundInfo.json", also for a removal
  int ordinal = 0;   // the how-many-th save of that file
  bool carries = false;
};

std::vector<Save> ListedSaves(const std::string& log) {
  static const std::regex kSave(R"(\[info\] save (\d+): (?:removed )?(\S+) #(\d+)(, group #\d+)?)");
  std::vector<Save> saves;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (std::regex_match(line, m, kSave)) saves.push_back({std::stoi(m[1]), m[2], std::stoi(m[3]), m[4].matched});
  }
  return saves;
}

// Round 1's last snapshot, the next round's first snapshot and the save after
// it (the resume flag rising), as indexes into the saves; -1 where missing.
// The saves between the two snapshots are the score sheet's opening (its
// first save commits the round), its close and the next deal.
struct RoundEnd {
  int lastSnapshot = -1, nextSnapshot = -1, flag = -1;
  explicit RoundEnd(const std::vector<Save>& saves) {
    const auto history = std::find_if(saves.begin(), saves.end(), [](const Save& s) { return s.name == "RoundInfo.json"; });
    for (auto it = saves.begin(); it != saves.end(); ++it) {
      if (it->name != "PlayerMove.json") continue;
      if (it < history) lastSnapshot = static_cast<int>(it - saves.begin());
      else if (nextSnapshot < 0) nextSnapshot = static_cast<int>(it - saves.begin());
    }
    if (nextSnapshot >= 0 && nextSnapshot + 1 < static_cast<int>(saves.size())) flag = nextSnapshot + 1;
  }
};

// The statistics element at a position (read by position, as the game does).
int StatAt(const fs::path& file, int position) {
  pugi::xml_document doc;
  if (!doc.load_string(ReadAll(file).c_str())) return -1;
  int i = 0;
  for (pugi::xml_node c = doc.document_element().first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element && i++ == position) return c.text().as_int(-1);
  return -1;
}

std::vector<json> Events(const fs::path& record, const std::string& kind) {
  std::vector<json> out;
  std::istringstream lines(ReadAll(record));
  for (std::string line; std::getline(lines, line);) {
    const json e = json::parse(line, nullptr, false);
    if (e.is_object() && e.value("event", "") == kind) out.push_back(e);
  }
  return out;
}

constexpr const char* kSeed = "11";

struct CrashRun {
  const Mode* mode = nullptr;
  std::string point;           // the crash point
  std::string expected;        // the file of that save, where the list fixes it; empty where the clock may move it
  bool roundFinished = false;  // the kill comes after the first save of the score sheet's opening
  fs::path dir;         // logs and records
  fs::path data;
  int stage = 0;        // 0 the killed run, 1 the start after it, 2 done
  pid_t pid = -1;
  int temporariesAtKill = 0;
  std::string killLog, restartLog;
  int killCode = 0, restartCode = 0;
};

}  // namespace

TEST(CrashPointTest, AFinishedRoundIsCountedOnceWhicheverSaveOfItsEndTheGameIsKilledAt) {
  const fs::path root = fs::temp_directory_path() / ("quelt_crash_" + std::to_string(::getpid()));
  fs::remove_all(root);
  // Mid-match round ends in every mode, and a match's end (the history is removed) in one.
  const std::vector<Mode> modes = {{'N', "Normal", "NormalData.xml", 3},  {'S', "Spades", "SpadeData.xml", 3},
                                   {'P', "Part", "PartData.xml", 3},      {'G', "Gommeli", "GommeliData.xml", 3},
                                   {'F', "Fixed", "FixedData.xml", 3},    {'N', "Normal, match end", "NormalData.xml", 1}};

  // The saves of each mode's first round end and next deal.
  std::vector<CrashRun> runs;
  for (const Mode& mode : modes) {
    SCOPED_TRACE(mode.name);
    const fs::path dir = root / std::to_string(&mode - modes.data());
    WriteStart(dir / "list", mode);
    int status = 0;
    ::waitpid(Spawn(dir / "list", {"--autoplay", "--seed", kSeed, "--rounds", "2"}, dir / "list.log", "list"),
              &status, 0);
    const std::string log = ReadAll(dir / "list.log");
    ASSERT_EQ(StatusCode(status), 0) << Tail(log);
    const std::vector<Save> saves = ListedSaves(log);
    const RoundEnd end(saves);
    ASSERT_GE(end.lastSnapshot, 0) << log;
    ASSERT_GT(end.flag, end.nextSnapshot) << log;
    auto add = [&](const std::string& point, const std::string& expected, bool finished) {
      CrashRun r;
      r.mode = &mode;
      r.point = point;
      r.expected = expected;
      r.roundFinished = finished;
      r.dir = dir / std::to_string(runs.size());
      r.data = r.dir / "data";
      runs.push_back(r);
    };
    const std::string last = "PlayerMove.json#" + std::to_string(saves[end.lastSnapshot].ordinal);
    const std::string next = "PlayerMove.json#" + std::to_string(saves[end.nextSnapshot].ordinal);
    // The round under way at its last snapshot; every save from the score
    // sheet's opening to the next round's first snapshot, by its distance
    // from that last snapshot (the opening's saves come at once; later ones
    // may move with the clock); the next round's flag.
    add("after:" + last, "PlayerMove.json", false);
    for (int d = 1; d <= end.nextSnapshot - end.lastSnapshot; ++d)
      add("after:" + last + "+" + std::to_string(d), d <= 4 ? saves[end.lastSnapshot + d].name : "", true);
    add("after:" + next + "+1", "prefs.json", true);
    add("before:" + last + "+1", saves[end.lastSnapshot + 1].name, false);
    add("before:" + next, "PlayerMove.json", true);
  }

  // Each run: killed at its crash point, then started again until a round is scored; a few at a time.
  const unsigned parallel = std::clamp(std::thread::hardware_concurrency() / 2, 2u, 6u);
  auto start = [&](CrashRun& r) {
    if (r.stage == 0) {
      fs::create_directories(r.dir);
      WriteStart(r.data, *r.mode);
      r.pid = Spawn(r.data, {"--autoplay", "--seed", kSeed, "--rounds", "2"}, r.dir / "kill.log", r.point);
    } else {
      r.pid = Spawn(r.data, {"--autoplay", "--seed", kSeed, "--rounds", "1", "--record", (r.dir / "restart.jsonl").string()},
                    r.dir / "restart.log");
    }
  };
  size_t next = 0, running = 0;
  while (next < runs.size() || running > 0) {
    while (running < parallel && next < runs.size()) start(runs[next++]), ++running;
    int status = 0;
    const pid_t pid = ::waitpid(-1, &status, 0);
    ASSERT_GT(pid, 0);
    auto r = std::find_if(runs.begin(), runs.end(), [&](const CrashRun& x) { return x.pid == pid && x.stage < 2; });
    ASSERT_NE(r, runs.end());
    if (r->stage == 0) {
      r->killCode = StatusCode(status);
      r->killLog = ReadAll(r->dir / "kill.log");
      r->temporariesAtKill = CountTemporaries(r->data);
      r->stage = 1;
      start(*r);
    } else {
      r->restartCode = StatusCode(status);
      r->restartLog = ReadAll(r->dir / "restart.log");
      r->stage = 2;
      --running;
    }
  }

  std::ostringstream table;
  table << "| mode | killed | save | rounds finished | in history | in statistics | temporary files at the kill | "
           "left after the start |\n|---|---|---|---|---|---|---|---|\n";
  static const std::regex kKilled(R"(crash point: (?:after|before) save \d+ \((\S+)\))");
  for (const CrashRun& r : runs) {
    SCOPED_TRACE(std::string(r.mode->name) + ", " + r.point);
    // The kill came where it was meant to.
    std::smatch killed;
    EXPECT_EQ(r.killCode, 128 + SIGKILL) << Tail(r.killLog);
    ASSERT_TRUE(std::regex_search(r.killLog, killed, kKilled)) << Tail(r.killLog);
    const std::string save = killed[1];
    if (!r.expected.empty()) {
      EXPECT_EQ(save, r.expected);
    }
    // The start after it plays on.
    ASSERT_EQ(r.restartCode, 0) << Tail(r.restartLog);
    EXPECT_EQ(r.restartLog.find("runtime error"), std::string::npos) << r.restartLog;

    const int finished = (r.roundFinished ? 1 : 0) + 1;
    const std::vector<json> rounds = Events(r.dir / "restart.jsonl", "round");
    const std::vector<json> resumes = Events(r.dir / "restart.jsonl", "resume");
    ASSERT_EQ(rounds.size(), 1u);
    // A round is resumed only while it is under way: the first until its
    // commit, the next once its first snapshot and its flag are stored.
    const bool matchEnd = r.mode->roundNum == 1;
    const RoundEnd end(ListedSaves(r.killLog));
    const bool nextUnderWay = end.flag >= 0;  // the next round's flag landed before the kill
    if (!r.roundFinished || nextUnderWay) {
      ASSERT_EQ(resumes.size(), 1u);
      EXPECT_EQ(resumes[0]["round"], r.roundFinished && !matchEnd ? 2 : 1);
    } else {
      EXPECT_EQ(resumes.size(), 0u);
    }
    if (!matchEnd) {
      EXPECT_EQ(rounds[0]["round"], finished);
    }

    int inHistory = 0;
    if (fs::exists(r.data / "RoundInfo.json")) {
      const json history = json::parse(ReadAll(r.data / "RoundInfo.json"), nullptr, false);
      ASSERT_TRUE(history.is_object());
      const json& list = history[r.mode->letter == 'P' ? "PCeachRoundInfos" : "SeachRoundInfos"];
      inHistory = static_cast<int>(list.size());
      // Each round once, in order, and the totals their sum.
      std::vector<int> sums(rounds[0]["totals"].size(), 0);
      for (int i = 0; i < inHistory; ++i) {
        EXPECT_EQ(list[i]["roundId"], i);
        const char* teams[] = {"aTeamPoints", "bTeamPoints", "cTeamPoints", "dTeamPoints"};
        for (size_t t = 0; t < sums.size(); ++t) sums[t] += list[i][teams[t]].get<int>();
      }
      EXPECT_EQ(json(sums), rounds[0]["totals"]);
    }
    // A match's end removes the history.
    EXPECT_EQ(inHistory, matchEnd ? 0 : finished);
    const int inStatistics = StatAt(r.data / r.mode->statsFile, 3);  // RoundPlay
    EXPECT_EQ(inStatistics, finished);
    if (matchEnd) {
      EXPECT_EQ(StatAt(r.data / r.mode->statsFile, 1), finished);  // GamePlay
    }
    const json prefs = json::parse(ReadAll(r.data / "prefs.json"), nullptr, false);
    EXPECT_FALSE(prefs.contains("PendingSaves"));
    const int left = CountTemporaries(r.data);
    EXPECT_EQ(left, 0);
    if (r.point.rfind("before:", 0) == 0) {
      EXPECT_EQ(r.temporariesAtKill, 1);
    }

    table << "| " << r.mode->name << " | " << r.point << " | " << save << " | " << finished << " | " << inHistory
          << " | " << inStatistics << " | " << r.temporariesAtKill << " | " << left << " |\n";
  }
  std::cout << table.str();
  RecordProperty("crash_points", static_cast<int>(runs.size()));
  if (!HasFailure()) fs::remove_all(root);
}
