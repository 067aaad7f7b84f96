// Real snapshot files of every mode, damaged, and the game started on each:
// a seeded match plays itself (auto-play) and every list of snapshots it
// writes at the human's decisions is kept; a few of them (the human's first
// bid-phase decision and his last one, his first card to play, a card to play
// with cards on the table) are changed in every way below, planted beside a
// raised resume flag, and the real game is started on them. Each one must be
// refused (the flag lowered, the file kept aside and the round dealt afresh)
// or resumed into a round that reaches its score sheet, with no error on the
// way. The counts per mode go to the test's output and its properties.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/CancelManager.h"
#include "game/core/GameData.h"
#include "game/core/GameLinks.h"
#include "game/core/IGameRecorder.h"
#include "run_support.h"

namespace fs = std::filesystem;
using json = nlohmann::json;
using namespace Korvane::Quelt;

namespace {

// The events a run waits for.
struct Events : IGameRecorder {
  // Deal marks a fresh round and Round a score sheet; Capture and StartOn stop on these counts, so
  // an instance must start at zero for each run.
  int deals = 0, rounds = 0, resumes = 0;
  void Deal() override { ++deals; }
  void Round() override { ++rounds; }
  void Resume() override { ++resumes; }
};

// The mode's number picks the letter, so the string must keep the order of the enum: 0 gives N, 4
// gives F. WriteGameSetting writes that letter into the settings file.
char Letter(GameMode mode) { return "NSPGF"[static_cast<int>(mode)]; }
bool Three(GameMode mode) { return IsThreePlayerMode(mode); }

// A returning player in the middle of a match of the mode (five rounds, quick game).
void PlantPlayer(const fs::path& data, GameMode mode, bool resume) {
  fs::create_directories(data);
  // The stream is a temporary, so the file is closed at the end of this statement, before an
  // engine can read it. A resume adds the two "over" flags at 0; without them the object is simply
  // closed and the game starts a new match.
  std::ofstream(data / "prefs.json")
      << R"({"IsNewPlayer_Quelt":1,"guideStepIndex_Key_0":1,"playGuide_Key_0":1,"LastLoginTime_Quelt":"01/01/2026")"
      << (resume ? R"(,"IsThisTurnOver_Key_0":0,"IsThisRoundOver_Key_0":0})" : "}");
  WriteGameSetting(data, Letter(mode), true, 5);
}

// Frames are only a guard: a round of quick game takes some 2500.
constexpr int kFrameBudget = 20000;

// One stored list as the game wrote it, and the round history beside it then.
struct Stored {
  // Names the moment in the test's trace when a start on this list fails.
  std::string what;
  json playerMove;
  // Empty when the game had written no history yet; StartOn then plants no such file.
  std::string roundInfo;
};

// A match of the mode played by auto-play up to the end of round `round`
// (counted from 0); the lists its last round wrote, the moments below.
std::vector<Stored> Capture(const fs::path& data, GameMode mode, uint32_t seed, int round) {
  // A file left from an earlier run could be resumed or read as history, so the match starts from
  // an empty directory.
  fs::remove_all(data);
  PlantPlayer(data, mode, false);
  struct Taken {
    json list;
    std::string roundInfo;
  };
  // The pointers taken below point into this vector, which is why they are set only after it has
  // stopped growing.
  std::vector<Taken> taken;
  {
    // The engine lives only in this block, so the match is fully shut down before its lists are
    // sorted out.
    engine::Engine eng(HeadlessGameConfig(data, seed));
    StartGame(eng);
    Events events;
    // The game calls this object through the link, so the link is cleared below while the object
    // still exists.
    GameLinks::Set(static_cast<IGameRecorder*>(&events));
    AutoPlay::enabled = true;
    // What the list holds when the round begins is the last round's.
    std::optional<std::string> last;
    // The budget grows with the rounds to play: round 1 gets 2 x 20000 frames. The loop ends once
    // the score sheet of the wanted round is counted, when rounds exceeds round.
    for (int i = 0; i < kFrameBudget * (round + 1) && events.rounds <= round; ++i) {
      eng.step();
      const auto* m = CancelManager::GetInstance();
      // Earlier rounds are played but none of their lists is kept.
      if (events.rounds < round) continue;
      // A short fingerprint of the list: its length and its newest snapshot. Comparing it each
      // frame shows a new entry without writing out the whole list.
      std::string now = m->cancelList.empty()
                            ? std::string()
                            : std::to_string(m->cancelList.size()) + m->cancelList.back().ToJson().dump();
      // The first frame looked at only sets the starting point. For round 1 the list may still
      // hold the entries of round 0, and these must not be taken as new.
      if (!last) last = now;
      // An emptied list is passed over and leaves the fingerprint as it was, so the first entry of
      // the new round is the next change seen.
      if (now == *last || m->cancelList.empty()) continue;
      last = std::move(now);
      // Read in the same frame as the list, so that both belong to one moment. A file that does
      // not exist yet reads as an empty string.
      std::ifstream history(data / "RoundInfo.json");
      taken.push_back({json::parse(m->ToJson()), std::string(std::istreambuf_iterator<char>(history), {})});
    }
    // The switch is global to the process, so it is put back for whatever runs next.
    AutoPlay::enabled = false;
    GameLinks::Set(static_cast<IGameRecorder*>(nullptr));
  }
  std::vector<Stored> out;
  // The kind of a list is that of its newest entry, the one a resume restores.
  auto kind = [](const Taken& t) { return t.list["cancelList"].back()["cancelType"].get<int>(); };
  auto size = [](const Taken& t) { return t.list["cancelList"].size(); };
  auto add = [&](const char* what, const Taken& t) { out.push_back({what, t.list, t.roundInfo}); };
  const Taken* lastBidPhase = nullptr;
  const Taken* midTrick = nullptr;
  for (const Taken& t : taken) {
    const json& newest = t.list["cancelList"].back();
    // A list of one entry belongs to the bid phase and the card plays are added after it. Only the
    // first such list is taken here; the next line keeps overwriting its pointer and so ends on
    // the last one.
    if (size(t) == 1 && out.empty()) add("first bid-phase decision", t);
    if (size(t) == 1) lastBidPhase = &t;
    if (size(t) == 2) add("first card to play", t);
    // Takes the first match only: at least two tricks played, and the first slot of the table
    // filled, where -1 would mean empty.
    if (!midTrick && newest["turnsCount"] >= 2 && newest["cardsInDropPoolIndexInCardsList"][0] != -1) midTrick = &t;
  }
  // Added only when it is of another kind than the first decision, since two of the same kind
  // would repeat the same tests. The front exists here: the first list of one entry was either
  // added itself or found something already added.
  if (lastBidPhase && kind(*lastBidPhase) != out.front().playerMove["cancelList"][0]["cancelType"])
    add("last bid-phase decision", *lastBidPhase);
  if (midTrick) add("card to play with cards on the table", *midTrick);
  return out;
}

// ---------------------------------------------------------------------------
// The damage

// The newest snapshot, which a resume restores.
json& Newest(json& file) { return file["cancelList"].back(); }
// Players count from 0 and the keys from 1: player 0, the human, is cardsInHandsPlayer1. Callers
// keep the player below Players(mode), because indexing a key that is absent would add it to the
// object.
json& Hand(json& c, int player) { return c["cardsInHandsPlayer" + std::to_string(player + 1)]; }
int Players(GameMode mode) { return Three(mode) ? 3 : 4; }
// Counts the slots that are not -1. The table fills from the front, so the result is also the
// index of the next free slot, and the last card lies at the result minus 1.
int OnTable(const json& c) {
  int k = 0;
  for (const json& card : c["cardsInDropPoolIndexInCardsList"]) k += card != -1;
  return k;
}
// The slot of the player's first card (or first empty slot), -1 when there is none.
int Slot(const json& hand, bool card) {
  // One loop serves both searches. In the hand -1, 12, -1 a search for a card gives slot 1 and one
  // for an empty slot gives slot 0.
  for (size_t i = 0; i < hand.size(); ++i)
    if ((hand[i] != -1) == card) return static_cast<int>(i);
  return -1;
}
// The player's first card as a reference into his hand; false when he holds none.
bool FirstCard(json& c, int player, json*& card) {
  // The pointer leads into the json itself, so writing through it changes the hand. It holds only
  // as long as that hand is not resized or replaced.
  const int slot = Slot(Hand(c, player), true);
  card = slot < 0 ? nullptr : &Hand(c, player)[static_cast<size_t>(slot)];
  return card != nullptr;
}
// The player puts his first card on the table, as the trick's next card.
bool PlayFirstCard(json& c, int player) {
  // Moves the card in every field that tells of it: hand, table, owner, card of this turn, played
  // flag and landed count. The turn and the trick's best card are left to the caller.
  json& hand = Hand(c, player);
  const int slot = Slot(hand, true);
  const int k = OnTable(c);
  // Checked before anything is written, so a player without cards or a full table leaves the
  // snapshot unchanged.
  if (slot < 0 || k >= static_cast<int>(c["cardsInDropPoolIndexInCardsList"].size())) return false;
  const int card = hand[slot];
  // The slot is emptied, not erased, so the hand keeps its length and the other cards their
  // places.
  hand[slot] = -1;
  c["cardsInDropPoolIndexInCardsList"][k] = card;
  c["cardsInDropPoolPlayerIndex"][k] = player;
  c["dropCardThisTurn"][player] = card;
  c["hasBeenDropCard"][player] = true;
  c["nowFinishedAnimaCards"] = k + 1;
  return true;
}

// A change to a stored file; false when it does not apply to this one. It may
// also change the mode the game then runs.
using Change = std::function<bool(json& file, GameMode& mode)>;
// A change may return false after it has already altered part of the file, so it must be given a
// copy that can be thrown away.
struct Mutation {
  const char* name;
  Change change;
};

// A change of the newest snapshot alone.
Change OfNewest(std::function<bool(json& c, GameMode mode)> f) {
  // The function is copied into the wrapper, which outlives this call. It gets the mode by value,
  // so such a change cannot alter the mode the game runs in.
  return [f](json& file, GameMode& mode) { return f(Newest(file), mode); };
}

// Built once, on the first call, and shared by every list of every mode, so the changes must hold
// no state from one use to the next.
const std::vector<Mutation>& Mutations() {
  static const std::vector<Mutation> all = {
      // Cards.
      {"every hand emptied", OfNewest([](json& c, GameMode mode) {
         for (int p = 0; p < Players(mode); ++p)
           for (json& slot : Hand(c, p)) slot = -1;
         return true;
       })},
      {"the human's hand emptied", OfNewest([](json& c, GameMode) {
         for (json& slot : Hand(c, 0)) slot = -1;
         return true;
       })},
      {"a card taken from a hand", OfNewest([](json& c, GameMode) {
         json* card;
         if (!FirstCard(c, 1, card)) return false;
         *card = -1;
         return true;
       })},
      {"a card moved to another hand", OfNewest([](json& c, GameMode mode) {
         // The receiving hand needs an empty slot, for the hands keep their length. Player 1 gives
         // the card and is never in this list: the last entry is 3 or 2. With no empty slot in any
         // of them the change does not apply.
         for (int to : {2, 0, Players(mode) - 1}) {
           const int free = Slot(Hand(c, to), false);
           json* card;
           if (free < 0 || !FirstCard(c, 1, card)) continue;
           Hand(c, to)[free] = *card;
           *card = -1;
           return true;
         }
         return false;
       })},
      {"a card in two hands", OfNewest([](json& c, GameMode) {
         json *first, *second;
         // The card of player 2 is overwritten, so one card exists twice and another is gone while
         // both hands keep their size. Counting the cards alone would not show it.
         if (!FirstCard(c, 1, first) || !FirstCard(c, 2, second)) return false;
         *second = *first;
         return true;
       })},
      {"a card beyond the deck", OfNewest([](json& c, GameMode) {
         json* card;
         if (!FirstCard(c, 0, card)) return false;
         *card = 60;
         return true;
       })},
      {"two cards swapped between hands", OfNewest([](json& c, GameMode) {
         json *first, *second;
         if (!FirstCard(c, 1, first) || !FirstCard(c, 2, second)) return false;
         // Both hands keep their size and no card is lost or doubled; only who holds which card
         // differs.
         std::swap(*first, *second);
         return true;
       })},
      {"two hands swapped", OfNewest([](json& c, GameMode) {
         std::swap(Hand(c, 1), Hand(c, 2));
         return true;
       })},
      {"two cards of the human's hand swapped in place", OfNewest([](json& c, GameMode) {
         json& hand = Hand(c, 0);
         std::vector<size_t> held;
         for (size_t i = 0; i < hand.size(); ++i)
           if (hand[i] != -1) held.push_back(i);
         // With a single card front and back are the same slot, and nothing would change.
         if (held.size() < 2) return false;
         std::swap(hand[held.front()], hand[held.back()]);
         return true;
       })},
      {"a kitty card also in a hand", OfNewest([](json& c, GameMode mode) {
         json* card;
         // Applies to three players only, and not to kind 4, a card to play. The kitty slot
         // written below loses its own card, so one card is doubled and one is missing.
         if (!Three(mode) || c["cancelType"] == 4 || !FirstCard(c, 0, card)) return false;
         c["leaveCardsIndexCardList"][1] = *card;
         return true;
       })},
      {"a fourth hand in a three-player round", OfNewest([](json& c, GameMode mode) {
         if (!Three(mode)) return false;
         c["cardsInHandsPlayer4"] = json::array({0, 1, 2});
         return true;
       })},
      {"the played counts changed", OfNewest([](json& c, GameMode) {
         json& counts = c["dropCardCountList"];
         // The value changes but stays within 0 to 13: 4 becomes 5, and 13 goes back to 0.
         counts[0] = counts[0].get<int>() < 13 ? counts[0].get<int>() + 1 : 0;
         return true;
       })},
      {"the played counts emptied", OfNewest([](json& c, GameMode) {
         c["dropCardCountList"] = json::array();
         return true;
       })},
      // The trick and the turn.
      {"a full trick on the table", OfNewest([](json& c, GameMode mode) {
         const int n = Players(mode);
         const int first = c["firstMovePlayerIndex"];
         // The next players in turn add their cards. With four players, first mover 2 and two
         // cards down, k = 2 gives player (2 + 2) % 4 = 0 and k = 3 gives player 1. A player
         // without cards ends it half done, and the caller drops its copy.
         for (int k = OnTable(c); k < n; ++k)
           if (!PlayFirstCard(c, (first + k) % n)) return false;
         c["nowMovePlayer"] = first;
         return true;
       })},
      {"the human's card put on the table", OfNewest([](json& c, GameMode mode) {
         if (!PlayFirstCard(c, 0)) return false;
         // The turn moves on with the card, so the table and the player to move still agree.
         c["nowMovePlayer"] = 1 % Players(mode);
         return true;
       })},
      {"the last card on the table taken back into its hand", OfNewest([](json& c, GameMode) {
         // Undoes PlayFirstCard field by field for the last card down. The player to move and the
         // best card stay as they were, so they still speak of a trick with k cards.
         const int k = OnTable(c);
         if (k == 0) return false;
         const int owner = c["cardsInDropPoolPlayerIndex"][k - 1];
         Hand(c, owner)[Slot(Hand(c, owner), false)] = c["cardsInDropPoolIndexInCardsList"][k - 1];
         c["cardsInDropPoolIndexInCardsList"][k - 1] = -1;
         c["cardsInDropPoolPlayerIndex"][k - 1] = -1;
         c["dropCardThisTurn"][owner] = -1;
         c["hasBeenDropCard"][owner] = false;
         c["nowFinishedAnimaCards"] = k - 1;
         return true;
       })},
      {"a card on the table lost", OfNewest([](json& c, GameMode) {
         const int k = OnTable(c);
         if (k == 0) return false;
         // Only the card's slot is cleared. Its owner, the card of this turn and the played flag
         // still tell of it, and it is in no hand either.
         c["cardsInDropPoolIndexInCardsList"][k - 1] = -1;
         return true;
       })},
      {"a card on the table given to another player", OfNewest([](json& c, GameMode mode) {
         if (OnTable(c) == 0) return false;
         // Wraps round the table: owner 3 of four players becomes 0. The card of this turn still
         // stands under the old owner.
         c["cardsInDropPoolPlayerIndex"][0] = (c["cardsInDropPoolPlayerIndex"][0].get<int>() + 1) % Players(mode);
         return true;
       })},
      {"the trick's best card changed", OfNewest([](json& c, GameMode) {
         const int best = c["maxCardNowIndexInCardsList"];
         json* card;
         if (!FirstCard(c, 0, card)) return false;
         const int other = *card;
         // Prefers a card that really lies on the table but is not the best one. When there is
         // none, the human's first card is used, which is still in his hand.
         c["maxCardNowIndexInCardsList"] = OnTable(c) > 0 && c["cardsInDropPoolIndexInCardsList"][0] != best
                                               ? c["cardsInDropPoolIndexInCardsList"][0].get<int>()
                                               : other;
         return true;
       })},
      {"the landed cards changed", OfNewest([](json& c, GameMode mode) {
         const int landed = c["nowFinishedAnimaCards"];
         // Goes up by one until all players' cards have landed, then back to 0: with four players
         // 2 becomes 3 and 4 becomes 0.
         c["nowFinishedAnimaCards"] = landed < Players(mode) ? landed + 1 : 0;
         return true;
       })},
      {"the player to move the next one", OfNewest([](json& c, GameMode mode) {
         c["nowMovePlayer"] = (c["nowMovePlayer"].get<int>() + 1) % Players(mode);
         return true;
       })},
      {"the player to move the last one", OfNewest([](json& c, GameMode mode) {
         // Where that player is already to move, the file stays the same and the test skips the
         // run.
         c["nowMovePlayer"] = Players(mode) - 1;
         return true;
       })},
      {"the first mover the next one", OfNewest([](json& c, GameMode mode) {
         c["firstMovePlayerIndex"] = (c["firstMovePlayerIndex"].get<int>() + 1) % Players(mode);
         return true;
       })},
      {"a trick more played", OfNewest([](json& c, GameMode) {
         c["turnsCount"] = c["turnsCount"].get<int>() + 1;
         return true;
       })},
      {"a trick less played", OfNewest([](json& c, GameMode) {
         // At 0 the change does not apply, so the count never becomes negative.
         if (c["turnsCount"] == 0) return false;
         c["turnsCount"] = c["turnsCount"].get<int>() - 1;
         return true;
       })},
      // Tricks taken.
      {"a trick more taken", OfNewest([](json& c, GameMode) {
         // No other player loses a trick, so the sum is one more than the round has given out.
         c["getCardTrick"][1] = c["getCardTrick"][1].get<int>() + 1;
         return true;
       })},
      {"every trick taken by every player", OfNewest([](json& c, GameMode mode) {
         for (json& t : c["getCardTrick"]) t = Three(mode) ? 16 : 13;
         return true;
       })},
      {"a trick moved to another player", OfNewest([](json& c, GameMode mode) {
         // 3-5-8 counts from minus the target: 8 for the declarer, then 5 and 3.
         json& t = c["getCardTrick"];
         const int declarer = c["trumpPlayerIndex"];
         for (int p = 1; p < Players(mode); ++p) {
           const int target = mode == GameMode::Fixed ? FixedTarget(p, declarer) : 0;
           // Adding the target turns the stored number into tricks really taken. For a declarer
           // with target 8, -6 means two tricks, so one can be moved; -8 means none, and the next
           // player is tried. The sum over all players stays the same.
           if (t[p].get<int>() + target <= 0) continue;
           t[p] = t[p].get<int>() - 1;
           t[0] = t[0].get<int>() + 1;
           return true;
         }
         return false;
       })},
      // Seats, contract and bidding.
      {"every player at seat 0", OfNewest([](json& c, GameMode) {
         for (json& s : c["playerSeatNumber"]) s = 0;
         return true;
       })},
      {"two players' seats swapped", OfNewest([](json& c, GameMode) {
         // Each seat is still taken once, so only the order round the table differs.
         std::swap(c["playerSeatNumber"][1], c["playerSeatNumber"][2]);
         return true;
       })},
      {"a suit order that is not the game's", OfNewest([](json& c, GameMode) {
         // Two orders are at hand so that the result differs from the stored one whichever that
         // is.
         c["defaultSuitOrder"] = c["defaultSuitOrder"] == json::array({0, 1, 2, 3}) ? json::array({0, 2, 1, 3})
                                                                                    : json::array({0, 1, 2, 3});
         return true;
       })},
      {"a suit twice in the order", OfNewest([](json& c, GameMode) {
         // The order keeps its length, but one suit stands twice and another is missing.
         c["defaultSuitOrder"][1] = c["defaultSuitOrder"][0];
         return true;
       })},
      {"another trump's suit order", OfNewest([](json& c, GameMode) {
         // Chosen by the first entry, so that the first suit differs from the stored one in either
         // case.
         c["defaultSuitOrder"] = c["defaultSuitOrder"][0] == 1 ? json::array({0, 1, 3, 2}) : json::array({1, 0, 2, 3});
         return true;
       })},
      {"another declarer", OfNewest([](json& c, GameMode mode) {
         // The trump suits in playerTrumpSuit are not moved along, so the new declarer comes with
         // his own entry there.
         c["trumpPlayerIndex"] = (c["trumpPlayerIndex"].get<int>() + 1) % Players(mode);
         return true;
       })},
      {"the declarer's trump changed", OfNewest([](json& c, GameMode) {
         json& suit = c["playerTrumpSuit"][c["trumpPlayerIndex"].get<int>()];
         // Steps through the four suits and wraps: 3 becomes 0.
         suit = (suit.get<int>() + 1) % 4;
         return true;
       })},
      {"a bid turn more", OfNewest([](json& c, GameMode) {
         c["turnIndex"] = c["turnIndex"].get<int>() + 1;
         return true;
       })},
      {"another bidder", OfNewest([](json& c, GameMode) {
         c["playerIndex"] = 1;
         return true;
       })},
      {"the end of the bidding flipped", OfNewest([](json& c, GameMode) {
         c["isEndBid"] = !c["isEndBid"].get<bool>();
         return true;
       })},
      {"a bid of a player who has not bid", OfNewest([](json& c, GameMode mode) {
         json& bid = c["hasBeenCallBid"];
         // Searches from the last player down to 1, so the human is never picked. Only the flag is
         // set; the bid that should go with it is not filled in.
         for (int p = Players(mode) - 1; p > 0; --p)
           if (!bid[p].get<bool>()) {
             bid[p] = true;
             return true;
           }
         return false;
       })},
      // Kinds.
      {"re-tagged as a bid", OfNewest([](json& c, GameMode mode) {
         // Only the tag changes here and in the next four; the other fields stay those of the real
         // kind. In 3-5-8 the bid phase starts with tag 1, in the other modes with 0. A tag the
         // snapshot already has changes nothing and is skipped.
         c["cancelType"] = mode == GameMode::Fixed ? 1 : 0;
         return true;
       })},
      {"re-tagged as the trump choice", OfNewest([](json& c, GameMode) {
         c["cancelType"] = 2;
         return true;
       })},
      {"re-tagged as a kitty exchange", OfNewest([](json& c, GameMode) {
         c["cancelType"] = 3;
         return true;
       })},
      {"re-tagged as the 3-5-8 exchange", OfNewest([](json& c, GameMode) {
         c["cancelType"] = 1;
         return true;
       })},
      {"re-tagged as a card to play", OfNewest([](json& c, GameMode) {
         c["cancelType"] = 4;
         return true;
       })},
      {"a kind that does not exist", OfNewest([](json& c, GameMode) {
         // Outside the tags 0 to 4 used above.
         c["cancelType"] = 7;
         return true;
       })},
      // The list.
      {"no snapshot", [](json& file, GameMode&) {
         // Works on the whole file, as there is no newest entry left for OfNewest to reach.
         file["cancelList"] = json::array();
         return true;
       }},
      {"the card plays without their decision", [](json& file, GameMode&) {
         json& list = file["cancelList"];
         // With one entry the list would end up empty, which is the case above.
         if (list.size() < 2) return false;
         list.erase(list.begin());
         return true;
       }},
      {"the bid-phase decision again after the card plays", [](json& file, GameMode&) {
         json& list = file["cancelList"];
         if (list.size() < 2) return false;
         // The newest entry, and so the one to restore, is now the older bid-phase decision.
         list.push_back(list[0]);
         return true;
       }},
      {"a card play left out", [](json& file, GameMode&) {
         json& list = file["cancelList"];
         // Three entries are needed so that the one removed is a card play: of 0, 1 and 2 it is
         // entry 1, while the decision at 0 and the newest entry stay.
         if (list.size() < 3) return false;
         list.erase(list.end() - 2);
         return true;
       }},
      {"the last two card plays in reverse order", [](json& file, GameMode&) {
         json& list = file["cancelList"];
         // With only two entries the swap would move the bid-phase decision instead of a card
         // play.
         if (list.size() < 3) return false;
         std::swap(list[list.size() - 1], list[list.size() - 2]);
         return true;
       }},
      {"the same card play twice", [](json& file, GameMode&) {
         json& list = file["cancelList"];
         if (list.size() < 2) return false;
         list.push_back(list.back());
         return true;
       }},
      // The mode.
      {"read in a mode of the other player count", [](json&, GameMode& mode) {
         // The file is untouched; the damage is that StartOn writes the settings for a mode with
         // another number of hands.
         mode = Three(mode) ? GameMode::Normal : GameMode::Gommeli;
         return true;
       }},
      {"read in another mode of the same player count", [](json&, GameMode& mode) {
         // Indexed by the mode's number, so the entries must follow the enum: Normal is read as
         // Part, Spades as Normal, Part as Spades, and Gommeli and Fixed as each other.
         const GameMode other[] = {GameMode::Part, GameMode::Normal, GameMode::Spades, GameMode::Fixed, GameMode::Gommeli};
         mode = other[static_cast<int>(mode)];
         return true;
       }},
  };
  return all;
}

// ---------------------------------------------------------------------------
// A start on a stored file

enum class Outcome { Refused, Resumed };

struct Start {
  bool ok = false;  // refused or resumed as it must be
  Outcome outcome = Outcome::Refused;
  std::string failure;
};

// Plants the files, runs the real game until it deals or shows a score sheet, and judges the start
// by the events, the stored flag, the file kept aside and the log. Every broken rule adds its
// words to the failure; an empty failure means the start was right.
Start StartOn(const fs::path& data, GameMode mode, const std::string& playerMove, const std::string& roundInfo,
            uint32_t seed) {
  // Also removes a PlayerMove.json.bad of the start before, which would otherwise count as this
  // start's file kept aside.
  fs::remove_all(data);
  PlantPlayer(data, mode, true);
  std::ofstream(data / "PlayerMove.json", std::ios::binary) << playerMove;
  if (!roundInfo.empty()) std::ofstream(data / "RoundInfo.json", std::ios::binary) << roundInfo;
  Start r;
  // Made before the engine, so it also records what is logged while the game starts up.
  engine::Log::Capture log;
  engine::Engine eng(HeadlessGameConfig(data, seed));
  StartGame(eng);
  Events events;
  // Linked before the first step, so that a resume or a deal in the first frames is counted.
  GameLinks::Set(static_cast<IGameRecorder*>(&events));
  AutoPlay::enabled = true;
  // Refused: a fresh deal. Resumed: the round's score sheet.
  auto done = [&] { return events.deals > 0 || events.rounds > 0; };
  // A resume alone does not end the loop: the round must go on to its score sheet, or the budget
  // runs out and the start is judged a failure.
  for (int i = 0; i < kFrameBudget && !done(); ++i) eng.step();
  AutoPlay::enabled = false;
  GameLinks::Set(static_cast<IGameRecorder*>(nullptr));

  std::ostringstream why;
  // A resume decides the outcome even if a deal was counted as well; that mix is then reported as
  // a failure.
  if (events.resumes > 0) {
    r.outcome = Outcome::Resumed;
    if (events.rounds == 0) why << "resumed, but the round never reached its score sheet; ";
    if (events.deals > 0) why << "resumed and dealt; ";
  } else if (events.deals > 0) {
    // The value 1 means lowered. A key that is absent reads as 0 and counts as still raised.
    if (eng.prefs().getInt(GameData::isTurnOverKey, 0) != 1) why << "dealt with the resume flag raised; ";
    if (!fs::exists(data / "PlayerMove.json.bad")) why << "dealt without keeping the file aside; ";
    if (log.count(engine::LogLevel::Warning, "PlayerMove.json") != 1) why << "dealt without one warning; ";
  } else {
    why << "neither resumed nor dealt; ";
  }
  if (UnexpectedErrors(log) != 0) why << UnexpectedErrors(log) << " errors; ";
  r.failure = why.str();
  // The warnings and errors of the run are added only on failure, where they help to find the
  // cause.
  if (!r.failure.empty())
    for (const auto& e : log.entries())
      if (e.level != engine::LogLevel::Info) r.failure += "\n  " + e.text;
  r.ok = r.failure.empty();
  return r;
}

// ---------------------------------------------------------------------------

struct Source {
  GameMode mode;
  uint32_t seed;
  int round;  // the round of the match the snapshots come from (3-5-8's exchanges need the second)
};

class SnapshotMutation : public ::testing::TestWithParam<Source> {
 protected:
  void SetUp() override {
    // The mode's letter and the process id keep test processes that run side by side out of each
    // other's files.
    dir_ = fs::temp_directory_path() /
           ("quelt_mutation_" + std::string(1, Letter(GetParam().mode)) + "_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    engine::Log::setConsole(false);
  }
  void TearDown() override {
    engine::Log::setConsole(true);
    // After a failure the directory stays for a look: the captured match, and the files of the
    // last start.
    if (!HasFailure()) fs::remove_all(dir_);
  }
  fs::path dir_;
};

TEST_P(SnapshotMutation, EachDamagedSnapshotIsRefusedOrPlayedToTheScoreSheet) {
  const Source source = GetParam();
  const std::vector<Stored> stored = Capture(dir_ / "match", source.mode, source.seed, source.round);
  // The first decision, the first card to play and a trick under way are the least a match should
  // give; with fewer, the test would pass with much of it never tried.
  ASSERT_GE(stored.size(), 3u) << "the match wrote too few snapshot lists";

  int runs = 0, refused = 0, resumed = 0;
  std::set<std::string> kindsTaken;
  for (const Stored& s : stored) {
    SCOPED_TRACE(s.what);
    kindsTaken.insert(std::to_string(s.playerMove["cancelList"].back()["cancelType"].get<int>()));
    // The list as written resumes.
    const Start asWritten = StartOn(dir_ / "data", source.mode, s.playerMove.dump(), s.roundInfo, source.seed);
    EXPECT_TRUE(asWritten.ok && asWritten.outcome == Outcome::Resumed) << asWritten.failure;
    for (const Mutation& m : Mutations()) {
      // Every change starts from a fresh copy, so damage never adds up and a change given up
      // halfway leaves no trace.
      json file = s.playerMove;
      GameMode mode = source.mode;
      // A change that reports success may still leave all as it was, such as a tag set to its own
      // value. Such a run would only repeat the undamaged one.
      if (!m.change(file, mode) || (file == s.playerMove && mode == source.mode)) continue;
      SCOPED_TRACE(m.name);
      const Start r = StartOn(dir_ / "data", mode, file.dump(), s.roundInfo, source.seed);
      ++runs;
      (r.outcome == Outcome::Refused ? refused : resumed) += 1;
      // Expects rather than asserts, so one failure does not keep the remaining changes from being
      // tried.
      EXPECT_TRUE(r.ok) << r.failure;
    }
  }
  std::string kinds;
  for (const auto& k : kindsTaken) kinds += (kinds.empty() ? "" : ",") + k;
  std::cout << ModeName(source.mode) << ": " << stored.size() << " snapshot lists (kinds " << kinds << "), " << runs
            << " damaged starts: " << refused << " refused and dealt afresh, " << resumed
            << " resumed to the score sheet\n";
  // Properties go into the XML report, where the counts can be read without the console text.
  RecordProperty("lists", static_cast<int>(stored.size()));
  RecordProperty("damaged_starts", runs);
  RecordProperty("refused", refused);
  RecordProperty("resumed", resumed);
}

// Found by the test framework through the type when it prints a parameter. The round is shown
// counted from 1.
void PrintTo(const Source& s, std::ostream* os) { *os << ModeName(s.mode) << ", seed " << s.seed << ", round " << s.round + 1; }

// Test names within a suite must be unique, so a second source of the same mode would need more
// than the mode in its name.
std::string SourceName(const ::testing::TestParamInfo<Source>& info) { return ModeName(info.param.mode); }

INSTANTIATE_TEST_SUITE_P(RealMatches, SnapshotMutation,
                         ::testing::Values(Source{GameMode::Normal, 3, 0}, Source{GameMode::Spades, 3, 0},
                                           Source{GameMode::Part, 3, 0}, Source{GameMode::Gommeli, 3, 0},
                                           Source{GameMode::Fixed, 5, 1}),
                         SourceName);

}  // namespace
