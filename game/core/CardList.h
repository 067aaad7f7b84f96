#pragma once
// The deck: the fifty-two cards, made once and relabelled at every new match,
// and before each deal the order in which they will be dealt (newCardList).
// Player i receives places i*L .. i*L+L-1 (L = 13, or 16 in the three-player
// modes, whose next four places are the kitty), so the first L places are
// always the human's hand. The order is the tutorial deck in the guided game,
// else a lucky deal when AILevelAndLuckyStrategy says so, else a shuffle.
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/core/CardInstance.h"
#include "game/core/GameTypes.h"
#include "game/core/SuitMap.h"

namespace Korvane::Quelt {

class CardList {
 public:
  static inline bool ShouldInitCardList = true;
  static inline int cardNumber = 0;
  static inline std::unordered_map<std::string, CardInstance*> InitialCardDic;
  // Slot k: the card labelled k-th, until a resume reorders the slots.
  static inline std::vector<CardInstance*> InitialCardList = std::vector<CardInstance*>(52, nullptr);
  static inline std::vector<CardInstance*> newCardList = std::vector<CardInstance*>(52, nullptr);
  static const std::array<std::array<const char*, 13>, 4> GuideCardStr;

  static void GameReady();
  static void SetInitialCardList();
  static void InitStandardCard();
  static void CreateNewCardList();
  static std::vector<CardInstance*> LuckyCardsCreater(GameMode gameMode);
  static std::vector<CardInstance*> LuckyCards(const SuitMap<std::vector<std::string>>& cardStrDic, GameMode gameMode);
  static void GetGuideCardInHands();
  static void CardSizeInit();

  // The card that bears (suit, number) now; no reordering of the slots changes
  // the answer. Null before the first labelling or for a number outside 2..14.
  static CardInstance* GetCard(CardSuit suit, int number);
  static CardInstance* GetCardByName(const std::string& name);

  // Drops every card; the next deal makes them again.
  static void Reset();

 private:
  static inline std::vector<std::unique_ptr<CardInstance>> cards_;
  static inline std::array<std::array<CardInstance*, 13>, 4> byIdentity_{};
};

}  // namespace Korvane::Quelt
