// Avatars, seat badges, score bars, buttons and the small pictures of the
// dialogs and guide windows.
#include <cmath>

#include "tools/art/CardArt.h"
#include "tools/art/Jobs.h"

namespace art {
namespace {

constexpr unsigned kGoldTop = 0xFFE68A, kGoldBottom = 0xF2A623;
// Seat colours, seats 0 to 3, then the colour of a negative total.
constexpr unsigned kSeat[5] = {0x2F80ED, 0x27AE60, 0xF2994A, 0x9B51E0, 0xE0453A};

// Hue in degrees, saturation and value from 0 to 1. The hue must already lie in 0 to 360, which
// the callers ensure with fmod; anything larger would fall into the last sector.
Color hsv(float h, float s, float v) {
  // c is the span between the strongest and weakest channel, x the middle channel above the
  // weakest, and m the grey added to all three. For hue 67.5, saturation 0.45 and value 0.85, c is
  // 0.3825, x about 0.335 and m 0.4675, giving roughly (0.80, 0.85, 0.47).
  float c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60.f, 2.f) - 1)), m = v - c;
  float r = 0, g = 0, b = 0;
  if (h < 60) r = c, g = x;
  else if (h < 120) r = x, g = c;
  else if (h < 180) g = c, b = x;
  else if (h < 240) g = x, b = c;
  else if (h < 300) r = x, b = c;
  else r = c, b = x;
  return {r + m, g + m, b + m, 1};
}

// Sixteen players: each its own background colour, with skin, hair, hair colour
// and accessories varied so that no two look alike.
void avatar(Canvas& c, int i) {
  // Every measure below is a fraction of the width, so the canvas must be square. y grows
  // downwards, and later fills cover earlier ones, so the order of the parts matters.
  const float w = c.width(), cx = w / 2;
  const Color skins[4] = {Color::hex(0xF6D3B3), Color::hex(0xE0A87E), Color::hex(0xB97A52), Color::hex(0x7A4E32)};
  const Color hairs[5] = {Color::hex(0x2B1D14), Color::hex(0x6B3E1F), Color::hex(0xD9A441), Color::hex(0xA33A1C),
                          Color::hex(0x8C8C8C)};
  // Steps of 67.5 degrees first return to the start after 16 players (1080 degrees, three full
  // turns), so the sixteen hues all differ and lie at least 22.5 degrees apart.
  Color bg = hsv(std::fmod(i * 67.5f, 360.f), 0.45f, 0.85f);
  // Skin and hair style both repeat every four players, so a given style always has the same skin.
  // The i / 4 term shifts the hair colour from one group of four to the next.
  Color skin = skins[(i * 3) % 4], hair = hairs[(i * 7 + i / 4) % 5];
  int style = i % 4;
  // For i from 0 to 15 this gives beards to 7 and 12 (2 is ruled out by its style) and hats to 3
  // and 10. Player 10 also wears glasses.
  bool glasses = i % 3 == 1, beard = (i % 5 == 2) && style != 2, hat = i % 7 == 3;
  auto disc = circle(cx, cx, w / 2 - 4);
  c.fill(disc, radial(bg.scaled(1.15f), bg.scaled(0.8f), cx, cx * 0.8f, w / 2));
  // Keeps a shape inside the background disc, for the parts that would otherwise run past its
  // edge, such as the shoulders, whose centre lies below the canvas.
  auto clip = [&](Sdf s) { return intersect(s, disc); };
  // Shoulders, neck, head.
  c.fill(clip(ellipse(cx, w * 1.02f, w * 0.42f, w * 0.30f)), hsv(std::fmod(i * 67.5f + 180, 360.f), 0.5f, 0.55f));
  c.fill(clip(roundRect(cx - w * 0.08f, w * 0.55f, w * 0.16f, w * 0.18f, 6)), skin.scaled(0.92f));
  // Must be painted before the head, which then covers the middle and leaves hair showing at both
  // sides.
  if (style == 1) c.fill(clip(roundRect(cx - w * 0.27f, w * 0.30f, w * 0.54f, w * 0.48f, w * 0.12f)), hair);  // long hair behind
  c.fill(ellipse(cx, w * 0.44f, w * 0.21f, w * 0.25f), skin);
  // Hair on top.
  switch (style) {
    // A shape is a signed distance, negative inside. y - w * 0.33 is negative above that height,
    // so the intersection keeps just the top of the ellipse as a hairline and leaves the face
    // uncovered. The other styles do the same with their own heights.
    case 0: c.fill(intersect(ellipse(cx, w * 0.36f, w * 0.23f, w * 0.19f), [&](float, float y) { return y - w * 0.33f; }), hair); break;
    case 1: c.fill(intersect(ellipse(cx, w * 0.37f, w * 0.25f, w * 0.21f), [&](float, float y) { return y - w * 0.34f; }), hair); break;
    case 2:
      // This style adds a small ball of hair above the head, painted first so that the cap of hair
      // overlaps its lower part.
      c.fill(circle(cx, w * 0.17f, w * 0.09f), hair);
      c.fill(intersect(ellipse(cx, w * 0.36f, w * 0.22f, w * 0.18f), [&](float, float y) { return y - w * 0.31f; }), hair);
      break;
    default:
      c.fill(intersect(ellipse(cx, w * 0.40f, w * 0.23f, w * 0.23f), [&](float, float y) { return y - w * 0.30f; }), hair);
      break;
  }
  if (hat) {
    Color h = hsv(std::fmod(i * 67.5f + 120, 360.f), 0.7f, 0.6f);
    // Painted after the hair so that it hides the top of it. The dome is cut at 0.30 of the width,
    // and the brim below, from 0.28 to 0.33, covers that cut.
    c.fill(intersect(ellipse(cx, w * 0.33f, w * 0.24f, w * 0.17f), [&](float, float y) { return y - w * 0.30f; }), h);
    c.fill(roundRect(cx - w * 0.28f, w * 0.28f, w * 0.56f, w * 0.05f, 4), h.scaled(0.8f));
  }
  // Face.
  Color dark = Color::hex(0x2A1B12);
  c.fill(circle(cx - w * 0.075f, w * 0.45f, w * 0.022f), dark);
  c.fill(circle(cx + w * 0.075f, w * 0.45f, w * 0.022f), dark);
  // The half-plane is turned round here: w * 0.53 - y is negative below the line, so only the
  // lower arc of the ring remains, as a smile.
  c.fill(intersect(ring(circle(cx, w * 0.49f, w * 0.09f), 2.2f), [&](float, float y) { return w * 0.53f - y; }),
         Color::hex(0x8E3B2E));
  // The beard is the part of an ellipse below 0.50 of the width, less a small ellipse round the
  // mouth. As it is painted after the mouth, that hole is what keeps the smile visible.
  if (beard)
    c.fill(intersect(ellipse(cx, w * 0.55f, w * 0.20f, w * 0.16f), subtract([&](float, float y) { return w * 0.50f - y; },
                                                                             ellipse(cx, w * 0.545f, w * 0.07f, w * 0.03f))),
           hair);
  if (glasses) {
    Color g = Color::hex(0x222222);
    c.fill(ring(circle(cx - w * 0.075f, w * 0.45f, w * 0.05f), 2), g);
    c.fill(ring(circle(cx + w * 0.075f, w * 0.45f, w * 0.05f), 2), g);
    c.fill(segment(cx - w * 0.025f, w * 0.45f, cx + w * 0.025f, w * 0.45f, 1.5f), g);
  }
  // Comes last so that the white rim also covers the edges of the clipped shoulders and hair.
  c.fill(ring(disc, 3), Color::hex(0xFFFFFF, 0.9f));
}

// Draws one symbol in the middle of the canvas with its ink `ink` pixels tall. The default outline
// is transparent and of zero width, so callers that omit it get the plain symbol.
void glyph(Canvas& c, Fonts& f, const char* g, Paint fill, float ink, Color outline = {0, 0, 0, 0}, int ow = 0) {
  TextStyle s;
  s.bold = false;
  s.fill = std::move(fill);
  s.outline = outline;
  s.outlineWidth = ow;
  // Symbols fill different shares of their font's height, so the size is found from the ink. The
  // weight passed here must match s.bold, or the measured and the drawn glyph would differ.
  s.size = sizeForInk(c, f, g, false, ink);
  c.text(f, g, c.width() / 2.f, c.height() / 2.f, s);
}

// A glossy rounded button face in one colour.
void button(Canvas& c, Color base, float radius) {
  float w = c.width(), h = c.height();
  // The dark base reaches 4 pixels lower than the face painted over it (h - 2 against h - 6), and
  // that strip shows as the button's thickness.
  c.fill(roundRect(2, 6, w - 4, h - 8, radius), base.scaled(0.6f));
  c.fill(roundRect(2, 2, w - 4, h - 8, radius), vertical(base.scaled(1.25f), base.scaled(0.9f), 2, h - 6));
  c.fill(roundRect(10, 7, w - 20, (h - 8) * 0.42f, radius * 0.7f), Color::hex(0xFFFFFF, 0.22f));
}

// Adds a job under "Art/" whose last path part is also its sprite name. The density is fixed at
// 200 pixels per unit, so a 256-pixel avatar covers 128 canvas units. A border is needed just for
// pictures that are stretched as nine-slices.
void add(std::vector<Job>& jobs, const std::string& folder, const std::string& table, const std::string& name, int w,
         int h, std::function<void(Canvas&, Fonts&)> paint, std::array<float, 4> border = {0, 0, 0, 0}) {
  jobs.push_back({"Art/" + folder + "/" + name, w, h, table, name, 200.f, border, std::move(paint)});
}

}  // namespace

// Appends to the list and paints nothing itself. Each painter draws in the pixel coordinates of
// the size given beside it, so changing a size means changing the numbers in its lambda too,
// except where glyph, button or avatar take them from the canvas.
void addFigureJobs(std::vector<Job>& jobs) {
  // Avatars and the rings and lock of the avatar picker.
  for (int i = 0; i < 16; ++i)
    add(jobs, "Avatars", "HeadSprite", "Head" + std::to_string(i), 256, 256, [i](Canvas& c, Fonts&) { avatar(c, i); });
  add(jobs, "Avatars", "HeadSprite", "HeadRing0", 288, 288, [](Canvas& c, Fonts&) {
    c.fill(ring(circle(144, 144, 136), 7), Color::hex(0xFFFFFF));
  });
  add(jobs, "Avatars", "HeadSprite", "HeadRing1", 288, 288, [](Canvas& c, Fonts&) {
    c.fill(ring(circle(144, 144, 134), 9), vertical(Color::hex(kGoldTop), Color::hex(kGoldBottom), 0, 288));
  });
  add(jobs, "Avatars", "HeadSprite", "HeadLock", 256, 256, [](Canvas& c, Fonts&) {
    c.fill(circle(128, 128, 124), Color::hex(0x000000, 0.55f));
    c.fill(ring(roundRect(98, 64, 60, 84, 30), 9), Color::hex(0xE6E6E6), {80, 50, 100, 100});
    // Painted over the shackle, whose outline runs down to y 148, so the body from y 112 hides its
    // lower end.
    c.fill(roundRect(80, 112, 96, 80, 14), vertical(Color::hex(kGoldTop), Color::hex(kGoldBottom), 112, 192));
    c.fill(circle(128, 145, 10), Color::hex(0x6B3A05));
    c.fill(roundRect(124, 148, 8, 24, 3), Color::hex(0x6B3A05));
  });

  // Seat badges: nil made and busted, seat colour ties, bid suits, medals, emotion bubbles and faces.
  add(jobs, "Badges", "BadgeSprite", "NilFlag0", 112, 112, [](Canvas& c, Fonts&) {
    c.fill(circle(56, 56, 52), vertical(Color::hex(0x4CD17A), Color::hex(0x1F8F4A), 4, 108));
    // The two strokes share the point (50, 74), so they join into one tick.
    c.fill(segment(34, 58, 50, 74, 7), Color::hex(0xFFFFFF));
    c.fill(segment(50, 74, 80, 40, 7), Color::hex(0xFFFFFF));
  });
  add(jobs, "Badges", "BadgeSprite", "NilFlag1", 112, 112, [](Canvas& c, Fonts&) {
    c.fill(circle(56, 56, 52), vertical(Color::hex(0xFF6B5E), Color::hex(0xC0282B), 4, 108));
    c.fill(segment(36, 36, 76, 76, 7), Color::hex(0xFFFFFF));
    c.fill(segment(76, 36, 36, 76, 7), Color::hex(0xFFFFFF));
  });
  // One counter serves as seat and as suit: Tie and Bubble read it as a seat, BidSuit as a suit.
  for (int s = 0; s < 4; ++s) {
    add(jobs, "Badges", "BadgeSprite", "Tie" + std::to_string(s), 160, 48, [s](Canvas& c, Fonts&) {
      Color k = Color::hex(kSeat[s]);
      // The points at x 16 and x 144 on the middle line cut a notch into each end, which makes the
      // band a ribbon.
      c.fill(polygon({{0, 4}, {160, 4}, {144, 24}, {160, 44}, {0, 44}, {16, 24}}), vertical(k.scaled(1.2f), k.scaled(0.85f), 4, 44));
    });
    add(jobs, "Badges", "BadgeSprite", std::string("BidSuit_") + kSuitName[s], 112, 112, [s](Canvas& c, Fonts& f) {
      c.fill(circle(56, 56, 52), Color::hex(0xFFFFFF));
      c.fill(ring(circle(56, 56, 50), 3), vertical(Color::hex(kGoldTop), Color::hex(kGoldBottom), 0, 112));
      glyph(c, f, kSuitGlyph[s], solid(isRed(s) ? Color::hex(0xD0201F) : Color::hex(0x1B1B1F)), 58);
    });
    add(jobs, "Badges", "BadgeSprite", "Bubble" + std::to_string(s), 220, 180, [s](Canvas& c, Fonts&) {
      // A speech bubble whose tail points to the seat: down-left, right, up, left.
      const std::vector<std::array<float, 2>> tails[4] = {{{40, 120}, {70, 120}, {22, 176}},
                                                           {{170, 60}, {170, 100}, {218, 90}},
                                                           {{95, 40}, {125, 40}, {110, 2}},
                                                           {{50, 60}, {50, 100}, {2, 90}}};
      Sdf body = roundRect(26, 36, 168, 100, 40);
      // Each tail's base lies inside the body (tail 0 starts at y 120, the body ends at 136).
      // Uniting them first lets the ring follow one outline, with no line drawn between body and
      // tail.
      Sdf all = unite(body, polygon(tails[s]));
      c.fill(all, Color::hex(0x000000, 0.18f));
      c.fill(all, Color::hex(0xFFFFFF));
      c.fill(ring(all, 2), Color::hex(0xBFC5CF));
    });
  }
  for (int m = 0; m < 2; ++m)
    add(jobs, "Badges", "BadgeSprite", m == 0 ? "MedalGold" : "MedalSilver", 144, 176, [m](Canvas& c, Fonts&) {
      Color ribbon = Color::hex(m == 0 ? 0xC0282B : 0x2F6FB7);
      c.fill(polygon({{44, 0}, {72, 0}, {86, 80}, {58, 80}}), ribbon);
      c.fill(polygon({{100, 0}, {72, 0}, {58, 80}, {86, 80}}), ribbon.scaled(0.8f));
      Color top = Color::hex(m == 0 ? kGoldTop : 0xF2F4F7), bottom = Color::hex(m == 0 ? kGoldBottom : 0x9AA3AE);
      // Covers the lower ends of the ribbons: the disc starts at y 52 and they reach y 80.
      c.fill(circle(72, 112, 60), vertical(top, bottom, 52, 172));
      c.fill(ring(circle(72, 112, 48), 3), bottom.scaled(0.8f));
    });
  for (int e = 0; e < 2; ++e)
    add(jobs, "Badges", "BadgeSprite", e == 0 ? "EmotionHappy" : "EmotionSad", 128, 128, [e](Canvas& c, Fonts&) {
      c.fill(circle(64, 64, 60), radial(Color::hex(0xFFE566), Color::hex(0xF5B21B), 56, 48, 70));
      Color d = Color::hex(0x5A3A0A);
      c.fill(ellipse(44, 52, 7, 10), d);
      c.fill(ellipse(84, 52, 7, 10), d);
      // Both mouths are parts of a circle of radius 28. The happy one keeps the arc below y 76 of
      // a circle centred at 70; the sad one keeps the arc above y 94 of a circle centred at 110.
      if (e == 0) c.fill(intersect(ring(circle(64, 70, 28), 4.5f), [](float, float y) { return 76 - y; }), d);
      else c.fill(intersect(ring(circle(64, 110, 28), 4.5f), [](float, float y) { return y - 94; }), d);
    });

  // Score bars (nine-slice: the caps keep their shape), seat colours then the negative total.
  for (int s = 0; s < 5; ++s)
    add(jobs, "Badges", "BadgeSprite", "Progress" + std::to_string(s), 120, 44, [s](Canvas& c, Fonts&) {
      Color k = Color::hex(kSeat[s]);
      // The 1-pixel margin and the radius of 21 add up to the border of 22, so the round caps lie
      // wholly in the unstretched slices. A larger radius needs a larger border.
      c.fill(roundRect(1, 1, 118, 42, 21), vertical(k.scaled(1.3f), k.scaled(0.85f), 1, 43));
      c.fill(roundRect(10, 5, 100, 14, 7), Color::hex(0xFFFFFF, 0.28f));
    }, {22, 22, 22, 22});

  // Buttons.
  add(jobs, "Buttons", "ButtonSprite", "NumBtn0", 140, 140, [](Canvas& c, Fonts&) { button(c, Color::hex(0x3E7CE0), 30); });
  add(jobs, "Buttons", "ButtonSprite", "NumBtn1", 140, 140, [](Canvas& c, Fonts&) { button(c, Color::hex(0xF2A623), 30); });
  add(jobs, "Buttons", "ButtonSprite", "NumBtn2", 140, 140, [](Canvas& c, Fonts&) { button(c, Color::hex(0x8D939C), 30); });
  const std::pair<const char*, unsigned> wide[] = {
      {"BidBtn0", 0x2EAD5B}, {"BidBtn1", 0x8D939C}, {"SwapBtn0", 0x8D939C}, {"SwapBtn1", 0x2EAD5B},
      {"ModeBtn0", 0x3B4A63}, {"ModeBtn1", 0xF2A623}, {"BtnGreen", 0x2EAD5B}, {"BtnRed", 0xD9453B},
      {"BtnBlue", 0x3E7CE0}, {"SwitchTrack", 0xD8D8D8}};  // the switch track is light grey, tinted by its state
  for (auto [name, colour] : wide) {
    // A plain copy for the lambda, since a structured binding cannot be captured before C++20.
    unsigned k = colour;
    // The corners must fit the 48-pixel border. The tightest is the face's lower edge, 6 pixels
    // above the bottom with a radius of 40, which takes 46.
    add(jobs, "Buttons", "ButtonSprite", name, 360, 128, [k](Canvas& c, Fonts&) { button(c, Color::hex(k), 40); },
        {48, 48, 48, 48});
  }
  add(jobs, "Buttons", "ButtonSprite", "LevelPoint0", 56, 56, [](Canvas& c, Fonts&) {
    c.fill(ring(circle(28, 28, 22), 4), Color::hex(0xFFFFFF, 0.8f));
  });
  add(jobs, "Buttons", "ButtonSprite", "LevelPoint1", 56, 56, [](Canvas& c, Fonts&) {
    c.fill(circle(28, 28, 24), vertical(Color::hex(kGoldTop), Color::hex(kGoldBottom), 4, 52));
  });
  add(jobs, "Buttons", "ButtonSprite", "Panel", 200, 200, [](Canvas& c, Fonts&) {
    c.fill(roundRect(4, 8, 192, 190, 44), Color::hex(0x000000, 0.3f));
    // The corners of shadow, panel and inner line all end within 50 pixels of the edges, inside
    // the 64-pixel border, so stretching leaves them round.
    c.fill(roundRect(4, 4, 192, 190, 44), vertical(Color::hex(0xFDFBF6), Color::hex(0xE9E3D6), 4, 194));
    c.fill(ring(roundRect(12, 12, 176, 174, 36), 2), Color::hex(0xC9A24A));
  }, {64, 64, 64, 64});
  add(jobs, "Buttons", "ButtonSprite", "WhiteEdge", 150, 150, [](Canvas& c, Fonts&) {
    c.fill(ring(roundRect(8, 8, 134, 134, 32), 6), Color::hex(0xFFFFFF));
    c.fill(ring(roundRect(8, 8, 134, 134, 32), 12), Color::hex(0xFFFFFF, 0.3f));
  });

  // Guide pointers, rating stars and the small icons.
  add(jobs, "Icons", "IconSprite", "GuideFinger", 180, 220, [](Canvas& c, Fonts& f) {
    // An ink height of 190 on the 220-pixel canvas leaves 15 pixels above and below, enough for
    // the outline of 4.
    glyph(c, f, "\u261D", solid(Color::hex(0xFFFFFF)), 190, Color::hex(0x2A2A2A), 4);
  });
  add(jobs, "Icons", "IconSprite", "GuideRing", 200, 200, [](Canvas& c, Fonts&) {
    c.fill(ring(circle(100, 100, 88), 8), Color::hex(0xFFFFFF));
  });
  add(jobs, "Icons", "IconSprite", "GuideArrow", 120, 160, [](Canvas& c, Fonts&) {
    // The shaft runs down from y 4 to 80 and the head narrows to its tip at (60, 154), so the
    // picture points down as drawn.
    Sdf arrow = polygon({{40, 4}, {80, 4}, {80, 80}, {112, 80}, {60, 154}, {8, 80}, {40, 80}});
    c.fill(arrow, vertical(Color::hex(kGoldTop), Color::hex(kGoldBottom), 4, 154));
    c.fill(ring(arrow, 2.5f), Color::hex(0x6B3A05));
  });
  add(jobs, "Icons", "IconSprite", "StarOn", 128, 128, [](Canvas& c, Fonts& f) {
    glyph(c, f, "\u2605", vertical(Color::hex(kGoldTop), Color::hex(kGoldBottom), 8, 120), 110, Color::hex(0xB37400), 2);
  });
  add(jobs, "Icons", "IconSprite", "StarOff", 128, 128, [](Canvas& c, Fonts& f) {
    // Same symbol, ink height and outline width as StarOn, so swapping the two changes the colours
    // but not the shape.
    glyph(c, f, "\u2605", solid(Color::hex(0xC9CDD3)), 110, Color::hex(0x9AA0A8), 2);
  });
  const std::pair<const char*, const char*> icons[] = {{"IconSettings", "\u2699"}, {"IconMode", "\u21C4"},
                                                       {"IconRules", "?"},         {"IconClose", "\u2715"},
                                                       {"IconSound", "\u266B"},    {"IconVideo", "\u25B6"}};
  for (auto [name, g] : icons) {
    // The string is copied into the lambda, which then owns the text it passes to glyph.
    std::string gl = g;
    add(jobs, "Icons", "IconSprite", name, 128, 128, [gl](Canvas& c, Fonts& f) {
      c.fill(circle(64, 64, 60), vertical(Color::hex(0x4A5A78), Color::hex(0x26324A), 4, 124));
      c.fill(ring(circle(64, 64, 57), 3), vertical(Color::hex(kGoldTop), Color::hex(kGoldBottom), 0, 128));
      glyph(c, f, gl.c_str(), solid(Color::hex(0xFFFFFF)), 62);
    });
  }
  add(jobs, "Icons", "IconSprite", "IconStats", 128, 128, [](Canvas& c, Fonts&) {
    c.fill(circle(64, 64, 60), vertical(Color::hex(0x4A5A78), Color::hex(0x26324A), 4, 124));
    c.fill(ring(circle(64, 64, 57), 3), vertical(Color::hex(kGoldTop), Color::hex(kGoldBottom), 0, 128));
    const float bars[3][2] = {{38, 60}, {58, 42}, {78, 72}};
    // All bars stand on y 92, so a smaller top means a taller bar: the heights are 32, 50 and 20.
    for (auto [x, top] : bars) c.fill(roundRect(x, top, 14, 92 - top, 3), Color::hex(0xFFFFFF));
  });
}

}  // namespace art
