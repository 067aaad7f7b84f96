/*
 * Writes the game's events as JSON lines and counts the finished rounds. Each event method reads
 * the current state from the game's singletons or its arguments, builds one object and hands it to
 * Write, so it must be called while that state still describes the event. Write does nothing
 * without an open file or after a failure, which lets the callers ignore both cases. The first
 * failure is kept in why_, where Failed and Close find it.
 */
#include "app/GameRecorder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "game/core/CardInstance.h"
#include "game/core/FinishGameManger.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/PlayerController.h"
#include "game/core/PlayerInfo.h"
#include "game/table/CardController.h"

namespace quelt {

using json = nlohmann::ordered_json;
using namespace Korvane::Quelt;

namespace {

// A string and not a char, which JSON would store as a number.
std::string SuitCode(CardSuit s) { return std::string(1, SuitLetter(s)); }

// The seated players in index order.
std::vector<PlayerInfo*> Seated() {
  std::vector<PlayerInfo*> out;
  // Empty seats are skipped, so the per-player arrays of a line have one entry for each seated
  // player and line up with each other.
  for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos)
    if (p) out.push_back(p);
  return out;
}

// The present cards of the slots, in slot order.
template <class Slots>
json Codes(const Slots& cards) {
  // Starts as an array so that no cards give [] and not null.
  json out = json::array();
  for (const CardInstance* c : cards)
    if (c) out.push_back(c->name());
  return out;
}

json Hands() {
  json out = json::array();
  for (const PlayerInfo* p : Seated()) out.push_back(Codes(p->cardsInHand));
  return out;
}

// roundId counts from 0 here: the first deal, at roundId 0, is written as round 1. Round() writes
// roundId without adding 1, so the two numbers agree once roundId has been raised in between.
int RoundInMatch() { return FinishGameManger::roundId + 1; }

// Per player, or per team (a, b) in Part.
json Scored(int a, int b, int c, int d) {
  const GameMode mode = GameConstThisGame::gameMode;
  // The array's length is the number of sides, 2, 3 or 4; Match relies on this to number the
  // winners.
  if (mode == GameMode::Part) return json::array({a, b});
  if (IsThreePlayerMode(mode)) return json::array({a, b, c});
  return json::array({a, b, c, d});
}

json Totals() {
  const GameController& gc = *GameController::GetInstance();
  return Scored(gc.aTeamLastPoints, gc.bTeamLastPoints, gc.cTeamLastPoints, gc.dTeamLastPoints);
}

}  // namespace

// Covers a run that ends before Close. Close clears out_, so the file is not closed twice.
GameRecorder::~GameRecorder() {
  if (out_) std::fclose(out_);
}

// A regular file only, new or appended to (a link to one is fine): a pipe
// would block the open or the game, and a device takes the record nowhere.
// Opened without waiting, then checked on the descriptor itself.
bool GameRecorder::Open(const std::filesystem::path& file, std::string* why) {
  auto fail = [why](std::string reason) {
    if (why) *why = std::move(reason);
    return false;
  };
  // With O_NONBLOCK, opening a pipe that has no reader fails at once with ENXIO; a pipe with a
  // reader opens and is caught by the fstat check below.
  const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (errno == EISDIR) return fail("it is a directory");
    if (errno == ENXIO) return fail("it is a named pipe");
    return fail(std::strerror(errno));
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail(S_ISFIFO(st.st_mode) ? "it is a named pipe" : "it is not a regular file");
  }
  // The stream now owns fd, and fclose closes both.
  out_ = ::fdopen(fd, "a");
  if (!out_) {
    ::close(fd);
    return fail(std::strerror(errno));
  }
  path_ = file.string();
  return true;
}

void GameRecorder::Write(const json& event, bool flush) {
  // Stopping at the first failure keeps its reason and avoids lines after a gap.
  if (!out_ || !why_.empty()) return;
  const std::string line = event.dump() + "\n";
  // Success here may mean only that the line reached the buffer; a full disk can show up as late
  // as the flush or Close.
  bool ok = std::fputs(line.c_str(), out_) >= 0;
  // fflush stands first so that it runs even when fputs has failed.
  if (flush) ok = std::fflush(out_) == 0 && ok;
  if (!ok) why_ = std::strerror(errno);
}

bool GameRecorder::Close(std::string* why) {
  // fclose writes out what is still buffered, so its result counts too, but an earlier reason
  // takes precedence. With no file open this reports success.
  if (out_ && std::fclose(out_) != 0 && why_.empty()) why_ = std::strerror(errno);
  out_ = nullptr;
  if (why) *why = why_;
  return why_.empty();
}

void GameRecorder::Deal() {
  const GameController& gc = *GameController::GetInstance();
  json seats = json::array();
  for (const PlayerInfo* p : Seated()) seats.push_back(static_cast<int>(p->seatNumber));
  const bool kitty = IsThreePlayerMode(GameConstThisGame::gameMode);
  Write(json{{"event", "deal"},
             {"round", RoundInMatch()},
             {"mode", ModeName(GameConstThisGame::gameMode)},
             {"level", LevelName(GameConstThisGame::aiTpye)},
             {"firstMover", gc.firstMovePlayerIndex},
             {"seats", seats},
             {"hands", Hands()},
             {"kitty", kitty ? Codes(CardController::GetInstance()->leaveCards) : json::array()}});
}

void GameRecorder::Bid(const PlayerInfo& player) {
  Write(json{{"event", "bid"},
             {"player", player.playerID},
             {"bid", player.isPassBid ? json("pass") : json(player.bidNumber)}});
}

void GameRecorder::Contract() {
  const GameController& gc = *GameController::GetInstance();
  const GameMode mode = GameConstThisGame::gameMode;
  json event{{"event", "contract"}};
  if (mode == GameMode::Spades) {
    // Every seat plays its own bid; nobody declares.
    event["declarer"] = nullptr;
    event["bid"] = nullptr;
  } else {
    // The index goes straight into playerInfos, so the declarer must be settled and seated before
    // this is called.
    const auto& ps = PlayerController::GetInstance()->playerInfos;
    event["declarer"] = gc.trumpPlayerIndex;
    event["bid"] = ps[gc.trumpPlayerIndex]->bidNumber;
  }
  event["trump"] = SuitCode(gc.trumpSuit());
  event["leader"] = gc.firstMovePlayerIndex;
  if (mode == GameMode::Fixed) {
    // Before the first trick a 3-5-8 trick count holds minus the target.
    json targets = json::array();
    // A player who has to take 5 tricks holds -5 at this point, which is written as 5.
    for (const PlayerInfo* p : Seated()) targets.push_back(-p->getCardTrick);
    event["targets"] = targets;
  }
  Write(event);
}

void GameRecorder::Kitty(const PlayerInfo& declarer, const std::vector<CardInstance*>& buried,
                         const std::array<CardInstance*, 4>& taken) {
  // Empty places among the four taken slots are left out by Codes.
  Write(json{{"event", "kitty"}, {"player", declarer.playerID}, {"taken", Codes(taken)}, {"buried", Codes(buried)}});
}

void GameRecorder::Exchange(const PlayerInfo& giver, const PlayerInfo& receiver, const CardInstance& given,
                            const CardInstance& received) {
  Write(json{{"event", "exchange"},
             {"giver", giver.playerID},
             {"receiver", receiver.playerID},
             {"given", given.name()},
             {"received", received.name()}});
}

void GameRecorder::Play(const PlayerInfo& player, const CardInstance& card) {
  Write(json{{"event", "play"}, {"player", player.playerID}, {"card", card.name()}});
}

void GameRecorder::Trick(const std::vector<CardInstance*>& cards, const PlayerInfo& winner) {
  Write(json{{"event", "trick"}, {"cards", Codes(cards)}, {"winner", winner.playerID}});
}

void GameRecorder::Round() {
  // Counted before writing and even without a file, because the frame loop compares this count
  // with --rounds.
  ++rounds_;
  json bids = json::array(), tricks = json::array();
  for (const PlayerInfo* p : Seated()) {
    bids.push_back(p->bidNumber);
    tricks.push_back(p->getCardTrick);
  }
  Write(json{{"event", "round"},
             {"round", FinishGameManger::roundId},
             {"bids", bids},
             {"tricks", tricks},
             {"points", Scored(FinishGameManger::aTeamPoints, FinishGameManger::bTeamPoints,
                               FinishGameManger::cTeamPoints, FinishGameManger::dTeamPoints)},
             {"totals", Totals()}},
        true);
}

void GameRecorder::Match() {
  const json totals = Totals();
  // Scored gives at least two entries, so there is always a maximum to point at. Totals of 12, 9,
  // 12 and 4 give winners [0, 2]: a tie lists each best side, by its position in totals. In Part,
  // 0 is team a and 1 is team b.
  const int best = *std::max_element(totals.begin(), totals.end());
  json winners = json::array();
  for (size_t i = 0; i < totals.size(); ++i)
    if (totals[i] == best) winners.push_back(i);
  Write(json{{"event", "match"},
             {"totals", totals},
             {"winners", winners},
             {"humanWon", GameController::GetInstance()->playerWin}},
        true);
}

// Written in place of a deal line when play continues from a snapshot; the hands may be partly
// played, so the cards on the table are listed as well.
void GameRecorder::Resume() {
  Write(json{{"event", "resume"},
             {"round", RoundInMatch()},
             {"mode", ModeName(GameConstThisGame::gameMode)},
             {"level", LevelName(GameConstThisGame::aiTpye)},
             {"hands", Hands()},
             {"trick", Codes(GameController::GetInstance()->cardsInDropPool)}},
        true);
}

}  // namespace quelt
