#pragma once
// Glyphs of one font at one pixel size, rasterised by SDL2_ttf on first use into
// shared atlas pages (white, coverage in alpha, so vertex colours tint them).
// A text asks for all of its glyphs on one page, so it draws with one texture;
// when a page is full a new one starts, larger, up to kPageSize square. Atlases
// live for the process.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontAtlas {
 public:
  struct Metrics {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  };
  struct Glyph {
    int x = 0, y = 0, w = 0, h = 0;  // in the page, pixels from the top left
    int offsetX = 0;                 // from the pen position to the bitmap's left edge
    int offsetY = 0;                 // from the line's top (ascent above the baseline) to the bitmap's top edge
  };

  // The atlas of a font ("DejaVuSans", "DejaVuSans-Bold" or a .ttf path) at a pixel size; null when
  // the font cannot be opened (logged once).
  static FontAtlas* get(const std::string& font, int pixelSize);
  // The font file a name stands for.
  static std::string resolve(const std::string& font);
  ~FontAtlas();

  int pixelSize() const { return size_; }
  int ascent() const { return ascent_; }
  int descent() const { return descent_; }  // negative
  int height() const { return ascent_ - descent_; }
  int lineSkip() const { return lineSkip_; }
  const Metrics& metrics(char32_t cp);
  int kerning(char32_t previous, char32_t cp);

  // Puts every glyph of the string on one page and answers that page.
  int ensure(const std::u32string& glyphs);
  // A glyph of a page (ensure() first); null for glyphs without pixels (spaces).
  const Glyph* glyph(int page, char32_t cp) const;
  const std::shared_ptr<Texture>& page(int index) const { return pages_[static_cast<size_t>(index)].texture; }
  int pageCount() const { return static_cast<int>(pages_.size()); }

  // The largest page's side, and the width of the first page of a size.
  static constexpr int kPageSize = 512;
  static constexpr int kMinPage = 64;

 private:
  FontAtlas() = default;
  struct Page {
    std::shared_ptr<Texture> texture;
    std::unordered_map<char32_t, Glyph> glyphs;
    int shelfX = 1, shelfY = 1, shelfH = 0;
  };
  // Rasterises onto the page; false when it does not fit.
  bool add(Page& page, char32_t cp);
  void newPage(int width, int height);
  void newPageFor(const std::u32string& glyphs, bool larger);

  TTF_Font* font_ = nullptr;
  int size_ = 0;
  int ascent_ = 0, descent_ = 0, lineSkip_ = 0;
  std::unordered_map<char32_t, Metrics> metrics_;
  std::vector<Page> pages_;
};

// UTF-8 to code points; invalid bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);

}  // namespace engine
