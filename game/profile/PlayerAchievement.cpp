/*
 * Holds the play statistics of five modes in memory and moves them to and from one XML file per
 * mode. A table gives each mode its file, root and element names, and writing and reading walk the
 * same list of stored fields, so the position a value is written at is the position it is read
 * from. Reading replaces the record field by field, so it has to come before counting, or the
 * counts made since the last save are lost. The counting methods change memory only; a separate
 * save puts the current mode's record on disk.
 */
#include "game/profile/PlayerAchievement.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <sstream>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Storage.h"
#include "engine/locale/Culture.h"
#include "engine/ui/FontAtlas.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/GameLinks.h"

namespace Korvane::Quelt {
namespace {

// The fields of a record in file order.
enum class Field { LastFiveGames, GamePlay, GameWon, RoundPlay, RoundWon, BidNum, HighestRoundScore,
                   // The enumerators serve as indexes into a mode's element names and set the
                   // order of the children in its file. Moving one changes the meaning of files
                   // already written, because reading goes by position.
                   AverageRoundScore, CurrentWinningStreak, LongestWinningStreak, GetAllTricks };
// Kept by hand: it must equal the number of enumerators above, since it sizes each row of names
// and bounds the loop in FieldsOf.
constexpr int kFieldCount = 11;

// One mode's file: its name, root and element names by field (none for a
// field the mode does not keep). The games-played elements of the Part,
// Gommeli and Fixed files carry no trailing X.
struct ModeFile {
  const char* file;
  const char* root;
  std::array<const char*, kFieldCount> elements;
};

// Row i belongs to the mode whose numeric value is i, the same index that picks its record in
// blocks. A null name takes the field out of both writing and reading and moves the later ones up:
// the sixth child is BidNum in the first row but HighestRoundScore in the second, which stores ten
// fields instead of eleven.
const std::array<ModeFile, 5> kFiles{{
    {"NormalData.xml", "NormalData",
     {"nLastFiveGamesX", "nGamePlayX", "nGameWonX", "nRoundPlayX", "nRoundWonX", "nBidNumX", "nHighestRoundScoreX",
      "nAverageRoundScoreX", "nCurrentWinningStreakX", "nLongestWinningStreakX", "nGetAllTricksX"}},
    {"SpadeData.xml", "SpadeData",
     {"sLastFiveGamesX", "sGamePlayX", "sGameWonX", "sRoundPlayX", "sRoundWonX", nullptr, "sHighestRoundScoreX",
      "sAverageRoundScoreX", "sCurrentWinningStreakX", "sLongestWinningStreakX", "sGetAllTricksX"}},
    {"PartData.xml", "PartData",
     {"pLastFiveGamesX", "pGamePlay", "pGameWonX", "pRoundPlayX", "pRoundWonX", "pBidNumX", "pHighestRoundScoreX",
      "pAverageRoundScoreX", "pCurrentWinningStreakX", "pLongestWinningStreakX", "pGetAllTricksX"}},
    {"GommeliData.xml", "GommeliData",
     {"gLastFiveGamesX", "gGamePlay", "gGameWonX", "gRoundPlayX", "gRoundWonX", "gBidNumX", "gHighestRoundScoreX",
      "gAverageRoundScoreX", "gCurrentWinningStreakX", "gLongestWinningStreakX", "gGetAllTricksX"}},
    {"FixedData.xml", "FixedData",
     {"fLastFiveGamesX", "fGamePlay", "fGameWonX", "fRoundPlayX", "fRoundWonX", nullptr, "fHighestRoundScoreX",
      "fAverageRoundScoreX", "fCurrentWinningStreakX", "fLongestWinningStreakX", "fGetAllTricksX"}},
}};

// Null for a value outside the table, which the callers test before they index blocks with the
// same mode.
const ModeFile* FileOf(GameMode mode) {
  const int i = static_cast<int>(mode);
  return i >= 0 && i < static_cast<int>(kFiles.size()) ? &kFiles[static_cast<size_t>(i)] : nullptr;
}

// The fields a mode stores, in file order.
std::vector<Field> FieldsOf(const ModeFile& f) {
  std::vector<Field> out;
  for (int i = 0; i < kFieldCount; ++i)
    if (f.elements[static_cast<size_t>(i)]) out.push_back(static_cast<Field>(i));
  return out;
}

// The int member of a field, for a record or a const one.
template <class Block>
auto IntField(Block& b, Field f) -> decltype(&b.GamePlay) {
  // With a const record the return type becomes a pointer to const int, so one switch serves both
  // ValueText and ReadValue. LastFiveGames and AverageRoundScore are not ints and give null;
  // callers must deal with them first.
  switch (f) {
    case Field::GamePlay: return &b.GamePlay;
    case Field::GameWon: return &b.GameWon;
    case Field::RoundPlay: return &b.RoundPlay;
    case Field::RoundWon: return &b.RoundWon;
    case Field::BidNum: return &b.BidNum;
    case Field::HighestRoundScore: return &b.HighestRoundScore;
    case Field::CurrentWinningStreak: return &b.CurrentWinningStreak;
    case Field::LongestWinningStreak: return &b.LongestWinningStreak;
    case Field::GetAllTricks: return &b.GetAllTricks;
    default: return nullptr;
  }
}

std::string_view Trim(std::string_view s) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

// The whole trimmed text has to be the number: " 12 " gives 12, while "12a", "+5", an empty text
// or a value too large for int fail. On failure out is left as it was.
bool ParseInt(std::string_view text, int& out) {
  text = Trim(text);
  int v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc() || p != text.data() + text.size()) return false;
  out = v;
  return true;
}

// Written with a point; a file from a comma culture reads as well.
bool ParseFloat(std::string_view text, float& out) {
  std::string t(Trim(text));
  // A comma counts as the decimal point only when there is no point, and only the first is
  // changed. "12,5" reads as 12.5, whereas "1,234.5" keeps its comma and is refused because the
  // parse stops there.
  if (t.find('.') == std::string::npos)
    if (auto comma = t.find(','); comma != std::string::npos) t[comma] = '.';
  float v = 0.f;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // from_chars also accepts "inf" and "nan", hence the test for a finite value; one such value
  // would spoil a running mean for good.
  if (t.empty() || ec != std::errc() || p != t.data() + t.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// The results as 16-bit units and back to UTF-8.
std::deque<char16_t> ToUnits(std::string_view utf8) {
  std::deque<char16_t> out;
  for (char32_t cp : engine::decodeUtf8(utf8)) {
    if (cp < 0x10000) {
      out.push_back(static_cast<char16_t>(cp));
    } else {
      // Code points above 0xFFFF become a surrogate pair. For 0x1F600 the rest is 0xF600: its
      // upper bits, 0x3D, give 0xD83D and its lower ten, 0x200, give 0xDE00.
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
  }
  return out;
}

std::string ToUtf8(const std::deque<char16_t>& units) {
  std::string out;
  for (size_t i = 0; i < units.size(); ++i) {
    // A high half followed by a low half is joined into one code point, and the index steps past
    // the low half so that it is not written twice. A half without its partner goes to appendUtf8
    // as it is.
    char32_t cp = units[i];
    if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000)
      cp = 0x10000 + ((cp - 0xD800) << 10) + (units[++i] - 0xDC00);
    engine::appendUtf8(out, cp);
  }
  return out;
}

std::string ValueText(const AchievementBlock& b, Field f) {
  if (f == Field::LastFiveGames) return ToUtf8(b.LastFiveGames);
  if (f == Field::AverageRoundScore) return engine::Culture::invariant().formatValue(engine::Culture::Arg(b.AverageRoundScore), "");
  // The two fields that are not ints have returned above, so IntField cannot give null here.
  return std::to_string(*IntField(b, f));
}

constexpr int kCountLimit = AchievementBlock::kCountLimit;
// Nor does a round come near a million points; within that bound the running
// mean stays finite as it is updated.
constexpr int kScoreLimit = 1'000'000;

// Reads one value into the record. The reason when it cannot be read; the
// field then keeps what it held.
std::string ReadValue(AchievementBlock& b, Field f, const char* text) {
  if (f == Field::LastFiveGames) {
    // What the game writes: up to five results, W or L, oldest first.
    const std::string_view results = Trim(text);
    // An empty text passes both tests and clears the list, as it must for a record without
    // finished games. "WWLLW" is accepted; a sixth letter, a lower-case one or a space between
    // letters is refused.
    if (results.size() > 5 || results.find_first_not_of("WL") != std::string_view::npos)
      return "is not up to five results W or L";
    b.LastFiveGames = ToUnits(results);
    return {};
  }
  if (f == Field::AverageRoundScore) {
    float v = 0.f;
    if (!ParseFloat(text, v)) return "is not a number";
    if (std::fabs(v) > static_cast<float>(kScoreLimit))
      return "is not a score from -" + std::to_string(kScoreLimit) + " to " + std::to_string(kScoreLimit);
    b.AverageRoundScore = v;
    return {};
  }
  int v = 0;
  if (!ParseInt(text, v)) return "is not a whole number";
  // A best round can be below zero, so this field alone among the ints gets a bound on both sides:
  // -40 is accepted here but refused as a count. The limits themselves are still accepted.
  if (f == Field::HighestRoundScore) {
    if (v < -kScoreLimit || v > kScoreLimit)
      return "is not a score from -" + std::to_string(kScoreLimit) + " to " + std::to_string(kScoreLimit);
  } else if (v < 0 || v > kCountLimit) {
    return "is not a count from 0 to " + std::to_string(kCountLimit);
  }
  *IntField(b, f) = v;
  return {};
}

}  // namespace

AchievementBlock* PlayerAchievement::Block(GameMode mode) {
  const int i = static_cast<int>(mode);
  return i >= 0 && i < static_cast<int>(blocks.size()) ? &blocks[static_cast<size_t>(i)] : nullptr;
}

// A mode without a record falls back to the first one, so the counting methods need no null test.
// SaveAchievement has no such fallback and writes nothing in that case.
AchievementBlock& PlayerAchievement::Running() {
  AchievementBlock* b = Block(GameConstThisGame::gameMode);
  return b ? *b : blocks[0];
}

// An empty path means an unknown mode, no running engine or no data directory. Read and Save both
// return on it, so the statistics then live in memory only.
std::filesystem::path PlayerAchievement::FilePath(GameMode mode) {
  const ModeFile* f = FileOf(mode);
  if (!f || !engine::Engine::hasCurrent() || engine::Engine::current().dataDir().empty()) return {};
  return engine::Engine::current().dataDir() / f->file;
}

// ---------------------------------------------------------------------------
// Files

void PlayerAchievement::LoadData() {
  NormalRead();
  SpadeRead();
  PartRead();
  GommeliRead();
  FixedRead();
}

std::string PlayerAchievement::ToXml(GameMode mode) const {
  const ModeFile* f = FileOf(mode);
  if (!f) return {};
  // FileOf has already limited the mode to the table's five rows, and blocks has as many entries,
  // so the index needs no further test.
  const AchievementBlock& b = blocks[static_cast<size_t>(mode)];
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "UTF-8";
  pugi::xml_node root = doc.append_child(f->root);
  // Each stored field gets its element even when its text is empty, as with no results yet.
  // Leaving one out would shift the later values by a place when the file is read.
  for (Field field : FieldsOf(*f))
    root.append_child(f->elements[static_cast<size_t>(field)]).text().set(ValueText(b, field).c_str());
  std::ostringstream ss;
  doc.save(ss, "  ", pugi::format_indent, pugi::encoding_utf8);
  return ss.str();
}

void PlayerAchievement::Save(GameMode mode) {
  const auto path = FilePath(mode);
  if (path.empty()) return;
  engine::Engine::current().saves().write(path, ToXml(mode));
}

void PlayerAchievement::SaveAchievement() {
  if (Block(GameConstThisGame::gameMode)) Save(GameConstThisGame::gameMode);
}

// A file that cannot be read whole keeps what memory holds for what failed; it
// is kept aside and written again from memory, so the next start reads a
// sound file.
void PlayerAchievement::Read(GameMode mode) {
  const ModeFile* f = FileOf(mode);
  const auto path = FilePath(mode);
  if (!f || path.empty()) return;
  const auto text = engine::Storage::read(path, kFileLimit);
  // A missing file is not damage: the record is written as it stands and no warning is logged.
  if (text.missing()) {
    Save(mode);
    return;
  }

  // Stays empty while all is well. The text is joined directly to the file name in the log line,
  // so each reason brings its own leading space or colon, as in "NormalData.xml: nGamePlayX is not
  // a whole number".
  std::string damage;
  pugi::xml_document doc;
  if (!text.ok()) {
    damage = " is " + text.why;
  } else if (const pugi::xml_parse_result parsed = doc.load_buffer(text.bytes.data(), text.bytes.size()); !parsed) {
    damage = std::string(" cannot be parsed (") + parsed.description() + ")";
  } else if (const pugi::xml_node root = doc.child(f->root); !root) {
    damage = std::string(" has no element ") + f->root;
  } else {
    std::vector<pugi::xml_node> children;
    // Only elements are collected, so comments or stray text between them do not shift the
    // positions. Elements beyond the mode's fields are ignored.
    for (pugi::xml_node c = root.first_child(); c; c = c.next_sibling())
      if (c.type() == pugi::node_element) children.push_back(c);
    const std::vector<Field> fields = FieldsOf(*f);
    AchievementBlock& b = blocks[static_cast<size_t>(mode)];
    auto add = [&damage](const std::string& what) { damage += (damage.empty() ? ": " : "; ") + what; };
    // Named by the table: the element found there may have any name, of any length.
    for (size_t i = 0; i < fields.size() && i < children.size(); ++i)
      if (const std::string why = ReadValue(b, fields[i], children[i].text().get()); !why.empty())
        add(std::string(f->elements[static_cast<size_t>(fields[i])]) + " " + why);
    // A short file still gives the values it has. With nine children out of eleven, the last two
    // fields keep what memory holds and the log says 2 values are missing.
    if (children.size() < fields.size())
      add("the last " + std::to_string(fields.size() - children.size()) + " values are missing");
  }
  if (damage.empty()) return;
  // keepAsideNote is called while this message is built and so ahead of Save, which writes to the
  // same path and would otherwise replace the damaged file before it is put aside.
  engine::Log::warning(path.filename().string() + damage + "; " + engine::Storage::keepAsideNote(path) +
                       ", kept what is held for what could not be read and rewrote the file");
  Save(mode);
}

// ---------------------------------------------------------------------------
// Counting

void PlayerAchievement::UpdateShurouts() {
  AchievementBlock& b = Running();
  b.GetAllTricks = AchievementBlock::Counted(b.GetAllTricks);
}

void PlayerAchievement::UpdateGameEndData() {
  if (GameLinks::guideManager().shouldShowPlayGuide()) return;
  const bool isWin = GameController::GetInstance()->playerWin;
  UpdateWinStreak(isWin);
  AchievementBlock& b = Running();
  b.GamePlay = AchievementBlock::Counted(b.GamePlay);
  // The oldest result goes before the new one is added, so the list never grows past the five that
  // ReadValue accepts.
  if (b.LastFiveGames.size() >= 5) b.LastFiveGames.pop_front();
  if (isWin) {
    b.GameWon = AchievementBlock::Counted(b.GameWon);
    b.LastFiveGames.push_back(u'W');
  } else {
    b.LastFiveGames.push_back(u'L');
  }
}

// There is no test for the guided game here; UpdateGameEndData makes it before calling, and
// another caller would have to do the same.
void PlayerAchievement::UpdateWinStreak(bool isWin) {
  AchievementBlock& b = Running();
  b.CurrentWinningStreak = isWin ? AchievementBlock::Counted(b.CurrentWinningStreak) : 0;
  // The longest streak only ever rises here: a loss sets the current one to 0 and leaves the
  // record standing.
  if (b.CurrentWinningStreak > b.LongestWinningStreak) b.LongestWinningStreak = b.CurrentWinningStreak;
}

// This total and the two below add up all five records whatever the current mode, and rely on
// memory alone, so they are right only once LoadData has run.
int PlayerAchievement::GetAllRoundCount() const {
  int n = 0;
  for (const auto& b : blocks) n += b.RoundPlay;
  return n;
}

int PlayerAchievement::GetAllRoundWon() const {
  int n = 0;
  for (const auto& b : blocks) n += b.RoundWon;
  return n;
}

int PlayerAchievement::GetAllGameCount() const {
  int n = 0;
  for (const auto& b : blocks) n += b.GamePlay;
  return n;
}

}  // namespace Korvane::Quelt
