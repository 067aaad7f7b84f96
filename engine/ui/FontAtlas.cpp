#include "engine/ui/FontAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";

std::map<std::pair<std::string, int>, std::unique_ptr<FontAtlas>>& atlases() {
  static std::map<std::pair<std::string, int>, std::unique_ptr<FontAtlas>> m;
  return m;
}

bool ttfReady() {
  static bool ok = [] {
    if (TTF_WasInit() || TTF_Init() == 0) return true;
    Log::error(std::string("SDL2_ttf failed to start: ") + TTF_GetError());
    return false;
  }();
  return ok;
}
}  // namespace

std::u32string decodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      const unsigned char cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((cc >> 6) != 2) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(len);
  }
  return out;
}

std::string FontAtlas::resolve(const std::string& font) {
  if (font.size() > 4 && font.compare(font.size() - 4, 4, ".ttf") == 0) return font;
  return std::string(kFontDir) + (font.empty() ? "DejaVuSans" : font) + ".ttf";
}

FontAtlas* FontAtlas::get(const std::string& font, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, 512);
  const std::string file = resolve(font);
  auto& m = atlases();
  auto key = std::make_pair(file, pixelSize);
  if (auto it = m.find(key); it != m.end()) return it->second.get();
  if (!ttfReady()) return nullptr;
  TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize);
  if (!f) {
    static std::set<std::string> reported;
    if (reported.insert(file).second) Log::error("font " + file + " cannot be opened: " + TTF_GetError());
    if (file != resolve("DejaVuSans")) return get("DejaVuSans", pixelSize);
    return nullptr;
  }
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  TTF_SetFontKerning(f, 1);
  auto a = std::unique_ptr<FontAtlas>(new FontAtlas());
  a->font_ = f;
  a->size_ = pixelSize;
  a->ascent_ = TTF_FontAscent(f);
  a->descent_ = TTF_FontDescent(f);
  a->lineSkip_ = TTF_FontLineSkip(f);
  FontAtlas* raw = a.get();
  m[key] = std::move(a);
  return raw;
}

FontAtlas::~FontAtlas() {
  if (font_ && TTF_WasInit()) TTF_CloseFont(font_);
}

void FontAtlas::newPage(int width, int height) {
  Page p;
  p.texture = std::make_shared<Texture>(width, height, "glyphs");
  // White everywhere, so bilinear sampling at a glyph's edge fades alpha and not colour.
  auto& px = p.texture->mutablePixels();
  for (size_t i = 0; i < px.size(); i += 4) {
    px[i] = px[i + 1] = px[i + 2] = 255;
    px[i + 3] = 0;
  }
  pages_.push_back(std::move(p));
}

// A page for the glyphs about to go on it (with room for as many again), no smaller than the last
// page, or a step larger when they did not fit on one like it: a size of a font shows a score's
// digits or a title's letters, rarely a whole alphabet, so its first page holds a few kilobytes,
// not the largest page's megabyte.
void FontAtlas::newPageFor(const std::u32string& glyphs, bool larger) {
  long long area = 0;
  int tallest = 1, widest = 1;
  for (char32_t cp : glyphs) {
    const Metrics& m = metrics(cp);
    // The rendered glyph reaches from the pen (or its left edge) to its right edge, and over the font's height.
    const int w = std::max(m.maxX, m.advance) - std::min(0, m.minX) + 2, h = height() + 2;
    area += static_cast<long long>(w) * h;
    tallest = std::max(tallest, h);
    widest = std::max(widest, w);
  }
  int w = kMinPage, h = kMinPage / 2;
  if (!pages_.empty()) {
    w = pages_.back().texture->width();
    h = pages_.back().texture->height();
  }
  auto grow = [&] {
    if (h < w) h *= 2;
    else w *= 2;
  };
  if (larger) grow();
  while ((static_cast<long long>(w) * h < 2 * area || h < tallest || w < widest) && h < kPageSize) grow();
  newPage(std::min(w, kPageSize), std::min(h, kPageSize));
}

const FontAtlas::Metrics& FontAtlas::metrics(char32_t cp) {
  auto it = metrics_.find(cp);
  if (it != metrics_.end()) return it->second;
  Metrics m;
  if (TTF_GlyphMetrics32(font_, static_cast<Uint32>(cp), &m.minX, &m.maxX, &m.minY, &m.maxY, &m.advance) != 0) m = {};
  return metrics_.emplace(cp, m).first->second;
}

int FontAtlas::kerning(char32_t previous, char32_t cp) {
  if (!previous) return 0;
  return TTF_GetFontKerningSizeGlyphs32(font_, static_cast<Uint32>(previous), static_cast<Uint32>(cp));
}

bool FontAtlas::add(Page& page, char32_t cp) {
  if (page.glyphs.count(cp)) return true;
  Glyph g;
  const Metrics& m = metrics(cp);
  SDL_Surface* s = nullptr;
  if (m.maxX > m.minX && m.maxY > m.minY) {
    SDL_Color white{255, 255, 255, 255};
    s = TTF_RenderGlyph32_Blended(font_, static_cast<Uint32>(cp), white);
  }
  if (!s) {
    page.glyphs.emplace(cp, g);  // nothing to draw
    return true;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!rgba) {
    page.glyphs.emplace(cp, g);
    return true;
  }
  SDL_LockSurface(rgba);
  // Crop to the pixels that show.
  int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
  auto alphaAt = [&](int x, int y) {
    return static_cast<const uint8_t*>(rgba->pixels)[static_cast<ptrdiff_t>(y) * rgba->pitch + x * 4 + 3];
  };
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x)
      if (alphaAt(x, y)) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  if (x1 < 0) {
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    page.glyphs.emplace(cp, g);
    return true;
  }
  const int w = x1 - x0 + 1, h = y1 - y0 + 1;
  const int pageW = page.texture->width(), pageH = page.texture->height();
  if (page.shelfX + w + 1 > pageW) {
    page.shelfX = 1;
    page.shelfY += page.shelfH + 1;
    page.shelfH = 0;
  }
  if (page.shelfY + h + 1 > pageH || w + 2 > pageW) {
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return false;
  }
  g.x = page.shelfX;
  g.y = page.shelfY;
  g.w = w;
  g.h = h;
  // The rendered surface starts at the pen, or at the glyph's left edge when it reaches left of the pen.
  g.offsetX = x0 + std::min(0, m.minX);
  g.offsetY = y0;
  auto& px = page.texture->mutablePixels();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t d = (static_cast<size_t>(g.y + y) * static_cast<size_t>(pageW) + static_cast<size_t>(g.x + x)) * 4u;
      px[d + 3] = alphaAt(x0 + x, y0 + y);
    }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  page.shelfX += w + 1;
  page.shelfH = std::max(page.shelfH, h);
  page.glyphs.emplace(cp, g);
  page.texture->markChanged();
  return true;
}

int FontAtlas::ensure(const std::u32string& glyphs) {
  // Sizes probed only for measuring (best fit) never get a page.
  if (pages_.empty()) newPageFor(glyphs, false);
  auto fitsOn = [&](Page& page) {
    for (char32_t cp : glyphs)
      if (!add(page, cp)) return false;
    return true;
  };
  // Onto a new page when the last one is full, onto a larger one each time they still do not fit.
  for (bool grow = false; !fitsOn(pages_.back()); grow = true) {
    const Texture& last = *pages_.back().texture;
    if (grow && last.width() >= kPageSize && last.height() >= kPageSize) break;
    newPageFor(glyphs, grow);
  }
  return static_cast<int>(pages_.size()) - 1;
}

const FontAtlas::Glyph* FontAtlas::glyph(int page, char32_t cp) const {
  if (page < 0 || page >= static_cast<int>(pages_.size())) return nullptr;
  auto& g = pages_[static_cast<size_t>(page)].glyphs;
  auto it = g.find(cp);
  if (it == g.end() || it->second.w == 0) return nullptr;
  return &it->second;
}

}  // namespace engine
