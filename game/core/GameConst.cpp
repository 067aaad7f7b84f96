/*
 * Moves the player's choices between static fields and an XML file whose ten elements are known by
 * position. Loading fills the fields one at a time, collects whatever is unreadable as damage, and
 * on damage writes the file anew from the fields; GameConfigSetting then passes speed and sound to
 * the engine. Saving reads the file first so that it can change the values in place, and builds a
 * new one when that read reports a problem. LoadSetting runs the load before copying the choices
 * into GameConstThisGame, since that copy also saves the file.
 */
#include "game/core/GameConst.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Storage.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameLinks.h"
#include "game/core/PlayerController.h"

namespace Korvane::Quelt {
namespace {

engine::StaticReset gReset([] { GameConst::Reset(); });

// The same positions are used by kElementNames, SettingText and the switch in LoadGameSetting, so
// a new setting needs an entry in all three. Raising the count makes a ten-element file count as
// short, and the next load rewrites it.
constexpr int kSettingCount = 10;
// Element names of a fresh file, by position; a file read later is matched by
// position only, so its own names survive a save.
constexpr const char* kElementNames[kSettingCount] = {"gameMode",       "roundNum",       "aiType",
                                                      "GameSpeed",      "soundsOpen",     "isLeftHandModel",
                                                      "gameThemeIndex", "CardFaceIndex",  "cardBackIndex",
                                                      "showSuit"};

// LoadGameSetting accepts just these letters. A value outside the enum is written as N, so the
// stored text can be read back.
const char* ModeLetter(GameMode m) {
  switch (m) {
    case GameMode::Normal: return "N";
    case GameMode::Spades: return "S";
    case GameMode::Part: return "P";
    case GameMode::Gommeli: return "G";
    case GameMode::Fixed: return "F";
  }
  return "N";
}

const char* LevelLetter(AiTpye t) {
  switch (t) {
    case AiTpye::Junior: return "J";
    case AiTpye::Mediate: return "M";
    case AiTpye::Senior: return "S";
  }
  return "J";
}

const char* BoolText(bool b) { return b ? "True" : "False"; }

std::string Trim(std::string s) {
  size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return s.substr(a, b - a);
}

// Accepts one whole decimal number with blanks around it: " +7 " gives 7, while "7x", an empty
// text or a number too large for int fails. On failure out keeps its value.
bool ParseInt(const std::string& text, int& out) {
  std::string t = Trim(text);
  // from_chars takes a minus sign but no plus, so a leading plus is removed first.
  if (!t.empty() && t[0] == '+') t.erase(0, 1);
  if (t.empty()) return false;
  int v = 0;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || p != t.data() + t.size()) return false;
  out = v;
  return true;
}

// Case is ignored, so the True and False that BoolText writes read back, as does a plain true; out
// changes only on success.
bool ParseBool(const std::string& text, bool& out) {
  std::string t = Trim(text);
  for (auto& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (t == "true") out = true;
  else if (t == "false") out = false;
  else return false;
  return true;
}

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

std::string SettingText(int position) {
  switch (position) {
    case 0: return ModeLetter(GameConst::gameMode);
    case 1: return std::to_string(GameConst::roundNum);
    case 2: return LevelLetter(GameConst::aiType);
    case 3: return BoolText(GameConst::quickGame);
    case 4: return BoolText(GameConst::soundsOpen);
    case 5: return BoolText(GameConst::isLeftHandModel);
    case 6: return std::to_string(GameConst::gameThemeIndex);
    case 7: return std::to_string(GameConst::cardFaceIndex);
    case 8: return std::to_string(GameConst::cardBackIndex);
    case 9: return BoolText(GameConst::showSuit);
  }
  return {};
}

// The settings document as read: its root and its element children in order,
// or the reason it cannot be used.
struct SettingDoc {
  pugi::xml_document doc;
  // Handles into doc, so they are valid only while this struct lives.
  std::vector<pugi::xml_node> children;
  std::string problem;
  bool parsed = false;
  bool missing = false;
};

// Sets out.problem on every failure; missing tells an absent file from an unreadable one, which
// the loader treats differently. A short file gets a problem too but keeps its children, so the
// values it does hold can still be read.
void ReadDoc(const std::filesystem::path& path, SettingDoc& out) {
  auto text = engine::Storage::read(path, GameConst::kFileLimit);
  if (!text.ok()) {
    out.missing = text.missing();
    out.problem = "is " + text.why;
    return;
  }
  auto result = out.doc.load_buffer(text.bytes.data(), text.bytes.size());
  if (!result) {
    out.problem = std::string("cannot be parsed (") + result.description() + ")";
    return;
  }
  pugi::xml_node root = out.doc.child("GameSetting");
  if (!root) {
    out.problem = "has no element GameSetting";
    return;
  }
  out.parsed = true;
  // Nodes that are not elements are skipped, as they would shift the positions of the settings.
  for (pugi::xml_node c = root.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element) out.children.push_back(c);
  if (out.children.size() < kSettingCount)
    out.problem = "holds " + std::to_string(out.children.size()) + " settings instead of 10";
}

bool WriteDoc(const std::filesystem::path& path, const pugi::xml_document& doc) {
  std::ostringstream ss;
  doc.save(ss, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
  // Any answer of the save queue but Refused counts as success.
  return engine::Engine::current().saves().write(path, ss.str()) != engine::SaveQueue::Saved::Refused;
}

// Builds the document from the fields as they stand now, so values already loaded from a damaged
// file are carried over.
void WriteFresh(const std::filesystem::path& path) {
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("GameSetting");
  for (int i = 0; i < kSettingCount; ++i) root.append_child(kElementNames[i]).text().set(SettingText(i).c_str());
  WriteDoc(path, doc);
}

}  // namespace

std::filesystem::path GameConst::SettingPath() {
  if (!engine::Engine::hasCurrent()) return {};
  const auto& dir = engine::Engine::current().dataDir();
  if (dir.empty()) return {};
  return dir / "GameSetting.xml";
}

void GameConst::LoadSetting() {
  LoadGameSetting();
  GameConstThisGame::SetRuleThisGame();
}

// Reads the children by position. A value that cannot be read, or that names
// no mode, level or match length of the game, keeps what is held (the defaults
// at start-up); any such damage is logged once, the file is kept aside and
// written again whole, so the next start reads a sound file.
void GameConst::LoadGameSetting() {
  const auto path = SettingPath();
  // Without a data directory nothing is read or written and the fields stay as they are.
  if (path.empty()) return;
  SettingDoc sd;
  ReadDoc(path, sd);
  if (sd.missing) {
    SaveGameSetting();
    return;
  }
  std::vector<std::string> damage;
  if (!sd.problem.empty()) damage.push_back(sd.problem);

  auto text = [&](int i) { return std::string(sd.children[i].text().get()); };
  auto readInt = [&](int i, int& field) {
    int v;
    if (ParseInt(text(i), v)) {
      field = v;
      return true;
    }
    damage.push_back(std::string(sd.children[i].name()) + " is not a number");
    return false;
  };
  auto readBool = [&](int i, bool& field) {
    if (!ParseBool(text(i), field)) damage.push_back(std::string(sd.children[i].name()) + " is not True or False");
  };

  // A short file yields what it has; elements past the tenth are ignored here and left in place
  // when SaveGameSetting updates a sound file.
  const int n = static_cast<int>(std::min<size_t>(sd.children.size(), kSettingCount));
  for (int i = 0; i < n; ++i) {
    switch (i) {
      case 0: {
        const std::string t = text(0);
        if (t == "N") gameMode = GameMode::Normal;
        else if (t == "S") gameMode = GameMode::Spades;
        else if (t == "P") gameMode = GameMode::Part;
        else if (t == "G") gameMode = GameMode::Gommeli;
        else if (t == "F") gameMode = GameMode::Fixed;
        // Not echoed: the text may be any bytes at all.
        else damage.push_back(std::string(sd.children[0].name()) + " is not N, S, P, G or F");
        break;
      }
      case 1: {
        int v = roundNum;
        if (readInt(1, v)) {
          // A length the dialogs do not offer plays as it stands; only no
          // rounds at all, or more than kMaxRoundNum, reads as 5.
          if (v < 1 || v > kMaxRoundNum) {
            // A stored 0 or 100 ends up here, while 99 is kept.
            damage.push_back("roundNum " + std::to_string(v) + " read as 5");
            v = 5;
          }
          roundNum = v;
        }
        break;
      }
      case 2: {
        const std::string t = text(2);
        if (t == "J") aiType = AiTpye::Junior;
        else if (t == "M") aiType = AiTpye::Mediate;
        else if (t == "S") aiType = AiTpye::Senior;
        else damage.push_back(std::string(sd.children[2].name()) + " is not J, M or S");
        break;
      }
      case 3: readBool(3, quickGame); break;
      case 4: readBool(4, soundsOpen); break;
      case 5: readBool(5, isLeftHandModel); break;
      case 6: {
        int v = gameThemeIndex;
        // An index past either end is pulled to the nearest valid one and not counted as damage: 7
        // gives 2, -3 gives 0.
        if (readInt(6, v)) gameThemeIndex = Clamp(v, 0, 2);
        break;
      }
      case 7: {
        int v = cardFaceIndex;
        if (readInt(7, v)) cardFaceIndex = Clamp(v, 0, 1);
        break;
      }
      case 8: {
        int v = cardBackIndex;
        if (readInt(8, v)) cardBackIndex = Clamp(v, 0, 1);
        break;
      }
      case 9: readBool(9, showSuit); break;
    }
  }

  if (!damage.empty()) {
    std::string why;
    for (auto& d : damage) why += (why.empty() ? "" : "; ") + d;
    // The old file has to be set aside before WriteFresh puts a new one at the same path.
    const std::string kept = engine::Storage::keepAsideNote(path);
    engine::Log::warning("GameSetting.xml " + why + "; " + kept +
                         ", kept the defaults for what could not be read and rewrote the file");
    WriteFresh(path);
  }
  GameConfigSetting();
}

// Rewrites the values in the file found, keeping its element names; a missing
// or damaged file is built afresh.
void GameConst::SaveGameSetting() {
  const auto path = SettingPath();
  if (path.empty()) return;
  SettingDoc sd;
  ReadDoc(path, sd);
  if (!sd.problem.empty()) {
    WriteFresh(path);
    return;
  }
  // A read without a problem holds at least ten children, so each index is valid.
  for (int i = 0; i < kSettingCount; ++i) sd.children[i].text().set(SettingText(i).c_str());
  WriteDoc(path, sd.doc);
}

void GameConst::GameConfigSetting() {
  if (engine::Engine::hasCurrent()) engine::Engine::current().time().setTimeScale(quickGame ? 2.f : 1.f);
  GameLinks::framework().SetListenerVolume(soundsOpen ? 1.f : 0.f);
}

void GameConst::InitCardSuitInfo() {
  dropCardCountList = {0, 0, 0, 0};
  const size_t seated = PlayerController::GetInstance()->playerInfos.size();
  // With three players seated, row 3 keeps what it held, whereas Reset sets all four rows. The
  // second bound keeps a longer player list from running past the table.
  for (size_t p = 0; p < seated && p < playerCardStateList.size(); ++p) playerCardStateList[p] = {true, true, true, true};
}

// Changes memory only: the settings file, the time scale and the volume stay as they were until a
// save or GameConfigSetting.
void GameConst::Reset() {
  dropCardCountList = {0, 0, 0, 0};
  for (auto& row : playerCardStateList) row = {true, true, true, true};
  gameMode = GameMode::Normal;
  roundNum = 5;
  aiType = AiTpye::Junior;
  gameThemeIndex = 0;
  cardFaceIndex = 0;
  cardBackIndex = 0;
  soundsOpen = true;
  showSuit = false;
  quickGame = false;
  isLeftHandModel = false;
}

}  // namespace Korvane::Quelt
