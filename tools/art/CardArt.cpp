/*
 * Playing-card faces and backs are painted onto a Canvas in layers, each covering the one before:
 * paper and frame, then corner indexes, then pips, an ace or a court figure. The suit number
 * selects the glyph, ink and court tint, while the festive flag switches palette and ornaments.
 * Glyph sizes are found by measuring ink rather than set as font sizes, so symbols come out at a
 * chosen pixel height. Both entry points clear the canvas first, which leaves the corners outside
 * the rounded card transparent.
 */
#include "tools/art/CardArt.h"

#include <cmath>
#include <vector>

namespace art {
namespace {

constexpr float W = kCardWidth, H = kCardHeight;

struct Palette {
  // frameTint is indexed by suit, so its order must follow that of kSuitGlyph.
  Color paper, edge, red, dark, frameTint[4], accent;
};

const Palette kClassic{Color::hex(0xFFFEFA), Color::hex(0xB9B9B9), Color::hex(0xD0201F), Color::hex(0x1B1B1F),
                       {Color::hex(0xE6ECF7), Color::hex(0xFBE4E6), Color::hex(0xFCEBDD), Color::hex(0xE3F0E6)},
                       Color::hex(0xC9A24A)};
const Palette kFestive{Color::hex(0xFFF7E8), Color::hex(0xB22A2A), Color::hex(0xC41E3A), Color::hex(0x163A2A),
                       {Color::hex(0xE7F1EA), Color::hex(0xFBE5E2), Color::hex(0xFCEEDC), Color::hex(0xE5F0E3)},
                       Color::hex(0xD4A72C)};

// The ace is 14, not 1; numbers without a letter are printed as they are.
std::string rankText(int number) {
  switch (number) {
    case 14: return "A";
    case 13: return "K";
    case 12: return "Q";
    case 11: return "J";
    default: return std::to_string(number);
  }
}

// Pip centres of the number cards, as in a printed deck.
std::vector<std::array<float, 2>> pips(int n) {
  // These are fixed pixels, not derived from W and H, so a change of card size means redoing them.
  // The side columns lie 64 px either side of the centre.
  const float L = 132, C = 196, R = 260;
  const float t = 126, b = 418, m = 272;
  // Nines and tens have four rows in the side columns, at thirds of the height: 126, about 223,
  // about 321 and 418.
  const float q1 = t + (b - t) / 3, q2 = t + 2 * (b - t) / 3;
  switch (n) {
    case 2: return {{C, t}, {C, b}};
    case 3: return {{C, t}, {C, m}, {C, b}};
    case 4: return {{L, t}, {R, t}, {L, b}, {R, b}};
    case 5: return {{L, t}, {R, t}, {C, m}, {L, b}, {R, b}};
    case 6: return {{L, t}, {R, t}, {L, m}, {R, m}, {L, b}, {R, b}};
    // The odd pip sits halfway between the top and middle rows, at (126 + 272) / 2 = 199.
    case 7: return {{L, t}, {R, t}, {C, (t + m) / 2}, {L, m}, {R, m}, {L, b}, {R, b}};
    case 8: return {{L, t}, {R, t}, {C, (t + m) / 2}, {L, m}, {R, m}, {C, (m + b) / 2}, {L, b}, {R, b}};
    case 9: return {{L, t}, {R, t}, {L, q1}, {R, q1}, {C, m}, {L, q2}, {R, q2}, {L, b}, {R, b}};
    case 10:
      return {{L, t}, {R, t}, {C, (t + q1) / 2}, {L, q1}, {R, q1}, {L, q2}, {R, q2}, {C, (q2 + b) / 2}, {L, b}, {R, b}};
    default: return {};
  }
}

void cardShape(Canvas& c, const Palette& p, bool festive) {
  // The 2 px inset leaves room for the border, which reaches 1.5 px beyond the body's edge.
  auto body = roundRect(2, 2, W - 4, H - 4, 26);
  c.fill(body, p.paper);
  if (festive) {
    // Faint snowflakes in the paper, a red ribbon frame with a gold line.
    unsigned s = 7;
    for (int i = 0; i < 14; ++i) {
      // The fixed start value puts the flakes in the same places on every festive card. x falls in
      // 40 to 351, y in 40 to 503 and the arm length in 5 to 10.
      s = s * 1103515245u + 12345u;
      float x = 40 + (s >> 8) % 312, y = 40 + (s >> 4) % 464;
      float r = 5 + (s >> 20) % 6;
      // Three strokes through the centre, 60 degrees apart, make six arms.
      for (int k = 0; k < 3; ++k) {
        float a = k * 3.14159f / 3;
        c.fill(segment(x - r * std::cos(a), y - r * std::sin(a), x + r * std::cos(a), y + r * std::sin(a), 1.2f),
               Color::hex(0xB9D3E6, 0.55f), {x - r - 2, y - r - 2, 2 * r + 4, 2 * r + 4});
      }
    }
    c.fill(ring(roundRect(12, 12, W - 24, H - 24, 18), 3.5f), p.edge);
    c.fill(ring(roundRect(19, 19, W - 38, H - 38, 13), 1.2f), p.accent);
  }
  c.fill(ring(body, 1.5f), festive ? p.edge.withAlpha(0.9f) : p.edge);
}

// Holly: two leaves and three berries, for the festive corners.
void holly(Canvas& c, float x, float y, float s, bool flipped) {
  // Negating both offsets turns the sprig by half a turn, so the two corners match when the card
  // is turned.
  float d = flipped ? -1.f : 1.f;
  Color leaf = Color::hex(0x2E7D3A), vein = Color::hex(0x1D5426), berry = Color::hex(0xC8102E);
  c.fill(ellipse(x - 16 * s * d, y, 20 * s, 9 * s), leaf, {x - 40 * s, y - 12 * s, 80 * s, 24 * s});
  c.fill(ellipse(x + 16 * s * d, y + 4 * s * d, 20 * s, 9 * s), leaf, {x - 40 * s, y - 12 * s, 80 * s, 30 * s});
  c.fill(segment(x - 32 * s * d, y, x, y, 1.1f * s), vein, {x - 40 * s, y - 4 * s, 80 * s, 8 * s});
  for (auto [bx, by] : {std::array<float, 2>{0, -7}, {7, -1}, {-5, 2}})
    c.fill(circle(x + bx * s * d, y + by * s * d, 5.5f * s), berry, {x - 20 * s, y - 20 * s, 40 * s, 40 * s});
}

void wreath(Canvas& c, float cx, float cy, float r) {
  // No bounds are given, so the whole picture is scanned; the small leaves and berries below pass
  // boxes to avoid that.
  c.fill(ring(circle(cx, cy, r), 10), Color::hex(0x2E7D3A));
  for (int i = 0; i < 24; ++i) {
    float a = i * 6.28318f / 24;
    float x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    c.fill(ellipse(x, y, 9, 5), Color::hex(i % 2 ? 0x1D5426 : 0x3C9A4A), {x - 12, y - 12, 24, 24});
  }
  for (int i = 0; i < 8; ++i) {
    // Berries come at every third leaf's spacing; the 0.2 radian offset, about 11 degrees, moves
    // them off the leaf centres.
    float a = i * 6.28318f / 8 + 0.2f;
    float x = cx + (r + 3) * std::cos(a), y = cy + (r + 3) * std::sin(a);
    c.fill(circle(x, y, 5), Color::hex(0xC8102E), {x - 8, y - 8, 16, 16});
  }
}

}  // namespace

// Measures the text once at size 200 and scales in proportion: ink 146 px high there and 62 wanted
// gives 85. The probe has no outline, so an outline added later makes the result taller. Text
// without ink gets 20.
int sizeForInk(Canvas& c, Fonts& fonts, const std::string& text, bool bold, float inkHeight) {
  TextStyle probe;
  probe.bold = bold;
  probe.size = 200;
  auto [w, h] = c.measure(fonts, text, probe);
  if (h <= 0) return 20;
  return std::max(6, static_cast<int>(std::lround(200.f * inkHeight / h)));
}

// suit must be 0 to 3, as it indexes the glyphs and tints; number runs from 2 to 14.
void drawCardFace(Canvas& c, Fonts& fonts, int suit, int number, bool festive) {
  const Palette& p = festive ? kFestive : kClassic;
  const Color ink = isRed(suit) ? p.red : p.dark;
  const std::string glyph = kSuitGlyph[suit];
  c.clear();
  cardShape(c, p, festive);

  // Corner indexes: rank over suit, top-left and (turned) bottom-right.
  const std::string rank = rankText(number);
  TextStyle rankStyle;
  rankStyle.bold = true;
  rankStyle.fill = solid(ink);
  // Every rank is sized from the same letter, so the indexes share one font size whatever their
  // own shapes. The two-digit rank is then narrowed to 82 percent, 85 becoming 69.
  rankStyle.size = sizeForInk(c, fonts, "K", true, 62);
  if (rank == "10") rankStyle.size = rankStyle.size * 82 / 100;
  TextStyle suitStyle;
  suitStyle.bold = false;
  suitStyle.fill = solid(ink);
  suitStyle.size = sizeForInk(c, fonts, glyph, false, 46);
  const float ix = festive ? 56 : 50, rankY = festive ? 72 : 64, suitY = festive ? 132 : 124;
  c.text(fonts, rank, ix, rankY, rankStyle);
  c.text(fonts, glyph, ix, suitY, suitStyle);
  c.text(fonts, rank, W - ix, H - rankY, rankStyle, true);
  c.text(fonts, glyph, W - ix, H - suitY, suitStyle, true);
  if (festive) {
    holly(c, W - 66, 50, 1.2f, false);
    holly(c, 66, H - 50, 1.2f, true);
  }

  TextStyle pipStyle;
  pipStyle.bold = false;
  pipStyle.fill = solid(ink);
  if (number <= 10) {
    // Nines and tens get smaller pips because their rows are about 97 px apart, against 146 px in
    // a six.
    pipStyle.size = sizeForInk(c, fonts, glyph, false, number >= 9 ? 62 : 70);
    // Pips in the lower half are turned; the extra pixel keeps one on the middle line upright.
    for (auto [x, y] : pips(number)) c.text(fonts, glyph, x, y, pipStyle, y > H / 2 + 1);
    return;
  }
  if (number == 14) {
    if (festive) wreath(c, W / 2, H / 2, 108);
    else if (suit == 0) c.fill(ring(circle(W / 2, H / 2, 118), 3), p.accent);
    // The ace of suit 0 is larger than the others and, in the classic deck, ringed.
    pipStyle.size = sizeForInk(c, fonts, glyph, false, festive ? 150 : (suit == 0 ? 190 : 170));
    c.text(fonts, glyph, W / 2, H / 2, pipStyle);
    return;
  }

  // Court cards: a tinted frame with the chess figure of the rank in the suit's colour.
  const char* figure = number == 13 ? "\u265A" : number == 12 ? "\u265B" : "\u265E";
  const float fx = 90, fy = 84, fw = W - 180, fh = H - 168;
  c.fill(roundRect(fx, fy, fw, fh, 10), p.frameTint[suit]);
  c.fill(ring(roundRect(fx, fy, fw, fh, 10), 2), ink.withAlpha(0.85f));
  c.fill(ring(roundRect(fx + 8, fy + 8, fw - 16, fh - 16, 6), 1), p.accent);
  TextStyle figureStyle;
  figureStyle.bold = false;
  // The gradient spans the whole frame rather than each figure, so the upper head of a
  // double-headed card is lighter than the lower one.
  figureStyle.fill = vertical(ink.scaled(1.25f), ink.scaled(0.8f), fy, fy + fh);
  figureStyle.outline = p.accent;
  figureStyle.outlineWidth = 2;
  TextStyle small = pipStyle;
  small.size = sizeForInk(c, fonts, glyph, false, 40);
  if (festive) {
    // The wreath's band starts 74 px from its centre, leaving an opening 148 px across for the 118
    // px figure drawn over it.
    wreath(c, W / 2, H / 2 + 14, 84);
    figureStyle.size = sizeForInk(c, fonts, figure, false, 118);
    c.text(fonts, figure, W / 2, H / 2 + 14, figureStyle);
    TextStyle star;
    star.bold = false;
    star.fill = solid(p.accent);
    star.outline = Color::hex(0x8A6A10);
    star.outlineWidth = 1;
    star.size = sizeForInk(c, fonts, "\u2605", false, 44);
    c.text(fonts, "\u2605", W / 2, fy + 46, star);
    c.text(fonts, glyph, fx + 34, fy + fh - 34, small);
    c.text(fonts, glyph, fx + fw - 34, fy + fh - 34, small);
  } else {
    // Double-headed, as printed court cards are.
    c.fill(segment(fx + 14, H / 2, fx + fw - 14, H / 2, 1), ink.withAlpha(0.5f), {fx, H / 2 - 3, fw, 6});
    figureStyle.size = sizeForInk(c, fonts, figure, false, 128);
    // The heads are placed at 27 and 73 percent with opposite 10 px shifts, so each lands on the
    // other when the card is turned.
    c.text(fonts, figure, W / 2 + 10, fy + fh * 0.27f, figureStyle);
    c.text(fonts, figure, W / 2 - 10, fy + fh * 0.73f, figureStyle, true);
    c.text(fonts, glyph, fx + 30, fy + 36, small);
    c.text(fonts, glyph, fx + fw - 30, fy + fh - 36, small, true);
  }
}

void drawCardBack(Canvas& c, Fonts& fonts, bool festive) {
  c.clear();
  auto body = roundRect(2, 2, W - 4, H - 4, 26);
  c.fill(body, Color::hex(0xFFFFFF));
  c.fill(ring(body, 1.5f), Color::hex(0xB9B9B9));
  const float m = 18;
  auto inner = roundRect(m, m, W - 2 * m, H - 2 * m, 16);
  Color base = festive ? Color::hex(0xA3121B) : Color::hex(0x1E3E8C);
  Color light = festive ? Color::hex(0xC9343C) : Color::hex(0x3A61B8);
  c.fill(inner, vertical(light, base, m, H - m));
  if (festive) {
    TextStyle flake;
    flake.bold = false;
    flake.fill = solid(Color::hex(0xFFFFFF, 0.22f));
    flake.size = sizeForInk(c, fonts, "\u2744", false, 34);
    for (int row = 0; row < 9; ++row)
      for (int col = 0; col < 6; ++col) {
        // Odd rows shift by about half a column, which would push their last flake to x 379; the
        // test below drops those too near the right edge and keeps flakes clear of the 84 px
        // medallion.
        float x = 44 + col * 61 + (row % 2) * 30, y = 50 + row * 56;
        if (x < W - 30 && std::hypot(x - W / 2, y - H / 2) > 96) c.text(fonts, "\u2744", x, y, flake);
      }
    c.fill(ring(inner, 3), Color::hex(0xE1B64B));
    c.fill(circle(W / 2, H / 2, 84), Color::hex(0x7E0C14));
    c.fill(ring(circle(W / 2, H / 2, 84), 4), Color::hex(0xE1B64B));
    TextStyle star;
    star.bold = false;
    star.fill = vertical(Color::hex(0xFFE98A), Color::hex(0xE0A521), H / 2 - 60, H / 2 + 60);
    star.size = sizeForInk(c, fonts, "\u2605", false, 110);
    c.text(fonts, "\u2605", W / 2, H / 2, star);
    return;
  }
  // A fine diagonal lattice with a four-suit medallion.
  const float step = 26;
  Sdf lattice = [=](float x, float y) {
    // u and v count lattice lines along the two diagonals, with a line at each whole number.
    float u = (x + y) / step, v = (x - y) / step;
    float du = std::fabs(u - std::floor(u) - 0.5f), dv = std::fabs(v - std::floor(v) - 0.5f);
    return (0.5f - std::max(du, dv)) * step * 0.7071f - 0.9f;
  };
  // The lattice has no end of its own; intersecting it with the panel cuts it at the rounded
  // border.
  c.fill(intersect(lattice, inner), Color::hex(0xFFFFFF, 0.28f));
  c.fill(ring(inner, 2.5f), Color::hex(0xFFFFFF, 0.9f));
  c.fill(ring(roundRect(m + 10, m + 10, W - 2 * m - 20, H - 2 * m - 20, 10), 1.2f), Color::hex(0xFFFFFF, 0.6f));
  c.fill(circle(W / 2, H / 2, 86), Color::hex(0xFFFFFF));
  c.fill(ring(circle(W / 2, H / 2, 78), 2), base);
  TextStyle s;
  s.bold = false;
  // One size serves all four suits, measured on the spade.
  s.size = sizeForInk(c, fonts, "\u2660", false, 44);
  const float off = 30;
  // Clockwise from the top left, in suit order.
  const float pos[4][2] = {{-off, -off}, {off, -off}, {off, off}, {-off, off}};
  for (int suit = 0; suit < 4; ++suit) {
    s.fill = solid(isRed(suit) ? Color::hex(0xD0201F) : Color::hex(0x1B1B1F));
    c.text(fonts, kSuitGlyph[suit], W / 2 + pos[suit][0], H / 2 + pos[suit][1], s);
  }
}

}  // namespace art
