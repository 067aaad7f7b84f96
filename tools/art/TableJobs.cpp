// Table backgrounds and theme logos, the suit emblems and trump-broken pictures,
// and the pictures with words in English and Turkish.
#include <cmath>

#include "tools/art/CardArt.h"
#include "tools/art/Jobs.h"

namespace art {
namespace {

// Colours of one felt as 0xRRGGBB: the background fades from centre to edge, and line is used for
// the two ovals. ThemeLogo uses the same centre and edge, so a logo matches its table.
struct Theme {
  unsigned centre, edge, line;
};
// Green, blue and red felt: the theme indexes 0, 1 and 2.
constexpr Theme kThemes[3] = {{0x24834D, 0x0B3A21, 0x5DB07E}, {0x2A63A6, 0x0B2446, 0x6C9BD6}, {0xA02A36, 0x3F0E16, 0xD46A74}};

constexpr unsigned kGoldTop = 0xFFE68A, kGoldBottom = 0xF2A623, kGoldEdge = 0x6B3A05;

// Words per language: English, Turkish.
struct Words {
  const char* sprite;
  const char* text[2];
  int width, height;  // pixels
};
// Each entry becomes two pictures, one per language, in the same pixel size. A longer translation
// is therefore set in smaller type, not on a wider canvas.
constexpr Words kWords[] = {
    {"FINISHED", {"FINISHED", "BİTTİ"}, 840, 220},
    {"Attention", {"ATTENTION", "DİKKAT"}, 600, 170},
    {"CONTINUE", {"CONTINUE", "DEVAM"}, 600, 150},
    {"TutorialComplete", {"TUTORIAL COMPLETE", "EĞİTİM TAMAMLANDI"}, 1120, 220},
    {"WIN", {"WINNER", "KAZANAN"}, 720, 250},
};
// Indexed by language first, then by suit in the order of kSuitGlyph; a different order would put
// the wrong word beside a suit.
constexpr const char* kSuitWord[2][4] = {{"SPADES", "HEARTS", "DIAMONDS", "CLUBS"}, {"MAÇA", "KUPA", "KARO", "SİNEK"}};
constexpr const char* kTrumpWord[2] = {"TRUMP", "KOZ"};
constexpr const char* kBrokenWord[2] = {"BROKEN", "KIRILDI"};

Color suitInk(int suit) { return isRed(suit) ? Color::hex(0xD0201F) : Color::hex(0x1B1B1F); }

void background(Canvas& c, const Theme& t) {
  float w = c.width(), h = c.height();
  // A constant distance of -1 counts as inside everywhere, so the gradient covers the whole canvas
  // and leaves no transparent pixel, as a picture written as JPEG requires.
  c.fill([](float, float) { return -1.f; }, radial(Color::hex(t.centre), Color::hex(t.edge), w / 2, h * 0.46f, h * 0.72f));
  c.grain(0.05f, t.centre);
  Color line = Color::hex(t.line, 0.35f);
  // Drawn after the grain, so the lines stay smooth. Both ovals share the gradient's centre, 0.46
  // of the height, which is 883 of 1920 pixels.
  c.fill(ring(ellipse(w / 2, h * 0.46f, w * 0.40f, h * 0.25f), 2.5f), line);
  c.fill(ring(ellipse(w / 2, h * 0.46f, w * 0.37f, h * 0.23f), 1.2f), line.withAlpha(0.22f));
}

void goldWords(Canvas& c, Fonts& f, const std::string& text, float maxW, float maxH, float cx, float cy) {
  TextStyle s;
  s.bold = true;
  s.outline = Color::hex(kGoldEdge);
  s.outlineWidth = 6;
  s.shadow = Color::hex(0x000000, 0.35f);
  s.shadowDx = 0;
  s.shadowDy = 7;
  s.size = 200;
  // The style goes into the fit, so weight, outline and shadow must be set before this call.
  s.size = c.fitSize(f, text, s, maxW, maxH);
  auto [w, h] = c.measure(f, text, s);
  // The gradient is given in canvas coordinates, so it needs the fitted text's height; measured at
  // any other size, the gold would not run from the top of the letters to the bottom.
  s.fill = vertical(Color::hex(kGoldTop), Color::hex(kGoldBottom), cy - h / 2.f, cy + h / 2.f);
  c.text(f, text, cx, cy, s);
}

// Draws one suit on a white and gold disc, or all four when suit is negative. The canvas must be
// square, as only the width is used.
void emblem(Canvas& c, Fonts& f, int suit) {
  float w = c.width(), r = w / 2 - 6;
  c.fill(circle(w / 2, w / 2, r), radial(Color::hex(0xFFFFFF), Color::hex(0xE9E4D8), w / 2, w * 0.4f, r));
  c.fill(ring(circle(w / 2, w / 2, r - 5), 5), vertical(Color::hex(kGoldTop), Color::hex(kGoldBottom), 0, w));
  c.fill(ring(circle(w / 2, w / 2, r - 16), 1.5f), Color::hex(0xC9A24A));
  TextStyle s;
  s.bold = false;
  if (suit >= 0) {
    s.fill = solid(suitInk(suit));
    s.size = sizeForInk(c, f, kSuitGlyph[suit], false, w * 0.5f);
    c.text(f, kSuitGlyph[suit], w / 2, w / 2, s);
    return;
  }
  const float o = w * 0.17f;
  // Offsets in suit order, clockwise from the top left: spade, heart, diamond, club. On the
  // 320-pixel logo each symbol sits 54.4 pixels from the centre on both axes, with ink 83.2 pixels
  // tall.
  const float pos[4][2] = {{-o, -o}, {o, -o}, {o, o}, {-o, o}};
  for (int k = 0; k < 4; ++k) {
    s.fill = solid(suitInk(k));
    s.size = sizeForInk(c, f, kSuitGlyph[k], false, w * 0.26f);
    c.text(f, kSuitGlyph[k], w / 2 + pos[k][0], w / 2 + pos[k][1], s);
  }
}

// Draws the whole suit, or only the crack when broken is set. Both take their positions from the
// width, so on canvases of equal size the crack falls in the right place over the suit.
void bigSuit(Canvas& c, Fonts& f, int suit, bool broken) {
  float w = c.width();
  TextStyle s;
  s.bold = false;
  s.size = sizeForInk(c, f, kSuitGlyph[suit], false, w * 0.82f);
  Color ink = suitInk(suit);
  s.outline = Color::hex(0xFFFFFF);
  s.outlineWidth = 8;
  s.shadow = Color::hex(0x000000, 0.3f);
  s.shadowDy = 8;
  s.fill = vertical(ink.scaled(1.35f), ink.scaled(0.85f), w * 0.1f, w * 0.9f);
  if (!broken) {
    c.text(f, kSuitGlyph[suit], w / 2, w / 2, s);
    return;
  }
  // The crack that fades in over the whole suit: jagged white lines through its middle.
  const float pts[][2] = {{0.30f, 0.08f}, {0.44f, 0.30f}, {0.36f, 0.42f}, {0.55f, 0.58f}, {0.47f, 0.70f}, {0.62f, 0.93f}};
  // Six points give five strokes, hence the test on i + 1. Each white stroke of 6 lies on a
  // half-transparent black one of 10, which leaves a dark edge on both sides.
  for (size_t i = 0; i + 1 < std::size(pts); ++i) {
    c.fill(segment(pts[i][0] * w, pts[i][1] * w, pts[i + 1][0] * w, pts[i + 1][1] * w, 10), Color::hex(0x000000, 0.5f));
    c.fill(segment(pts[i][0] * w, pts[i][1] * w, pts[i + 1][0] * w, pts[i + 1][1] * w, 6), Color::hex(0xFFFFFF));
  }
  // Two thinner side cracks, each starting at a corner of the main line, its second and its fourth
  // point; move those points and these must follow.
  c.fill(segment(0.44f * w, 0.30f * w, 0.66f * w, 0.34f * w, 4.5f), Color::hex(0xFFFFFF));
  c.fill(segment(0.55f * w, 0.58f * w, 0.33f * w, 0.66f * w, 4.5f), Color::hex(0xFFFFFF));
}

void caption(Canvas& c, Fonts& f, const std::string& text, Color fill, Color edge, bool cracked) {
  TextStyle s;
  s.bold = true;
  s.outline = edge;
  s.outlineWidth = 5;
  s.shadow = Color::hex(0x000000, 0.35f);
  s.shadowDy = 5;
  s.size = 120;
  // Leaves 8 pixels free on each side: a 440 × 130 caption gets its text fitted into 424 × 114.
  s.size = c.fitSize(f, text, s, c.width() - 16.f, c.height() - 16.f);
  s.fill = solid(fill);
  c.text(f, text, c.width() / 2.f, c.height() / 2.f, s);
  // Must follow the text, since it darkens the letters. The points run left to right along the
  // upper edge and back along the lower one, forming a jagged band about 5% of the height thick.
  if (cracked)
    c.fill(polygon({{0, c.height() * 0.50f}, {c.width() * 0.35f, c.height() * 0.42f}, {c.width() * 0.55f, c.height() * 0.58f},
                    {c.width() * 1.f, c.height() * 0.47f}, {c.width() * 1.f, c.height() * 0.52f},
                    {c.width() * 0.55f, c.height() * 0.63f}, {c.width() * 0.35f, c.height() * 0.47f},
                    {0, c.height() * 0.55f}}),
           Color::hex(0x000000, 0.45f));
}

}  // namespace

void addTableJobs(std::vector<Job>& jobs) {
  for (int t = 0; t < 3; ++t) {
    // At 100 pixels per unit the picture covers 1080 × 1920 canvas units, while the other pictures
    // here have 200. The final true sets Job::photo.
    jobs.push_back({"Art/Tables/BGImage" + std::to_string(t), 1080, 1920, "MultiThemeSprite", "BGImage" + std::to_string(t),
                    100.f, {0, 0, 0, 0}, [t](Canvas& c, Fonts&) { background(c, kThemes[t]); }, true});
    jobs.push_back({"Art/Tables/ThemeLogo" + std::to_string(t), 200, 200, "MultiThemeSprite",
                    "ThemeLogo" + std::to_string(t), 200.f, {0, 0, 0, 0}, [t](Canvas& c, Fonts& f) {
                      c.fill(circle(100, 100, 94), radial(Color::hex(kThemes[t].centre), Color::hex(kThemes[t].edge), 100, 90, 100));
                      c.fill(ring(circle(100, 100, 90), 5), vertical(Color::hex(kGoldTop), Color::hex(kGoldBottom), 0, 200));
                      TextStyle s;
                      s.bold = false;
                      s.fill = solid(Color::hex(0xFFFFFF, 0.92f));
                      // Green shows the club, blue the spade and red the heart.
                      const char* g = kSuitGlyph[t == 0 ? 3 : t == 1 ? 0 : 1];
                      s.size = sizeForInk(c, f, g, false, 88);
                      c.text(f, g, 100, 100, s);
                    }});
  }

  // Suit -1 selects the emblem with all four suits.
  jobs.push_back({"Art/Suits/Logo", 320, 320, "MultiSuitSprite", "Logo", 200.f, {0, 0, 0, 0},
                  [](Canvas& c, Fonts& f) { emblem(c, f, -1); }});
  for (int s = 0; s < 4; ++s) {
    std::string suit = kSuitName[s];
    jobs.push_back({"Art/Suits/Logo_" + suit, 320, 320, "MultiSuitSprite", "Logo_" + suit, 200.f, {0, 0, 0, 0},
                    [s](Canvas& c, Fonts& f) { emblem(c, f, s); }});
    jobs.push_back({"Art/Suits/BGFull_" + suit, 440, 440, "MultiSuitSprite", "BGFull_" + suit, 200.f, {0, 0, 0, 0},
                    [s](Canvas& c, Fonts& f) { bigSuit(c, f, s, false); }});
    jobs.push_back({"Art/Suits/BGBroke_" + suit, 440, 440, "MultiSuitSprite", "BGBroke_" + suit, 200.f, {0, 0, 0, 0},
                    [s](Canvas& c, Fonts& f) { bigSuit(c, f, s, true); }});
    for (int l = 0; l < 2; ++l) {
      // The suffix carries suit and language: "_Heart_1" gives LeftFullText_Heart_1, which reads
      // "KUPA", and RightFullText_Heart_1, which reads "KOZ".
      std::string tail = "_" + suit + "_" + std::to_string(l);
      std::string word = kSuitWord[l][s];
      Color ink = isRed(s) ? Color::hex(0xE23A36) : Color::hex(0x2A2A33);
      jobs.push_back({"Art/Suits/LeftFullText" + tail, 440, 130, "MultiSuitSprite", "LeftFullText" + tail, 200.f,
                      {0, 0, 0, 0},
                      [=](Canvas& c, Fonts& f) { caption(c, f, word, Color::hex(0xFFFFFF), ink, false); }});
      // The right-hand words do not depend on the suit, yet each suit gets its own copy, so every
      // left picture has a right one with the same suffix.
      jobs.push_back({"Art/Suits/RightFullText" + tail, 440, 130, "MultiSuitSprite", "RightFullText" + tail, 200.f,
                      {0, 0, 0, 0}, [=](Canvas& c, Fonts& f) {
                        caption(c, f, kTrumpWord[l], Color::hex(kGoldTop), Color::hex(kGoldEdge), false);
                      }});
      jobs.push_back({"Art/Suits/LeftBrokeText" + tail, 440, 130, "MultiSuitSprite", "LeftBrokeText" + tail, 200.f,
                      {0, 0, 0, 0},
                      [=](Canvas& c, Fonts& f) { caption(c, f, word, Color::hex(0xD9D9D9), ink, true); }});
      jobs.push_back({"Art/Suits/RightBrokeText" + tail, 440, 130, "MultiSuitSprite", "RightBrokeText" + tail, 200.f,
                      {0, 0, 0, 0}, [=](Canvas& c, Fonts& f) {
                        caption(c, f, kBrokenWord[l], Color::hex(0xFF8A3D), Color::hex(0x5A1A05), true);
                      }});
    }
  }

  for (int l = 0; l < 2; ++l)
    for (const auto& w : kWords) {
      std::string name = std::string(w.sprite) + "_" + std::to_string(l);
      std::string text = w.text[l];
      int width = w.width, height = w.height;
      // The language appears in the folder, the table and the name, and the three must agree: the
      // Turkish "WIN" is Art/Words/tu/WIN_1 in table "1_tu".
      jobs.push_back({std::string("Art/Words/") + (l == 0 ? "en/" : "tu/") + name, width, height,
                      l == 0 ? "0_en" : "1_tu", name, 200.f, {0, 0, 0, 0}, [=](Canvas& c, Fonts& f) {
                        // The margins leave room for outline and shadow. For WIN at 720 × 250 the
                        // text is fitted into 690 × 210 and centred at (360, 121), 4 pixels above
                        // the middle because the shadow falls 7 below.
                        goldWords(c, f, text, width - 30.f, height - 40.f, width / 2.f, height / 2.f - 4);
                      }});
    }
}

}  // namespace art
