/*
 * Keeps the avatar of each player and the videos watched per avatar, and moves both between memory
 * and the preference store. LoadHeadInfo reads the texts through Stored and ParseList and replaces
 * a list only after it has passed its checks; Join writes them back. The picker changes the lists
 * through the static methods, while HeadInfoLink hands the same state to callers that know only
 * the interfaces. Changing a watch count does not store it, so SaveWatchCount must follow.
 */
#include "game/profile/HeadInfoManger.h"

#include <algorithm>
#include <bitset>
#include <charconv>
#include <climits>
#include <optional>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/LookupError.h"
#include "engine/core/StaticResets.h"
#include "game/core/GameLinks.h"
#include "game/table/TableLinks.h"

namespace Korvane::Quelt {
namespace {

engine::StaticReset gReset([] { HeadInfoManger::Reset(); });

// The table's and the start-up's view of the static class.
class HeadInfoLink final : public IHeadInfoManger, public IHeadInfoLoader {
 public:
  int PlayerHeadIndex(int playerID) const override { return HeadInfoManger::CurHeadItemIndex(playerID); }
  int CurItemIndex() const override { return HeadInfoManger::CurItemIndex(); }
  void SaveWatchCount() override { HeadInfoManger::SaveWatchCount(); }
  void LoadHeadInfo() override { HeadInfoManger::LoadHeadInfo(); }
};

bool IsAvatar(int index) { return index >= 0 && index < HeadInfoManger::kHeadCount; }

// Each avatar seen sets its bit, so {0, 4, 4, 1} fails at the second 4.
bool FourDifferentAvatars(const std::vector<int>& heads) {
  if (heads.size() != HeadInfoManger::kPlayerCount) return false;
  std::bitset<HeadInfoManger::kHeadCount> seen;
  for (int a : heads) {
    // The range is tested first because bitset::test throws for a position outside the set.
    if (!IsAvatar(a) || seen.test(static_cast<size_t>(a))) return false;
    seen.set(static_cast<size_t>(a));
  }
  return true;
}

std::string Join(const auto& values) {
  std::string out;
  // The comma depends on the text so far, so {0, 4, 8, 1} becomes "0,4,8,1" with none at either
  // end.
  for (int v : values) out += (out.empty() ? "" : ",") + std::to_string(v);
  return out;
}

// Decimal whole numbers separated by ","; nothing when a part is anything else.
std::optional<std::vector<int>> ParseList(std::string_view text) {
  // "0, 4" gives 0 and 4, as spaces around a part are dropped. "1,,2" and "1," fail on their empty
  // part. Negative numbers pass here, so the callers check the ranges.
  std::vector<int> out;
  for (size_t start = 0;;) {
    const size_t comma = text.find(',', start);
    std::string_view part = text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    int v = 0;
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
    // The whole part must be used up, so "4x" is refused; a number too large for int fails through
    // ec.
    if (part.empty() || ec != std::errc() || end != part.data() + part.size()) return std::nullopt;
    out.push_back(v);
    if (comma == std::string_view::npos) return out;
    start = comma + 1;
  }
}

// The stored text of a key: nothing when absent or empty; a value of another kind reads as damage.
std::optional<std::string> Stored(const std::string& key, bool* wrongKind) {
  const auto& prefs = engine::Engine::current().prefs();
  *wrongKind = false;
  // Tested first, so that getting the default back below can only mean a value that is not text.
  // Join never writes that default, as it yields numbers and commas.
  if (!prefs.hasKey(key)) return std::nullopt;
  static const std::string kNotText = "\x01";
  std::string text = prefs.getString(key, kNotText);
  if (text == kNotText) {
    *wrongKind = true;
    return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  return text;
}

// A stored value quoted for the log, shortened when long.
std::string Quoted(const std::string& text) {
  constexpr size_t kShown = 48;
  return "\"" + (text.size() > kShown ? text.substr(0, kShown) + "..." : text) + "\"";
}

}  // namespace

// Built once, on the first call; the reference stays valid for the rest of the run.
const std::vector<int>& HeadInfoManger::ShouldWatchAdCount() {
  static const std::vector<int> needed(kHeadCount, 1);
  return needed;
}

void HeadInfoManger::Reset() {
  hasWatchAdCount.assign(kFirstWatchCounts.begin(), kFirstWatchCounts.end());
  freeIndexList.clear();
  PlayerHeadIndex = kFirstHeads;
}

void HeadInfoManger::RegisterLinks() {
  // Static because the links keep a pointer to it after this method has returned.
  static HeadInfoLink link;
  TableLinks::Set(static_cast<IHeadInfoManger*>(&link));
  GameLinks::Set(static_cast<IHeadInfoLoader*>(&link));
}

int HeadInfoManger::CurHeadItemIndex(int PlayerIndex) {
  if (PlayerIndex < 0 || PlayerIndex >= kPlayerCount)
    throw engine::LookupError("HeadInfoManger: no player " + std::to_string(PlayerIndex));
  return PlayerHeadIndex[static_cast<size_t>(PlayerIndex)];
}

void HeadInfoManger::UpdateHeadItemIndex(int PlayerIndex, int value) {
  if (PlayerIndex < 0 || PlayerIndex >= kPlayerCount || !IsAvatar(value)) {
    engine::Log::warning("HeadInfoManger: player " + std::to_string(PlayerIndex) + " cannot take avatar " +
                         std::to_string(value));
    return;
  }
  // The holder gets the player's old avatar before that entry is overwritten. From {0, 4, 8, 1},
  // giving 8 to player 0 leaves {8, 4, 0, 1}. If the player already holds the avatar, the list
  // stays the same. This keeps the four different, which LoadHeadInfo demands of a stored list.
  auto holder = std::find(PlayerHeadIndex.begin(), PlayerHeadIndex.end(), value);
  if (holder != PlayerHeadIndex.end()) *holder = PlayerHeadIndex[static_cast<size_t>(PlayerIndex)];
  PlayerHeadIndex[static_cast<size_t>(PlayerIndex)] = value;
  SavePlayerHeadIndex();
}

void HeadInfoManger::SavePlayerHeadIndex() {
  engine::Engine::current().prefs().setString(CurHeadItemIndexKey, Join(PlayerHeadIndex));
}

void HeadInfoManger::UpdateWatchAdCount(int index) {
  int& count = hasWatchAdCount[static_cast<size_t>(std::clamp(index, 0, kHeadCount - 1))];
  // Stops at the largest int, as one more would overflow.
  if (count < INT_MAX) ++count;
}

void HeadInfoManger::SaveWatchCount() {
  engine::Engine::current().prefs().setString(HeadIconInfoKey, Join(hasWatchAdCount));
}

float HeadInfoManger::GetHeadItemProgress(int itemIndex) {
  if (!IsAvatar(itemIndex)) return 0.f;
  const auto i = static_cast<size_t>(itemIndex);
  // Goes above 1 when more videos were watched than needed, so test for at least 1, not for
  // equality.
  return static_cast<float>(hasWatchAdCount[i]) / static_cast<float>(ShouldWatchAdCount()[i]);
}

// The two lists are judged apart: damaged avatars do not stop the watch counts from loading.
void HeadInfoManger::LoadHeadInfo() {
  bool wrongKind = false;
  const auto heads = Stored(CurHeadItemIndexKey, &wrongKind);
  if (heads || wrongKind) {
    const auto v = heads ? ParseList(*heads) : std::nullopt;
    // Checked in full before the copy, so a bad list never leaves the players half changed.
    const bool fits = v && FourDifferentAvatars(*v);
    if (fits)
      std::copy(v->begin(), v->end(), PlayerHeadIndex.begin());
    else
      engine::Log::warning(CurHeadItemIndexKey + " holds " + (heads ? Quoted(*heads) : "no text") +
                           ", not four different avatars 0 to 15; the players keep " + Join(PlayerHeadIndex));
  }

  const auto counts = Stored(HeadIconInfoKey, &wrongKind);
  // Nothing stored is the normal first start and gives no warning; a value of the wrong kind goes
  // on to the one below.
  if (!counts && !wrongKind) return;
  const auto c = counts ? ParseList(*counts) : std::nullopt;
  // The failed parse is tested first, since the other two tests read the list.
  if (!c || c->size() != static_cast<size_t>(kHeadCount) || std::any_of(c->begin(), c->end(), [](int n) { return n < 0; })) {
    engine::Log::warning(HeadIconInfoKey + " holds " + (counts ? Quoted(*counts) : "no text") +
                         ", not sixteen watch counts; the avatars keep " + Join(hasWatchAdCount));
    return;
  }
  hasWatchAdCount = *c;
  // Done after the stored counts are taken over, which would otherwise overwrite the 1.
  for (int i : freeIndexList)
    if (IsAvatar(i)) hasWatchAdCount[static_cast<size_t>(i)] = 1;
}

}  // namespace Korvane::Quelt
