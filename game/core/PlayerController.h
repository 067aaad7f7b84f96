#pragma once
// Makes the four players once ("Player0" to "Player3", each with its record
// and its computer player) and seats three or four of them at every deal:
// players 0..3 at seats 0..3, or in Gommeli and Fixed players 0, 1, 2 at seats
// 0, 1, 3 with the top seat empty.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/tool/Singleton.h"
#include "game/core/PlayerInfo.h"

namespace Korvane::Quelt {

class ISimpleAI;

class PlayerController : public KorvaneFrame::Tool::Singleton<PlayerController> {
 public:
  std::map<std::string, std::unique_ptr<PlayerInfo>> playersPool;
  std::vector<PlayerInfo*> playerInfos = std::vector<PlayerInfo*>(4, nullptr);
  std::vector<ISimpleAI*> AIList;

  void CreatePlayers();
  void SetAIPartner();
  // The number of seated players (3 or 4); 0 before the first deal.
  int PlayerCount() const;

 private:
  friend class KorvaneFrame::Tool::Singleton<PlayerController>;
  PlayerController() = default;
};

}  // namespace Korvane::Quelt
