/*
 * Keeps the round's decision snapshots in memory, writes them out as one JSON text, and rebuilds
 * the table from the newest one after a restart. Pushes append to cancelStack and cancelList
 * together, and pops shorten both; the list is what gets written, the stack is what gets undone. A
 * resume runs from LoadPlayerMove, which checks the whole file before the lists are filled,
 * through LoadLastGameState to Cancel. Cancel pops a snapshot, writes it into the running round
 * and only then has a mode-specific method lay out the table. LoadLastGameState finally starts the
 * step that the snapshot's kind names.
 */
#include "game/core/CancelManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Storage.h"
#include "engine/core/StoredJson.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIManager.h"
#include "game/core/GameCardInfo.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/GameData.h"
#include "game/core/GameFSM.h"
#include "game/core/GameLinks.h"
#include "game/core/PlayerController.h"
#include "game/core/PlayerInfo.h"
#include "game/core/SnapshotRule.h"

namespace Korvane::Quelt {
namespace {

// At most one bid-phase snapshot and one per human turn (some 25 KB); the
// limit only keeps a foreign file from being read whole.
constexpr std::size_t kFileLimit = 256 * 1024;

std::vector<PlayerInfo*>& players() { return PlayerController::GetInstance()->playerInfos; }

}  // namespace

// An empty path means there is nowhere to store: no engine is current, or its data directory is
// empty. Writing then does nothing and reading reports "missing".
std::filesystem::path CancelManager::FilePath() {
  if (!engine::Engine::hasCurrent() || engine::Engine::current().dataDir().empty()) return {};
  return engine::Engine::current().dataDir() / kFileName;
}

// ---------------------------------------------------------------------------
// The stack and the file

void CancelManager::AddItem(const CancelInit& item, bool save) {
  // Appends only. Emptying the stack before a bid-phase push is up to the caller.
  cancelStack.push_back(item);
  cancelList.push_back(item);
  if (save) SavePlayerMove();
}

// The stored file itself is not touched here; only the lists are emptied and GameData is told that
// no snapshots are stored.
void CancelManager::Clear() {
  cancelStack.clear();
  cancelList.clear();
  GameData::RoundSnapshotsStored(false);
}

std::string CancelManager::ToJson() const {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const CancelInit& c : cancelList) list.push_back(c.ToJson());
  nlohmann::ordered_json j;
  j["cancelList"] = std::move(list);
  return j.dump();
}

void CancelManager::SavePlayerMove() {
  // Without a data directory (model-only runs) there is nowhere to write: skip building the text.
  if (FilePath().empty()) return;
  WriteToFile(ToJson());
}

void CancelManager::WriteToFile(const std::string& text) {
  const auto path = FilePath();
  if (path.empty()) return;
  // Replaced in one step: a kill leaves the old list or the new one. Once the
  // round's snapshots are on disk the stored resume flag may rise.
  switch (engine::Engine::current().saves().write(path, text)) {
    // The flag rises only for a write that has landed. A waiting one leaves it as it was, so the
    // flag does not run ahead of the file.
    case engine::SaveQueue::Saved::Landed: GameData::RoundSnapshotsStored(true); break;
    case engine::SaveQueue::Saved::Waiting: break;
    case engine::SaveQueue::Saved::Refused: engine::Log::error("Level exists. Please delete it before save"); break;
  }
}

std::optional<std::vector<CancelInit>> CancelManager::ReadPlayerMove(std::string* why) const {
  // Apart from "missing" and "empty", each reason starts with a verb, because AbandonResume puts
  // it straight after the file name in its warning.
  auto fail = [why](const std::string& reason) {
    if (why) *why = reason;
    return std::nullopt;
  };
  const auto path = FilePath();
  if (path.empty()) return fail("missing");
  const auto text = engine::Storage::read(path, kFileLimit);
  if (text.missing()) return fail("missing");
  if (!text.ok()) return fail("is " + text.why);
  if (text.bytes.empty()) return fail("empty");
  std::string reason;
  const auto parsed = engine::StoredJson::parse(text.bytes, &reason);
  if (!parsed) return fail("is " + reason);
  if (!parsed->is_object() || !parsed->contains("cancelList") || !(*parsed)["cancelList"].is_array())
    return fail("is not a list of snapshots");
  const GameMode mode = GameConstThisGame::gameMode;
  std::vector<CancelInit> list;
  for (const auto& item : (*parsed)["cancelList"]) {
    auto snapshot = CancelInit::FromJson(item, &reason);
    // Only accepted snapshots are in the list, so its size is the zero-based position of the
    // failing one: if the third does not fit, two are stored and the message says "snapshot 2".
    if (!snapshot) return fail("does not fit the running mode " + std::string(ModeName(mode)) + " (snapshot " +
                               std::to_string(list.size()) + ": " + reason + ")");
    list.push_back(std::move(*snapshot));
  }
  // Runs once every snapshot has been read on its own, since this rule judges them together. An
  // empty cancelList array gets this far too.
  if (auto refusal = SnapshotRule::Refusal(list, mode))
    return fail("is not a round of " + std::string(ModeName(mode)) + " the game can go on with (" + *refusal + ")");
  return list;
}

// The list read here is thrown away; LoadPlayerMove reads the file again later and handles a
// failure of its own, so neither call relies on the other's result.
bool CancelManager::CheckResume() {
  std::string why;
  if (ReadPlayerMove(&why)) return true;
  AbandonResume(why);
  return false;
}

void CancelManager::AbandonResume(const std::string& why) {
  GameData::isPlayingLastGame(false);
  // Compared with the exact words ReadPlayerMove sets; rewording them there would turn a plain
  // absence of a file into a warning. Dealing is left to the caller.
  if (why == "missing" || why == "empty") {
    engine::Log::info(std::string(kFileName) + " is " + why + ", nothing to resume: a fresh deal");
    return;
  }
  const auto path = FilePath();
  engine::Log::warning(std::string(kFileName) + " " + why + "; " + engine::Storage::keepAsideNote(path) +
                       ", the round is dealt afresh");
}

// ---------------------------------------------------------------------------
// The resume

void CancelManager::LoadPlayerMove() {
  std::string why;
  auto list = ReadPlayerMove(&why);
  if (!list) {
    // The table was laid out for a resume; the round starts over with a deal.
    AbandonResume(why);
    GameFSM::DealRound();
    return;
  }
  // Not saved, because these snapshots have just come from the file. AddItem appends, so both
  // lists are expected to be empty here.
  for (const CancelInit& c : *list) AddItem(c, false);
  LoadLastGameState();
}

void CancelManager::LoadLastGameState() {
  IGameModule& table = GameLinks::gameModule();
  if (cancelStack.empty()) {
    table.SetGameModeBtnState(true, false);
    return;
  }
  // By the newest snapshot's kind: a card to play, or the bid-phase step it was taken at.
  if (cancelStack.back().cancelType == CancelType::DropCard) {
    GameData::ShouldShowNewGameMode(true);
    Cancel(true);
    GameLinks::gameRecorder().Resume();
    MarkDealDone();
    if (GameFSM* fsm = GameFSM::instance) {
      fsm->hasBeenChooseBid = true;
      fsm->isPlayerTurn = true;
    }
    table.ResetGameLogo(true);
  } else {
    GameData::ShouldShowNewGameMode(false);
    // Copied before Cancel, which pops this entry; the RewardSwapCard case below needs it again.
    const CancelInit newest = cancelStack.back();
    const CancelType kind = Cancel(true);
    GameLinks::gameRecorder().Resume();
    MarkDealDone();
    auto& anim = GameLinks::animationManager();
    switch (kind) {
      case CancelType::CallBid: anim.CallBidAnim(true); break;
      case CancelType::RewardSwapCard:
        // Back on the list: the 3-5-8 loop takes it only at a fresh hand, and without
        // it the human's first card to play would stand alone in the file.
        AddItem(newest, false);
        anim.CallBidAnim(true);
        break;
      case CancelType::SelectTrump: anim.SelectTrumpSuit(); break;
      case CancelType::SwapCard: {
        auto& ps = players();
        const int mover = GameController::GetInstance()->nowMovePlayerIndex;
        // A mover index outside the seats, or an empty seat, skips only the clearing; the exchange
        // module is still loaded.
        if (mover >= 0 && mover < static_cast<int>(ps.size()) && ps[mover]) ps[mover]->swapCards.clear();
        table.ResetGameLogo(true);
        KorvaneFrame::UI::UIManager::GetInstance()->LoadModule("SwapCardsModule", KorvaneFrame::UI::CanvasType::UICanvas);
        break;
      }
      // Handled by the branch above, so it is not reached; it is listed to keep the switch
      // complete.
      case CancelType::DropCard: break;
    }
  }
  table.SetGameModeBtnState(true, false);
}

CancelInit CancelManager::GetLastItem(bool /*gameLoad*/) {
  // Needs a non-empty stack, which Cancel checks first. The copy has to be taken before pop_back
  // destroys the element.
  CancelInit last = cancelStack.back();
  cancelStack.pop_back();
  // The file still holds it until the next push.
  if (!cancelList.empty()) cancelList.pop_back();
  return last;
}

CancelType CancelManager::Cancel(bool gameLoad) {
  if (cancelStack.empty()) {
    engine::Log::info("No Move Can Be Cancel");
    // The same value a real CallBid snapshot gives, so a caller cannot tell an empty stack from
    // the result. LoadLastGameState therefore tests the stack before calling.
    return CancelType::CallBid;
  }
  CancelInit snapshot = GetLastItem(gameLoad);
  // Must come before the restore calls: most of the table's methods are given no snapshot, so the
  // running round has to hold the restored values by then.
  snapshot.ReadPro();
  switch (GameConstThisGame::gameMode) {
    case GameMode::Normal:
    case GameMode::Spades: RestoreGame_Solo(snapshot); break;
    case GameMode::Part: RestoreGame_Part(snapshot); break;
    case GameMode::Gommeli:
    case GameMode::Fixed: RestoreGame_Three(snapshot); break;
  }
  auto& ps = players();
  for (size_t i = 1; i < ps.size(); ++i) {
    if (!ps[i] || !ps[i]->mySimpleAI()) continue;
    ps[i]->mySimpleAI()->UpdateCardText();
    // The last argument is true only for the final seat: with four players at i = 3, with three at
    // i = 2. Seat 0 is left out of this loop but included in the next one.
    ps[i]->mySimpleAI()->UpdateCardSuitInfo(-1, i + 1 == ps.size());
  }
  for (PlayerInfo* p : ps)
    if (p) p->InitHandCardInfo();
  GameCardInfo::UpdateTopCardDic();
  return snapshot.cancelType;
}

void CancelManager::MarkDealDone() {
  // Set before the engine check, so a run without an engine also counts as dealt. A deck that is
  // not found only skips the move.
  GameLinks::cardController().SetAlreadyGiveCard(true);
  if (!engine::Engine::hasCurrent()) return;
  if (engine::Object* deck = engine::Engine::current().findWithTag("CardsList"))
    if (auto* rect = engine::RectTransform::of(deck)) rect->setLocalPosition({2000.f, 0.f, 0.f});
}

// ---------------------------------------------------------------------------
// The table from a snapshot

void CancelManager::RestoreBidPhase(const CancelInit& cancelInit, bool withKitty) {
  IGameModule& table = GameLinks::gameModule();
  table.RestoreHumanHand();
  // Only the kitty exchange makes the hand cards touchable here. RewardSwapCard and SwapCard
  // restore no bid bubbles.
  if (cancelInit.cancelType == CancelType::SwapCard) table.SetTouchable("Player0HandCard#", true);
  if (withKitty) table.RestoreKitty();
  if (cancelInit.cancelType == CancelType::CallBid) table.RestoreBidBubbles(false);
  if (cancelInit.cancelType == CancelType::SelectTrump) table.RestoreBidBubbles(true);
}

void CancelManager::RestoreGame_Solo(const CancelInit& cancelInit) {
  IGameModule& table = GameLinks::gameModule();
  table.RestoreClosedHands(false);
  if (cancelInit.cancelType == CancelType::DropCard)
    table.RestoreCurrentTrick();
  else
    RestoreBidPhase(cancelInit, false);
}

void CancelManager::RestoreGame_Part(const CancelInit& cancelInit) {
  IGameModule& table = GameLinks::gameModule();
  const bool dropCard = cancelInit.cancelType == CancelType::DropCard;
  // Unlike the solo and three-player layouts, which pass false every time, this one passes true
  // once cards are being played.
  table.RestoreClosedHands(dropCard);
  if (dropCard)
    table.RestoreCurrentTrick();
  else
    RestoreBidPhase(cancelInit, false);
}

void CancelManager::RestoreGame_Three(const CancelInit& cancelInit) {
  IGameModule& table = GameLinks::gameModule();
  table.RestoreClosedHands(false);
  if (cancelInit.cancelType == CancelType::DropCard) {
    table.RestoreCurrentTrick();
    return;
  }
  RestoreBidPhase(cancelInit, true);
  // For example, Fixed at SelectTrump hides the bid board, while Fixed at CallBid and Gommeli at
  // any step leave it alone. It follows RestoreBidPhase, which has just restored the bubbles for
  // SelectTrump.
  const bool fixedBadges =
      cancelInit.cancelType == CancelType::SelectTrump || cancelInit.cancelType == CancelType::SwapCard;
  if (fixedBadges && GameConstThisGame::gameMode == GameMode::Fixed) table.SetShowBidBoard(false, false);
}

}  // namespace Korvane::Quelt
