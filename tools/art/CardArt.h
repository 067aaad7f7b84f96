#pragma once
// Card faces (classic and festive sets) and the two card backs. A card is
// 392 × 544 pixels: the table's 196.2 × 271.8 canvas units at twice the size.
#include <string>

#include "tools/art/Canvas.h"

namespace art {

inline constexpr int kCardWidth = 392;
inline constexpr int kCardHeight = 544;

// Suits in the game's order: 0 spade, 1 heart, 2 diamond, 3 club.
inline constexpr const char* kSuitGlyph[4] = {"\u2660", "\u2665", "\u2666", "\u2663"};
inline constexpr const char* kSuitLetter[4] = {"s", "h", "d", "c"};
inline constexpr const char* kSuitName[4] = {"Spade", "Heart", "Diamond", "Club"};
inline bool isRed(int suit) { return suit == 1 || suit == 2; }

// Font pixel size at which a text's ink is `inkHeight` tall.
int sizeForInk(Canvas& c, Fonts& fonts, const std::string& text, bool bold, float inkHeight);

void drawCardFace(Canvas& c, Fonts& fonts, int suit, int number, bool festive);
void drawCardBack(Canvas& c, Fonts& fonts, bool festive);

}  // namespace art
