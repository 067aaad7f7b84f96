// Every stored file against every kind of damage a phone's storage produces.
// Each case plants the good files, damages one, and starts the real game twice
// in a child process (headless, a time-out in the harness): both starts must
// finish cleanly, the damaged bytes must be kept aside where the log says (or,
// for a file the game never writes, left where they are), the other files must
// keep their values, and the second start must read what the first one wrote.
//
// Adding a stored file is one row in Files(): its name, its kind, whether the
// game writes it, what its warnings contain, a good file and how to tell that
// it kept its values, for text files a version with values of the wrong kind
// and one with "#" where an extreme number goes, the damage its reader takes
// as normal, and whether a start writes it anew when it is missing or kept
// aside. A reader of a file the game writes reads it through
// engine::Storage::read and names the kept copy with Storage::keepAsideNote
// ("kept as <name>.bad…") in the warning that carries the row's tag.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------------------
// Pictures written byte by byte, so that even a 12000 x 12000 one costs the
// test nothing: all-zero pixels, deflated as one literal and back-references.

uint32_t Crc32(const std::string& bytes) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::string BigEndian32(uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// A zlib stream of n zero bytes: one block of fixed Huffman codes.
std::string ZeroZlib(size_t n) {
  std::string out = "\x78\x01";
  unsigned cur = 0;
  int used = 0;
  auto bit = [&](unsigned b) {
    cur |= b << used;
    if (++used == 8) {
      out += static_cast<char>(cur);
      cur = 0;
      used = 0;
    }
  };
  auto code = [&](unsigned c, int length) {  // Huffman codes go most significant bit first
    for (int i = length - 1; i >= 0; --i) bit((c >> i) & 1);
  };
  bit(1);  // the last block
  bit(1);  // fixed codes (type 01, low bit first)
  bit(0);
  size_t left = n;
  if (left > 0) {
    code(0x30, 8);  // literal 0
    --left;
  }
  for (; left >= 258; left -= 258) {
    code(0xC5, 8);  // length 258 (code 285)
    code(0, 5);     // distance 1
  }
  for (; left > 0; --left) code(0x30, 8);
  code(0, 7);  // end of block
  while (used != 0) bit(0);
  return out + BigEndian32(static_cast<uint32_t>((n % 65521) << 16 | 1));  // Adler-32 of zeros
}

std::string Chunk(const std::string& type, const std::string& data) {
  return BigEndian32(static_cast<uint32_t>(data.size())) + type + data + BigEndian32(Crc32(type + data));
}

// A PNG whose header declares w x h; `complete` adds all its (zero) pixels as
// 1-bit grey, otherwise a stream far too short for 8-bit RGBA follows.
std::string Png(uint32_t w, uint32_t h, bool complete = true) {
  const std::string ihdr = BigEndian32(w) + BigEndian32(h) + std::string(complete ? "\x01\x00" : "\x08\x06", 2) +
                           std::string(3, '\0');
  const size_t raw = complete ? static_cast<size_t>(h) * (1 + (w + 7) / 8) : 1000;
  return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", ihdr) + Chunk("IDAT", ZeroZlib(raw)) + Chunk("IEND", "");
}

// ---------------------------------------------------------------------------
// The stored files

enum class Kind { Json, Xml, Picture };

// Every kind of damage; which of them fit a file, Applies() says below.
enum class Damage {
  Missing, Empty, Truncated, RandomBytes, WrongTypes,
  BeyondInt, BeyondFloat, BeyondDouble,                  // text files
  HeaderBomb, CompleteBomb,                              // pictures
  HugeString, HugeMembers, HugeNesting, Huge,            // 50 MB: three shapes of text, or any picture
  Directory, NamedPipe, EndlessDevice, ReadOnly, BlockedTemporary,
};

struct StoredFile {
  const char* name;
  Kind kind;
  bool gameWrites;      // damage is kept aside as .bad; otherwise the file is left as it is
  const char* logTag;   // what the game's warnings about it contain
  std::string good;     // a file whose values must survive a start untouched
  std::string wrongTypes;
  std::string numberAt;  // the good file with "#" where an extreme number goes
  // Whether the file after a start still holds the good values.
  bool (*holdsGood)(const std::string& good, const std::string& now);
  // Damage this file's reader takes as no damage (an empty round history is simply not loaded).
  std::vector<Damage> normal = {};
  // The round history is written only when a round is scored.
  bool writtenAtStart = true;
};

bool SameBytes(const std::string& good, const std::string& now) { return good == now; }

// The game adds and updates its own keys; the planted ones must keep their values.
bool KeepsKeys(const std::string& good, const std::string& now) {
  auto g = nlohmann::json::parse(good);
  auto n = nlohmann::json::parse(now, nullptr, false);
  if (!n.is_object()) return false;
  for (auto& [k, v] : g.items())
    if (!n.contains(k) || n[k] != v) return false;
  return true;
}

std::string Setting(const char* rounds) {
  return std::string("<GameSetting>\n  <gameMode>G</gameMode>\n  <roundNum>") + rounds +
         "</roundNum>\n  <aiType>M</aiType>\n  <GameSpeed>True</GameSpeed>\n  <soundsOpen>False</soundsOpen>\n"
         "  <isLeftHandModel>False</isLeftHandModel>\n  <gameThemeIndex>2</gameThemeIndex>\n"
         "  <CardFaceIndex>1</CardFaceIndex>\n  <cardBackIndex>1</cardBackIndex>\n  <showSuit>True</showSuit>\n"
         "</GameSetting>\n";
}

std::string Strategy(const char* probability) {
  return std::string(R"({"nextRoundFullADStrategy":{"showProbability":)") + probability +
         R"(,"notShowRoundCount":1,"everyDayNotShowRoundCount":2,"showTimeRange":30},)"
         R"("newGameFullAdStrategy":{"showProbability":40},"gameModeFullADStrategy":{"showProbability":50}})";
}

// A statistics file as the game writes it: the mode's letter and root, whether
// its games-played element ends in X and whether it keeps a bid count; "#" in
// place of the value of the field named `extreme`.
std::string Statistics(char letter, const char* root, bool gamePlayX, bool bids, std::string_view extreme = {}) {
  const std::pair<std::string_view, const char*> fields[] = {
      {"LastFiveGames", "WLW"}, {"GamePlay", "3"}, {"GameWon", "2"}, {"RoundPlay", "15"}, {"RoundWon", "8"},
      {"BidNum", "4"}, {"HighestRoundScore", "12"}, {"AverageRoundScore", "2.5"}, {"CurrentWinningStreak", "1"},
      {"LongestWinningStreak", "2"}, {"GetAllTricks", "1"}};
  std::string s = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<") + root + ">\n";
  for (auto [base, value] : fields) {
    if (base == "BidNum" && !bids) continue;
    const std::string name = letter + std::string(base) + (base == "GamePlay" && !gamePlayX ? "" : "X");
    s += "  <" + name + ">" + (base == extreme ? "#" : value) + "</" + name + ">\n";
  }
  return s + "</" + root + ">\n";
}

std::string StatisticsOfWrongTypes(const char* root) {
  return std::string("<") + root + "><a><b/></a><a>three</a><a>2.5</a><a>-</a></" + root + ">";
}

// A round history of the good settings' mode (Gommeli) after two rounds; `points`
// stands for player 0's points in the second.
std::string History(const char* points = "6") {
  const char* zeros = R"("aTeamBags":0,"bTeamBags":0,"cTeamBags":0,"dTeamBags":0,)"
                      R"("aTeamBonus":0,"bTeamBonus":0,"cTeamBonus":0,"dTeamBonus":0,)";
  const char* lastBags = R"("nowATeamLastBags":0,"nowBTeamLastBags":0,"nowCTeamLastBags":0,"nowDTeamLastBags":0,)";
  return std::string(R"({"PCeachRoundInfos":[],"SeachRoundInfos":[)") +
         R"({"roundId":0,"player0GetTrick":5,"player1GetTrick":9,"player2GetTrick":2,"player3GetTrick":0,)"
         R"("player0BidNum":0,"player1BidNum":9,"player2BidNum":0,"player3BidNum":0,)" + zeros +
         R"("aTeamPoints":5,"bTeamPoints":9,"cTeamPoints":2,"dTeamPoints":0,)" + lastBags +
         R"("nowATeamLastPoints":0,"nowBTeamLastPoints":0,"nowCTeamLastPoints":0,"nowDTeamLastPoints":0},)"
         R"({"roundId":1,"player0GetTrick":6,"player1GetTrick":8,"player2GetTrick":2,"player3GetTrick":0,)"
         R"("player0BidNum":6,"player1BidNum":0,"player2BidNum":0,"player3BidNum":0,)" + zeros +
         R"("aTeamPoints":)" + points + R"(,"bTeamPoints":-8,"cTeamPoints":2,"dTeamPoints":0,)" + lastBags +
         R"("nowATeamLastPoints":5,"nowBTeamLastPoints":9,"nowCTeamLastPoints":2,"nowDTeamLastPoints":0}]})";
}

// The snapshots of a Gommeli round at the human's first bid (the good settings'
// mode), dealt in the deck's label order; "#" in place of the bid count.
std::string Snapshots(const char* turnIndex = "0") {
  std::string s =
         R"({"cancelList":[{"cancelType":0,"leaveCardsIndexCardList":[48,49,50,51],"firstMovePlayerIndex":0,)"
         R"("trumpBroken":false,"cardSuitThisTurn":0,"cardsInDropPoolIndexInCardsList":[-1,-1,-1],)"
         R"("cardsInDropPoolPlayerIndex":[-1,-1,-1],"turnsCount":0,"maxCardNowIndexInCardsList":-1,)"
         R"("nowMovePlayer":0,"hasPlaySBAnima":false,"defaultSuitOrder":[0,1,3,2],"trumpPlayerIndex":0,)"
         R"("swapTimesDic":{"keys":[],"values":[]},"nowFinishedAnimaCards":0,"hasBeenPlaySBrokeEmotion":false,)"
         R"("firstAchieveGoalBid":true,"cardIndex":0,"playerIndex":0,"isFirst":false,"isEndGiveCards":false,)"
         R"("isEndBid":false,"turnIndex":0,"playerCallBidNum":[0,0,0],"getCardTrick":[0,0,0],)"
         R"("playerIsPassBid":[false,false,false],"playerTrumpSuit":[0,0,0],"playerSeatNumber":[0,1,3],)"
         R"("hasBeenDropCard":[false,false,false],"dropCardThisTurn":[-1,-1,-1,-1],"hasBeenCallBid":[false,false,)"
         R"(false],"cardsInHandsPlayer1":[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15],"cardsInHandsPlayer2":[16,17,18,19,)"
         R"(20,21,22,23,24,25,26,27,28,29,30,31],"cardsInHandsPlayer3":[32,33,34,35,36,37,38,39,40,41,42,43,44,45,)"
         R"(46,47],"cardsInHandsPlayer4":[],"legalCardSuitsPlayer1":[true,true,true,true],)"
         R"("legalCardSuitsPlayer2":[true,true,true,true],"legalCardSuitsPlayer3":[true,true,true,true],)"
         R"("legalCardSuitsPlayer4":[],"leaveCardSuitsPlayer1":[true,true,true,true],"leaveCardSuitsPlayer2":[true,)"
         R"(true,true,true],"leaveCardSuitsPlayer3":[true,true,true,true],"leaveCardSuitsPlayer4":[],)"
         R"("noLoseCardSuitsPlayer1":[true,true,true,true],"noLoseCardSuitsPlayer2":[true,true,true,true],)"
         R"("noLoseCardSuitsPlayer3":[true,true,true,true],"noLoseCardSuitsPlayer4":[],"dropCardCountList":[0,0,0,)"
         R"(0],"cardSuitsStatePlayer1":[true,true,true,true],"cardSuitsStatePlayer2":[true,true,true,true],)"
         R"("cardSuitsStatePlayer3":[true,true,true,true],"cardSuitsStatePlayer4":[true,true,true,true]}]})";
  const std::string at = "\"turnIndex\":0,";
  return s.replace(s.find(at), at.size(), std::string("\"turnIndex\":") + turnIndex + ",");
}

// A resumed round writes its snapshots again as it goes on: the same decisions
// with every card where it was.
bool SameSnapshots(const std::string& good, const std::string& now) {
  if (good == now) return true;
  auto g = nlohmann::json::parse(good);
  auto n = nlohmann::json::parse(now, nullptr, false);
  if (!n.is_object() || !n.contains("cancelList") || n["cancelList"].size() != g["cancelList"].size()) return false;
  for (size_t i = 0; i < g["cancelList"].size(); ++i)
    for (const char* member : {"cancelType", "cardsInHandsPlayer1", "cardsInHandsPlayer2", "cardsInHandsPlayer3",
                               "leaveCardsIndexCardList", "defaultSuitOrder"})
      if (g["cancelList"][i][member] != n["cancelList"][i][member]) return false;
  return true;
}

const std::vector<StoredFile>& Files() {
  static const std::vector<StoredFile> files = [] {
    const std::string bmp = "BM" + std::string(52, '\0');
    return std::vector<StoredFile>{
        {"prefs.json", Kind::Json, true, "preferences file",
         R"({"DamageTest_Marker":"untouched","Language_Quelt":1,"LosingStreakCount_Key":2})",
         R"({"Language_Quelt":[1],"Key_Round_Has_Spend_Time":"long","todayRoundCount_Key_0":true,"x":null})",
         R"({"DamageTest_Marker":"untouched","todayRoundCount_Key_0":#})", KeepsKeys},
        {"GameSetting.xml", Kind::Xml, true, "GameSetting.xml", Setting("7"),
         "<GameSetting><gameMode><x/></gameMode><roundNum>seven</roundNum><aiType>1</aiType>"
         "<GameSpeed>2</GameSpeed></GameSetting>",
         Setting("#"), SameBytes},
        {"spades_config.json", Kind::Json, false, "spades", Strategy("30"),
         R"({"nextRoundFullADStrategy":"often","newGameFullAdStrategy":{"showProbability":[1],"showTimeRange":"x"}})",
         Strategy("#"), SameBytes},
        {"CustomBg", Kind::Picture, false, "CustomBg", Png(216, 384), bmp, "", SameBytes},
        {"CustomCardBack", Kind::Picture, false, "CustomCardBack", Png(216, 294), bmp, "", SameBytes},
        {"RoundInfo.json", Kind::Json, true, "RoundInfo.json", History(),
         R"({"PCeachRoundInfos":{},"SeachRoundInfos":[{"roundId":"0"}]})", History("#"), SameBytes,
         {Damage::Empty}, false},
        // Read only while the resume flag is raised, which this row's prefs.json does.
        {"PlayerMove.json", Kind::Json, true, "PlayerMove.json", Snapshots(),
         R"({"cancelList":[{"cancelType":"0","turnIndex":[]}]})", Snapshots("#"), SameSnapshots, {Damage::Empty},
         false},
        // The extreme number goes into a count, a score or the average.
        {"NormalData.xml", Kind::Xml, true, "NormalData.xml", Statistics('n', "NormalData", true, true),
         StatisticsOfWrongTypes("NormalData"), Statistics('n', "NormalData", true, true, "GamePlay"), SameBytes},
        {"SpadeData.xml", Kind::Xml, true, "SpadeData.xml", Statistics('s', "SpadeData", true, false),
         StatisticsOfWrongTypes("SpadeData"), Statistics('s', "SpadeData", true, false, "AverageRoundScore"), SameBytes},
        {"PartData.xml", Kind::Xml, true, "PartData.xml", Statistics('p', "PartData", false, true),
         StatisticsOfWrongTypes("PartData"), Statistics('p', "PartData", false, true, "HighestRoundScore"), SameBytes},
        {"GommeliData.xml", Kind::Xml, true, "GommeliData.xml", Statistics('g', "GommeliData", false, true),
         StatisticsOfWrongTypes("GommeliData"), Statistics('g', "GommeliData", false, true, "GetAllTricks"), SameBytes},
        {"FixedData.xml", Kind::Xml, true, "FixedData.xml", Statistics('f', "FixedData", false, false),
         StatisticsOfWrongTypes("FixedData"), Statistics('f', "FixedData", false, false, "AverageRoundScore"), SameBytes},
    };
  }();
  return files;
}

// ---------------------------------------------------------------------------
// The damage, planted

struct DamageInfo {
  Damage damage;
  const char* name;
  bool damaged;  // whether the game must notice it
};

constexpr DamageInfo kDamages[] = {
    {Damage::Missing, "missing", false},
    {Damage::Empty, "empty", true},
    {Damage::Truncated, "truncated", true},
    {Damage::RandomBytes, "random_bytes", true},
    {Damage::WrongTypes, "wrong_types", true},
    {Damage::BeyondInt, "beyond_int", true},
    {Damage::BeyondFloat, "beyond_float", true},
    {Damage::BeyondDouble, "beyond_double", true},
    {Damage::HeaderBomb, "header_claims_40000x40000", true},
    {Damage::CompleteBomb, "complete_12000x12000", true},
    {Damage::HugeString, "huge_string", true},
    {Damage::HugeMembers, "huge_members", true},
    {Damage::HugeNesting, "huge_nesting", true},
    {Damage::Huge, "huge", true},
    {Damage::Directory, "directory", true},
    {Damage::NamedPipe, "named_pipe", true},
    {Damage::EndlessDevice, "link_to_dev_zero", true},
    {Damage::ReadOnly, "read_only", false},
    {Damage::BlockedTemporary, "blocked_temporary", false},
};

bool Applies(const StoredFile& f, Damage d) {
  const bool picture = f.kind == Kind::Picture;
  switch (d) {
    case Damage::BeyondInt: return true;  // a picture's width of 2^32 - 1
    case Damage::BeyondFloat:
    case Damage::BeyondDouble:
    case Damage::HugeString:
    case Damage::HugeMembers:
    case Damage::HugeNesting: return !picture;
    case Damage::HeaderBomb:
    case Damage::CompleteBomb:
    case Damage::Huge: return picture;
    case Damage::BlockedTemporary: return f.gameWrites;
    default: return true;
  }
}

constexpr size_t kHuge = 50u << 20;

// `count` copies of `unit`, by doubling (byte-wise loops are slow in the sanitizer build).
std::string Repeated(const std::string& unit, size_t count) {
  const size_t size = unit.size() * count;
  std::string s = unit;
  s.reserve(size);
  while (s.size() * 2 <= size) s += s;
  s.append(s, 0, size - s.size());
  return s;
}

// 50 MB of one shape.
std::string HugeText(Kind kind, Damage d) {
  const bool json = kind == Kind::Json;
  if (d == Damage::HugeString)
    return json ? R"({"Language_Quelt":")" + std::string(kHuge, 'a') + "\"}"
                : "<GameSetting><gameMode>" + std::string(kHuge, 'a') + "</gameMode></GameSetting>";
  if (d == Damage::HugeNesting)
    return json ? "{\"k\":" + std::string(kHuge / 2, '[') + std::string(kHuge / 2, ']') + "}"
                : "<GameSetting>" + Repeated("<a>", kHuge / 7) + Repeated("</a>", kHuge / 7) + "</GameSetting>";
  if (!json) return "<GameSetting>" + Repeated("<e/>", kHuge / 4) + "</GameSetting>";
  // Millions of distinct keys, written in place.
  std::string s(kHuge + 64, '\0');
  char* out = s.data();
  *out++ = '{';
  for (unsigned i = 0; out < s.data() + kHuge; ++i) {
    *out++ = '"';
    *out++ = 'k';
    out = std::to_chars(out, out + 16, i).ptr;
    for (char c : std::string_view("\":0,")) *out++ = c;
  }
  for (char c : std::string_view("\"end\":0}")) *out++ = c;
  s.resize(static_cast<size_t>(out - s.data()));
  return s;
}

std::string Replace(std::string text, const std::string& what) {
  text.replace(text.find('#'), 1, what);
  return text;
}

// What a case put at the file's path.
struct Planted {
  enum Thing { Nothing, File, Directory, Pipe, Link } thing = Nothing;
  std::string bytes;
};

Planted Plant(const StoredFile& f, Damage d, const fs::path& path) {
  const bool picture = f.kind == Kind::Picture;
  Planted p{Planted::File, {}};
  switch (d) {
    case Damage::Missing: return {Planted::Nothing, {}};
    case Damage::Empty: break;
    case Damage::Truncated: p.bytes = f.good.substr(0, f.good.size() / 2); break;
    case Damage::RandomBytes: {
      std::mt19937 rng(23);
      for (int i = 0; i < 4096; ++i) p.bytes += static_cast<char>(rng());
      break;
    }
    case Damage::WrongTypes: p.bytes = f.wrongTypes; break;
    case Damage::BeyondInt: p.bytes = picture ? Png(0xFFFFFFFFu, 16, false) : Replace(f.numberAt, "2147483648"); break;
    case Damage::BeyondFloat: p.bytes = Replace(f.numberAt, "1e39"); break;
    case Damage::BeyondDouble: p.bytes = Replace(f.numberAt, "1e400"); break;
    case Damage::HeaderBomb: p.bytes = Png(40000, 40000, false); break;
    case Damage::CompleteBomb: p.bytes = Png(12000, 12000); break;
    case Damage::HugeString:
    case Damage::HugeMembers:
    case Damage::HugeNesting: p.bytes = HugeText(f.kind, d); break;
    case Damage::Huge: p.bytes = f.good + std::string(kHuge, '\0'); break;
    case Damage::Directory:
      fs::create_directories(path / "inside");
      return {Planted::Directory, {}};
    case Damage::NamedPipe:
      EXPECT_EQ(::mkfifo(path.c_str(), 0644), 0);
      return {Planted::Pipe, {}};
    case Damage::EndlessDevice:
      fs::create_symlink("/dev/zero", path);
      return {Planted::Link, {}};
    case Damage::ReadOnly:
      p.bytes = f.good;
      break;
    case Damage::BlockedTemporary:
      p.bytes = f.good;
      fs::path tmp = path;
      tmp += ".tmp";
      fs::create_directories(tmp / "inside");
      break;
  }
  std::ofstream(path, std::ios::binary) << p.bytes;
  if (d == Damage::ReadOnly) fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  return p;
}

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary | std::ios::ate);
  if (!in) return "<missing>";
  std::string s(static_cast<size_t>(in.tellg()), '\0');
  in.seekg(0);
  in.read(s.data(), static_cast<std::streamsize>(s.size()));
  return s;
}

// Whether the thing at the path is what was planted.
bool StillThere(const Planted& p, const fs::path& path) {
  auto st = fs::symlink_status(path);
  switch (p.thing) {
    case Planted::Nothing: return !fs::exists(st);
    case Planted::Directory: return fs::is_directory(st) && fs::exists(path / "inside");
    case Planted::Pipe: return fs::is_fifo(st);
    case Planted::Link: return fs::is_symlink(st) && fs::read_symlink(path) == "/dev/zero";
    case Planted::File: return fs::is_regular_file(st) && ReadAll(path) == p.bytes;
  }
  return false;
}


// ---------------------------------------------------------------------------
// A start of the real game in a child process

struct GameRun {
  bool finished = false;
  int exitCode = -1;
  // The child's peak resident size as the kernel counts it; it includes this
  // test's own image as forked, which stays far below a start's.
  long peakKb = 0;
  std::string log;
  std::vector<std::string> warnings;
};

constexpr auto kTimeOut = std::chrono::seconds(90);
// Enough for the start-up sequence and the first deal (the flow reaches it after
// some 40 frames); the second start only has to read what the first wrote.
constexpr int kFirstFrames = 60, kSecondFrames = 45;

GameRun Start(const fs::path& dataDir, int frames, const fs::path& logFile) {
  GameRun r;
  const std::string framesText = std::to_string(frames), dir = dataDir.string();
  pid_t pid = ::fork();
  if (pid == 0) {
    int fd = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(fd, 1);
    ::dup2(fd, 2);
    ::execl(QUELT_EXECUTABLE, "quelt", "--headless", "--frames", framesText.c_str(), "--size", "108x192",
            "--seed", "5", "--data-dir", dir.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  struct rusage usage {};
  const auto deadline = std::chrono::steady_clock::now() + kTimeOut;
  for (;;) {
    pid_t done = ::wait4(pid, &status, WNOHANG, &usage);
    if (done == pid) {
      r.finished = true;
      break;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::wait4(pid, &status, 0, &usage);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.peakKb = usage.ru_maxrss;
  r.log = ReadAll(logFile);
  std::istringstream lines(r.log);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("[warning]", 0) == 0) r.warnings.push_back(line);
  return r;
}

int WarningsAbout(const GameRun& r, const char* tag) {
  return static_cast<int>(
      std::count_if(r.warnings.begin(), r.warnings.end(), [&](auto& w) { return w.find(tag) != std::string::npos; }));
}

std::set<std::string> Names(const fs::path& dir) {
  std::set<std::string> names;
  for (auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

void ExpectCleanStart(const GameRun& r, const char* which) {
  SCOPED_TRACE(which);
  ASSERT_TRUE(r.finished) << "no end within " << kTimeOut.count() << " s";
  EXPECT_EQ(r.exitCode, 0) << r.log.substr(r.log.size() > 4000 ? r.log.size() - 4000 : 0);
  EXPECT_NE(r.log.find("GameStateMachine: chooseBid"), std::string::npos) << "the start never reached the deal";
  EXPECT_EQ(r.log.find("runtime error"), std::string::npos);
  EXPECT_EQ(r.log.find("Sanitizer"), std::string::npos);
}

struct Case {
  size_t file;
  DamageInfo damage;
};

void PrintTo(const Case& c, std::ostream* os) { *os << Files()[c.file].name << ", " << c.damage.name; }

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (size_t f = 0; f < Files().size(); ++f)
    for (const auto& d : kDamages)
      if (Applies(Files()[f], d.damage)) cases.push_back({f, d});
  return cases;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name = std::string(Files()[info.param.file].name) + "__" + info.param.damage.name;
  for (auto& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

class StoredFileDamage : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("quelt-damage-" + CaseName({GetParam(), 0}) + "-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    data_ = dir_ / "data";
    fs::create_directories(data_);
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir_);
    else std::cerr << "kept for a look: " << dir_ << "\n";
  }
  void PlantGood() {
    for (const auto& f : Files()) std::ofstream(data_ / f.name, std::ios::binary) << f.good;
    // The snapshots are read only with the resume flag raised.
    if (std::string(Files()[GetParam().file].name) == "PlayerMove.json") {
      std::string prefs = Files()[0].good;
      prefs.insert(1, R"("IsThisTurnOver_Key_0":0,)");
      std::ofstream(data_ / "prefs.json", std::ios::binary) << prefs;
    }
  }
  fs::path dir_, data_;
};

// The growth of a start's peak memory a picture may cause at most.
constexpr long kPictureBudgetKb = 150 * 1024;

TEST_P(StoredFileDamage, TheGameStartsKeepsTheBytesAndReadsWhatItWrote) {
  const StoredFile& file = Files()[GetParam().file];
  DamageInfo damage = GetParam().damage;
  if (std::count(file.normal.begin(), file.normal.end(), damage.damage)) damage.damaged = false;
  const bool bomb = damage.damage == Damage::HeaderBomb || damage.damage == Damage::CompleteBomb;
  PlantGood();

  // A picture bomb is measured against the same start with the good picture.
  GameRun reference;
  if (bomb) {
    reference = Start(data_, kFirstFrames, dir_ / "reference.log");
    ExpectCleanStart(reference, "reference start");
    fs::remove_all(data_);
    fs::create_directories(data_);
    PlantGood();
  }

  const fs::path path = data_ / file.name;
  fs::remove(path);
  const Planted planted = Plant(file, damage.damage, path);

  const GameRun first = Start(data_, kFirstFrames, dir_ / "first.log");
  ExpectCleanStart(first, "first start");
  if (HasFatalFailure()) return;

  // The damage is noticed, and its bytes are where the log says.
  EXPECT_EQ(WarningsAbout(first, file.logTag) > 0, damage.damaged) << first.log;
  if (damage.damaged && file.gameWrites) {
    std::smatch kept;
    const std::regex keptAs(std::string("kept as (") + file.name + R"(\.bad(?:\.\d+)?)(?![\w.]))");
    ASSERT_TRUE(std::regex_search(first.log, kept, keptAs)) << first.log;
    EXPECT_TRUE(StillThere(planted, data_ / kept[1].str())) << kept[1];
  } else if (damage.damaged) {
    EXPECT_TRUE(StillThere(planted, path)) << "a file the game never writes is left as it is";
  }
  if (file.gameWrites && file.writtenAtStart) {
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << "written anew";
  } else if (file.gameWrites && damage.damaged) {
    EXPECT_FALSE(fs::exists(fs::symlink_status(path))) << "moved out of the way";
  }
  if (file.gameWrites && !damage.damaged && planted.thing == Planted::File) {
    EXPECT_TRUE(file.holdsGood(planted.bytes, ReadAll(path))) << ReadAll(path);
  }

  // The other files keep their values and are not kept aside.
  for (const auto& other : Files()) {
    if (&other == &file) continue;
    SCOPED_TRACE(other.name);
    EXPECT_TRUE(other.holdsGood(other.good, ReadAll(data_ / other.name))) << ReadAll(data_ / other.name);
    EXPECT_EQ(WarningsAbout(first, other.logTag), 0) << first.log;
    EXPECT_FALSE(fs::exists(fs::symlink_status(data_ / (std::string(other.name) + ".bad"))));
  }

  if (bomb) {
    RecordProperty("peak_kb", std::to_string(first.peakKb));
    RecordProperty("reference_peak_kb", std::to_string(reference.peakKb));
    EXPECT_LT(first.peakKb - reference.peakKb, kPictureBudgetKb)
        << "peak " << first.peakKb << " KB against " << reference.peakKb << " KB with the good picture";
  }

  // The next start reads what this one wrote: nothing of the written files is
  // damaged, no file is kept aside or left behind, and the settings hold still.
  const auto namesAfterFirst = Names(data_);
  const std::string settingsAfterFirst = ReadAll(data_ / "GameSetting.xml");
  const GameRun second = Start(data_, kSecondFrames, dir_ / "second.log");
  ExpectCleanStart(second, "second start");
  for (const auto& f : Files())
    if (f.gameWrites) {
      EXPECT_EQ(WarningsAbout(second, f.logTag), 0) << f.name << "\n" << second.log;
    }
  EXPECT_EQ(Names(data_), namesAfterFirst);
  EXPECT_EQ(ReadAll(data_ / "GameSetting.xml"), settingsAfterFirst);
}

INSTANTIATE_TEST_SUITE_P(StoredFiles, StoredFileDamage, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
