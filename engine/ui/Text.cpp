/*
 * Turns a label's string into textured glyph quads. parseRich() strips colour tags into
 * per-character colours, flow() breaks the characters into lines at one pixel size, and layout()
 * picks the size, aligns the lines and stores quads in local space for onPopulateMesh() to emit.
 * The layout is cached: setters mark it dirty, and a new canvas scale or rectangle also rebuilds
 * it. Measuring is done in screen pixels and divided by the scale at the end, so glyphs keep their
 * rasterised size.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

struct Text::Glyph {
  float x0, y0, x1, y1;  // local space
  Vec4 uv;               // u0, v0 (bottom), u1, v1 (top)
  // Set inside a colour tag; color then replaces the label's own colour.
  bool tagged;
  Color32 color;
};

struct Text::Layout {
  std::vector<Glyph> glyphs;
  std::shared_ptr<Texture> texture;
  int usedSize = 0;
  // With rect, the key that tells layout() whether the cached result still holds.
  float scale = 0.f;
  Rect rect;
  float preferredWidth = 0.f, preferredHeight = 0.f;
};

namespace {
struct RichChar {
  char32_t cp;
  bool tagged;
  Color32 color;
};

// Splits off the colour tags; text that only looks like a tag stays text.
std::vector<RichChar> parseRich(const std::u32string& s, bool rich) {
  std::vector<RichChar> out;
  out.reserve(s.size());
  // Open colours, innermost last, so that a closing tag brings back the enclosing colour.
  std::vector<Color32> stack;
  for (size_t i = 0; i < s.size(); ++i) {
    if (rich && s[i] == U'<') {
      const size_t close = s.find(U'>', i);
      if (close != std::u32string::npos) {
        std::string tag;
        bool ascii = true;
        for (size_t k = i + 1; k < close; ++k) {
          // The cast below keeps only the low byte, so U+012F would pass for '/'; such a tag is
          // left as text.
          if (s[k] > 0x7F) ascii = false;
          tag.push_back(static_cast<char>(s[k]));
        }
        if (ascii) {
          if (tag == "/color") {
            // A closing tag with nothing open is still swallowed.
            if (!stack.empty()) stack.pop_back();
            i = close;
            continue;
          }
          if (tag.rfind("color=", 0) == 0) {
            std::string v = tag.substr(6);
            if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
              v = v.substr(1, v.size() - 2);
            // A colour that does not parse falls through: the '<' is kept as a character and
            // scanning goes on right after it.
            if (auto c = Color::parse(v)) {
              stack.push_back(c->to32());
              i = close;
              continue;
            }
          }
        }
      }
    }
    RichChar rc{s[i], !stack.empty(), stack.empty() ? Color32{} : stack.back()};
    out.push_back(rc);
  }
  return out;
}

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x00A0; }

struct LineGlyph {
  size_t index;  // into the rich characters
  // Pixels from the start of the line, kerning included.
  int pen;
};
struct Line {
  std::vector<LineGlyph> glyphs;
  int width = 0;
};

struct Flow {
  std::vector<Line> lines;
  // Set when a word had to be split or cannot fit on a line; best fit refuses such a size.
  bool brokeWord = false;
  int widest = 0;
};

// Measures up to the last character that is not a space, so trailing spaces do not shift centred
// or right-aligned lines. With advances of 10, "ab " is 20 wide.
void finishLine(Line& line, FontAtlas& atlas, const std::vector<RichChar>& chars) {
  line.width = 0;
  for (auto& g : line.glyphs)
    if (!isSpace(chars[g.index].cp)) line.width = std::max(line.width, g.pen + atlas.metrics(chars[g.index].cp).advance);
}

// Lines of the text at one pixel size; wrapWidth < 0 never wraps.
Flow flow(const std::vector<RichChar>& chars, FontAtlas& atlas, float wrapWidth) {
  Flow f;
  Line line;
  int pen = 0;
  char32_t prev = 0;
  auto endLine = [&] {
    finishLine(line, atlas, chars);
    f.widest = std::max(f.widest, line.width);
    f.lines.push_back(std::move(line));
    line = Line{};
    pen = 0;
    prev = 0;
  };
  for (size_t i = 0; i < chars.size(); ++i) {
    const char32_t cp = chars[i].cp;
    if (cp == U'\n') {
      endLine();
      continue;
    }
    // Dropped so that a CR LF pair breaks the line once.
    if (cp == U'\r') continue;
    const int kern = atlas.kerning(prev, cp);
    const int adv = atlas.metrics(cp).advance;
    // Spaces never force a break, and neither does the first glyph of a line, so a glyph wider
    // than the rectangle is still placed instead of producing empty lines.
    if (wrapWidth >= 0.f && !isSpace(cp) && !line.glyphs.empty() &&
        static_cast<float>(pen + kern + adv) > wrapWidth + 0.01f) {
      // Break after the last space of the line, else inside the word.
      int lastSpace = -1;
      for (int k = static_cast<int>(line.glyphs.size()) - 1; k >= 0; --k)
        if (isSpace(chars[line.glyphs[static_cast<size_t>(k)].index].cp)) {
          lastSpace = k;
          break;
        }
      std::vector<LineGlyph> carry;
      if (lastSpace >= 0) {
        // The unfinished word moves to the next line and must be copied out before the resize.
        // With advances of 10 and a width of 45, the last b of "aa bb" would end at 50: the first
        // b is carried, "aa" is closed at width 20, and "bb" starts the next line.
        carry.assign(line.glyphs.begin() + lastSpace + 1, line.glyphs.end());
        line.glyphs.resize(static_cast<size_t>(lastSpace));
        while (!line.glyphs.empty() && isSpace(chars[line.glyphs.back().index].cp)) line.glyphs.pop_back();
      } else {
        f.brokeWord = true;
      }
      // Resets pen and prev, so the carried glyphs are placed afresh from zero.
      endLine();
      char32_t p = 0;
      for (auto& g : carry) {
        const char32_t c = chars[g.index].cp;
        pen += atlas.kerning(p, c);
        line.glyphs.push_back({g.index, pen});
        pen += atlas.metrics(c).advance;
        p = c;
      }
      prev = p;
      // The carried part and this glyph alone exceed the width, so the word is too long for any
      // line.
      if (static_cast<float>(pen + adv) > wrapWidth + 0.01f && !line.glyphs.empty()) f.brokeWord = true;
      // Spaces at the start of a wrapped line are dropped.
    }
    // Applies after an explicit newline as well; the first line keeps its leading spaces.
    if (isSpace(cp) && line.glyphs.empty() && !f.lines.empty() && wrapWidth >= 0.f) continue;
    // Looked up again because a wrap may have changed prev.
    const int k2 = atlas.kerning(prev, cp);
    pen += k2;
    line.glyphs.push_back({i, pen});
    pen += adv;
    prev = cp;
  }
  // Closes the last line even when it is empty, so there is at least one line: empty text has one,
  // "a\n" has two.
  endLine();
  return f;
}

// Line steps between the lines plus one full font height for the last: three lines with a step of
// 20 and a height of 18 take 58.
float blockHeight(const Flow& f, const FontAtlas& a, float lineHeight) {
  if (f.lines.empty()) return 0.f;
  return static_cast<float>(f.lines.size() - 1) * lineHeight + static_cast<float>(a.height());
}
}  // namespace

// Constructor and destructor are defined here because unique_ptr needs the complete Layout to
// delete it.
Text::Text() = default;
Text::~Text() = default;

// Parses tags whatever supportRichText() says, then encodes the remaining characters as UTF-8
// again: U+00E9 becomes the bytes C3 A9.
std::string Text::stripTags(const std::string& text) {
  auto chars = parseRich(decodeUtf8(text), true);
  std::u32string s;
  for (auto& c : chars) s.push_back(c.cp);
  std::string out;
  for (char32_t cp : s) {
    if (cp < 0x80) out.push_back(static_cast<char>(cp));
    else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

// Body of a setter: an unchanged value returns early and keeps the cached layout. Both marks are
// needed, one for layout() and one for the mesh. The value is expanded twice, so it must have no
// side effects.
#define QUELT_TEXT_SETTER(field, value) \
  if (field == value) return;           \
  field = value;                        \
  layoutDirty_ = true;                  \
  setVerticesDirty();

void Text::setText(std::string t) { QUELT_TEXT_SETTER(text_, t) }
void Text::setFont(std::string name) { QUELT_TEXT_SETTER(font_, name) }
void Text::setFontStyle(FontStyle s) { QUELT_TEXT_SETTER(style_, s) }
// Zero is allowed and, without best fit, draws nothing.
void Text::setFontSize(int size) { QUELT_TEXT_SETTER(fontSize_, std::max(0, size)) }
void Text::setAlignment(TextAnchor a) { QUELT_TEXT_SETTER(alignment_, a) }
void Text::setLineSpacing(float s) { QUELT_TEXT_SETTER(lineSpacing_, s) }
void Text::setHorizontalOverflow(HorizontalWrap w) { QUELT_TEXT_SETTER(hWrap_, w) }
void Text::setVerticalOverflow(VerticalWrap w) { QUELT_TEXT_SETTER(vWrap_, w) }
void Text::setResizeTextForBestFit(bool on) { QUELT_TEXT_SETTER(bestFit_, on) }
void Text::setResizeTextMinSize(int s) { QUELT_TEXT_SETTER(bestMin_, std::max(1, s)) }
void Text::setResizeTextMaxSize(int s) { QUELT_TEXT_SETTER(bestMax_, std::max(1, s)) }
void Text::setSupportRichText(bool on) { QUELT_TEXT_SETTER(richText_, on) }
#undef QUELT_TEXT_SETTER

// The layout stays valid, since the label's colour is mixed in only when the mesh is filled.
void Text::setColor(Color c) { Graphic::setColor(c); }

// Glyphs are rasterised for one scale, so a canvas that scales differently from the last build
// needs a new mesh.
bool Text::meshOutdated() const {
  const Canvas* c = canvas();
  const float scale = c ? const_cast<Canvas*>(c)->scaleFactor() : 1.f;
  return layoutDirty_ || scale != builtScale_;
}

// Reports the texture of the last layout and cannot start one itself; white stands in until there
// is one.
std::shared_ptr<Texture> Text::mainTexture() const {
  if (layout_ && layout_->texture) return layout_->texture;
  return Texture::white();
}

// These getters lay out first, so they reflect the latest setters.
int Text::fontSizeUsedForBestFit() { return layout().usedSize; }
float Text::preferredWidth() { return layout().preferredWidth; }
float Text::preferredHeight() { return layout().preferredHeight; }
int Text::glyphCount() { return static_cast<int>(layout().glyphs.size()); }

const Text::Layout& Text::layout() {
  Canvas* c = canvas();
  float scale = c ? c->scaleFactor() : 1.f;
  // Written as a negation so that NaN falls back to 1 too.
  if (!(scale > 0.f)) scale = 1.f;
  const Rect r = pixelAdjustedRect();
  // The rectangle's origin matters as well as its size, because it is built into the glyph
  // positions.
  if (layout_ && !layoutDirty_ && layout_->scale == scale && layout_->rect == r) return *layout_;
  layoutDirty_ = false;
  if (!layout_) layout_ = std::make_unique<Layout>();
  Layout& L = *layout_;
  L.glyphs.clear();
  L.scale = scale;
  L.rect = r;
  L.texture = nullptr;

  const std::string font = style_ == FontStyle::Bold && font_ == "DejaVuSans" ? "DejaVuSans-Bold" : font_;
  const auto chars = parseRich(decodeUtf8(text_), richText_);
  // From here to the output quads, lengths are in screen pixels.
  const float W = r.width * scale, H = r.height * scale;
  const float wrap = hWrap_ == HorizontalWrap::Wrap ? W : -1.f;

  // Size 14 at scale 1.5 asks for a 21 pixel atlas.
  auto atlasFor = [&](int size) { return FontAtlas::get(font, std::max(1, static_cast<int>(std::lround(size * scale)))); };
  int size = fontSize_;
  if (bestFit_) {
    // The largest size whose text fits the rectangle without breaking a word.
    auto fits = [&](int s) {
      FontAtlas* a = atlasFor(s);
      if (!a) return true;
      Flow f = flow(chars, *a, wrap);
      const float lh = static_cast<float>(a->lineSkip()) * lineSpacing_;
      if (blockHeight(f, *a, lh) > H + 0.5f) return false;
      if (f.brokeWord) return false;
      if (wrap < 0.f && static_cast<float>(f.widest) > W + 0.5f) return false;
      return true;
    };
    // Binary search, relying on a smaller size fitting whenever a larger one does. From 10 to 40
    // with 27 the largest that fits, it tries 25, 33, 29, 27, 28. If nothing fits, the smallest
    // size stays.
    int lo = std::min(bestMin_, bestMax_), hi = std::max(bestMin_, bestMax_);
    size = lo;
    while (lo <= hi) {
      const int mid = (lo + hi) / 2;
      if (fits(mid)) {
        size = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
  }
  L.usedSize = size;
  FontAtlas* atlas = size > 0 ? atlasFor(size) : nullptr;
  if (!atlas) return L;

  Flow f = flow(chars, *atlas, wrap);
  const float lineHeight = static_cast<float>(atlas->lineSkip()) * lineSpacing_;
  {
    Flow unwrapped = flow(chars, *atlas, -1.f);
    L.preferredWidth = static_cast<float>(unwrapped.widest) / scale;
    // Taken before truncation, so it tells the height the whole text wants.
    L.preferredHeight = blockHeight(f, *atlas, lineHeight) / scale;
  }
  if (vWrap_ == VerticalWrap::Truncate) {
    // Lines that do not fit are dropped; the first always shows.
    size_t keep = f.lines.size();
    for (size_t i = 1; i < f.lines.size(); ++i)
      if (static_cast<float>(i) * lineHeight + static_cast<float>(atlas->height()) > H + 0.5f) {
        keep = i;
        break;
      }
    f.lines.resize(keep);
  }

  // Requested together, after truncation, because the mesh has a single texture and its glyphs
  // must share one page.
  std::u32string needed;
  for (auto& line : f.lines)
    for (auto& g : line.glyphs) needed.push_back(chars[g.index].cp);
  const int page = atlas->ensure(needed);
  L.texture = atlas->page(page);
  const float PW = static_cast<float>(L.texture->width()), PH = static_cast<float>(L.texture->height());

  const float block = blockHeight(f, *atlas, lineHeight);
  // Relies on TextAnchor listing three columns per row: MiddleRight is 5, giving column 2 and row
  // 1.
  const int col = static_cast<int>(alignment_) % 3, row = static_cast<int>(alignment_) / 3;
  // y grows upwards from the rectangle's bottom. For H 100 and a block of 58, top is 100, 79 or 58
  // for upper, middle and lower.
  float top = H;
  if (row == 1) top = H - (H - block) * 0.5f;
  else if (row == 2) top = block;
  for (size_t li = 0; li < f.lines.size(); ++li) {
    const Line& line = f.lines[li];
    // Whole pixels keep glyphs from blurring when the line step or centring is fractional.
    const float baseline = std::round(top - static_cast<float>(atlas->ascent()) - static_cast<float>(li) * lineHeight);
    float x = 0.f;
    if (col == 1) x = std::round((W - static_cast<float>(line.width)) * 0.5f);
    else if (col == 2) x = std::round(W - static_cast<float>(line.width));
    for (auto& lg : line.glyphs) {
      const RichChar& rc = chars[lg.index];
      const FontAtlas::Glyph* g = atlas->glyph(page, rc.cp);
      // Draws nothing, but the character's advance already holds its place in the line.
      if (!g) continue;
      const float gx0 = x + static_cast<float>(lg.pen + g->offsetX);
      const float gy1 = baseline + static_cast<float>(atlas->ascent() - g->offsetY);
      const float gx1 = gx0 + static_cast<float>(g->w), gy0 = gy1 - static_cast<float>(g->h);
      Glyph out;
      out.x0 = r.x + gx0 / scale;
      out.x1 = r.x + gx1 / scale;
      out.y0 = r.y + gy0 / scale;
      out.y1 = r.y + gy1 / scale;
      // Atlas rows count down from the top while v counts up: y 64, h 16 on a page 256 high gives
      // v from 0.6875 to 0.75.
      out.uv = {static_cast<float>(g->x) / PW, 1.f - static_cast<float>(g->y + g->h) / PH,
                static_cast<float>(g->x + g->w) / PW, 1.f - static_cast<float>(g->y) / PH};
      out.tagged = rc.tagged;
      out.color = rc.color;
      L.glyphs.push_back(out);
    }
  }
  return L;
}

void Text::onPopulateMesh(VertexHelper& vh) {
  const Layout& L = layout();
  // What meshOutdated() compares against.
  builtScale_ = L.scale;
  const Color32 base = vertexColor();
  vh.vertices().reserve(L.glyphs.size() * 4);
  vh.indices().reserve(L.glyphs.size() * 6);
  for (const Glyph& g : L.glyphs) {
    Color32 c = base;
    if (g.tagged) {
      c = g.color;
      // The label's alpha also fades tagged runs: 128 under a label alpha of 128 gives 64.
      c.a = static_cast<uint8_t>(c.a * base.a / 255);
    }
    const int i = vh.currentVertCount();
    vh.addVert({g.x0, g.y1, 0.f}, c, {g.uv.x, g.uv.w});  // top left
    vh.addVert({g.x1, g.y1, 0.f}, c, {g.uv.z, g.uv.w});  // top right
    vh.addVert({g.x1, g.y0, 0.f}, c, {g.uv.z, g.uv.y});  // bottom right
    vh.addVert({g.x0, g.y0, 0.f}, c, {g.uv.x, g.uv.y});  // bottom left
    vh.addTriangle(i, i + 1, i + 2);
    vh.addTriangle(i + 2, i + 3, i);
  }
}

}  // namespace engine
