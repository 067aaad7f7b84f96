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
                   AverageRoundScore, CurrentWinningStreak, LongestWinningStreak, GetAllTricks };
constexpr int kFieldCount = 11;

// One mode's file: its name, root and element names by field (none for a
// field the mode does not keep). The games-played elements of the Part,
// Gommeli and Fixed files carry no trailing X.
struct ModeFile {
  const char* file;
  const char* root;
  std::array<const char*, kFieldCount> elements;
};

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
  if (t.find('.') == std::string::npos)
    if (auto comma = t.find(','); comma != std::string::npos) t[comma] = '.';
  float v = 0.f;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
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
  return std::to_string(*IntField(b, f));
}

// Reads one value into the record; false leaves the field as it was.
bool ReadValue(AchievementBlock& b, Field f, const char* text) {
  if (f == Field::LastFiveGames) {
    b.LastFiveGames = ToUnits(text);
    while (b.LastFiveGames.size() > 5) b.LastFiveGames.pop_front();
    return true;
  }
  if (f == Field::AverageRoundScore) return ParseFloat(text, b.AverageRoundScore);
  return ParseInt(text, *IntField(b, f));
}

}  // namespace

AchievementBlock* PlayerAchievement::Block(GameMode mode) {
  const int i = static_cast<int>(mode);
  return i >= 0 && i < static_cast<int>(blocks.size()) ? &blocks[static_cast<size_t>(i)] : nullptr;
}

AchievementBlock& PlayerAchievement::Running() {
  AchievementBlock* b = Block(GameConstThisGame::gameMode);
  return b ? *b : blocks[0];
}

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
  const AchievementBlock& b = blocks[static_cast<size_t>(mode)];
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "UTF-8";
  pugi::xml_node root = doc.append_child(f->root);
  for (Field field : FieldsOf(*f))
    root.append_child(f->elements[static_cast<size_t>(field)]).text().set(ValueText(b, field).c_str());
  std::ostringstream ss;
  doc.save(ss, "  ", pugi::format_indent, pugi::encoding_utf8);
  return ss.str();
}

void PlayerAchievement::Save(GameMode mode) {
  const auto path = FilePath(mode);
  if (path.empty()) return;
  if (!engine::Storage::writeAtomic(path, ToXml(mode)))
    engine::Log::warning(path.filename().string() + " could not be written to " + path.string());
}

void PlayerAchievement::SaveAchievement() {
  if (Block(GameConstThisGame::gameMode)) Save(GameConstThisGame::gameMode);
}

void PlayerAchievement::Read(GameMode mode) {
  const ModeFile* f = FileOf(mode);
  const auto path = FilePath(mode);
  if (!f || path.empty()) return;
  if (!engine::Storage::exists(path)) {
    Save(mode);
    return;
  }
  const std::string name = path.filename().string();
  const auto text = engine::Storage::readFile(path);
  if (!text) {
    engine::Log::warning(name + " cannot be read; its statistics start from what is held");
    return;
  }
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(text->data(), text->size());
  const pugi::xml_node root = parsed ? doc.child(f->root) : pugi::xml_node();
  if (!root) {
    std::filesystem::path bad = path;
    bad += ".bad";
    engine::Storage::writeAtomic(bad, *text);
    engine::Log::warning(name + (parsed ? std::string(" has no element ") + f->root
                                        : std::string(" cannot be parsed (") + parsed.description() + ")") +
                         "; kept as " + bad.filename().string() + ", its statistics start from what is held");
    return;
  }

  std::vector<pugi::xml_node> children;
  for (pugi::xml_node c = root.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element) children.push_back(c);
  const std::vector<Field> fields = FieldsOf(*f);
  AchievementBlock& b = blocks[static_cast<size_t>(mode)];
  std::string damage;
  for (size_t i = 0; i < fields.size() && i < children.size(); ++i)
    if (!ReadValue(b, fields[i], children[i].text().get()))
      damage += std::string(damage.empty() ? "" : "; ") + children[i].name() + " is not a number";
  if (children.size() < fields.size())
    damage += std::string(damage.empty() ? "" : "; ") + "the last " + std::to_string(fields.size() - children.size()) +
              " values are missing";
  if (!damage.empty()) engine::Log::warning(name + ": " + damage + "; kept what is held for those");
}

// ---------------------------------------------------------------------------
// Counting

void PlayerAchievement::UpdateShurouts() { Running().GetAllTricks += 1; }

void PlayerAchievement::UpdateGameEndData() {
  if (GameLinks::guideManager().shouldShowPlayGuide()) return;
  const bool isWin = GameController::GetInstance()->playerWin;
  UpdateWinStreak(isWin);
  AchievementBlock& b = Running();
  b.GamePlay += 1;
  if (b.LastFiveGames.size() >= 5) b.LastFiveGames.pop_front();
  if (isWin) {
    b.GameWon += 1;
    b.LastFiveGames.push_back(u'W');
  } else {
    b.LastFiveGames.push_back(u'L');
  }
}

void PlayerAchievement::UpdateWinStreak(bool isWin) {
  AchievementBlock& b = Running();
  b.CurrentWinningStreak = isWin ? b.CurrentWinningStreak + 1 : 0;
  if (b.CurrentWinningStreak > b.LongestWinningStreak) b.LongestWinningStreak = b.CurrentWinningStreak;
}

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
