#pragma once
// A text label drawn with SDL2_ttf glyphs: font (DejaVu Sans regular or bold),
// size, colour, alignment, line spacing, wrapping or overflow, best fit, and
// rich colour tags (<color=red>, <color=#RRGGBBAA>, </color>) that colour runs
// of text and draw nothing themselves. The mesh holds one quad per visible
// glyph in reading order (vertices top left, top right, bottom right, bottom
// left), so mesh effects can treat glyphs one by one. Glyphs are rasterised at
// the screen's pixel size and cached in shared atlases.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

class FontAtlas;

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

class Text : public Graphic {
 public:
  enum class FontStyle { Normal, Bold };
  enum class HorizontalWrap { Wrap, Overflow };
  enum class VerticalWrap { Truncate, Overflow };

  Text();
  ~Text() override;

  const std::string& text() const { return text_; }
  void setText(std::string t);
  // "DejaVuSans" or "DejaVuSans-Bold" (or a path to a .ttf file).
  const std::string& font() const { return font_; }
  void setFont(std::string name);
  FontStyle fontStyle() const { return style_; }
  void setFontStyle(FontStyle s);
  int fontSize() const { return fontSize_; }
  void setFontSize(int size);
  TextAnchor alignment() const { return alignment_; }
  void setAlignment(TextAnchor a);
  float lineSpacing() const { return lineSpacing_; }
  void setLineSpacing(float s);
  HorizontalWrap horizontalOverflow() const { return hWrap_; }
  void setHorizontalOverflow(HorizontalWrap w);
  VerticalWrap verticalOverflow() const { return vWrap_; }
  void setVerticalOverflow(VerticalWrap w);
  bool resizeTextForBestFit() const { return bestFit_; }
  void setResizeTextForBestFit(bool on);
  int resizeTextMinSize() const { return bestMin_; }
  int resizeTextMaxSize() const { return bestMax_; }
  void setResizeTextMinSize(int s);
  void setResizeTextMaxSize(int s);
  bool supportRichText() const { return richText_; }
  void setSupportRichText(bool on);

  // The size the last layout used (differs from fontSize() under best fit).
  int fontSizeUsedForBestFit();
  // Width and height the text needs at its font size, unwrapped width / wrapped height.
  float preferredWidth();
  float preferredHeight();
  // Visible glyphs of the last layout.
  int glyphCount();

  std::shared_ptr<Texture> mainTexture() const override;
  void setColor(Color c) override;

  // The text without its rich tags.
  static std::string stripTags(const std::string& text);

 protected:
  void onPopulateMesh(VertexHelper& vh) override;
  bool meshOutdated() const override;

 private:
  struct Glyph;
  struct Layout;
  // Lays the text out (or reuses the last layout) for the rectangle and scale.
  const Layout& layout();

  std::string text_;
  std::string font_ = "DejaVuSans";
  FontStyle style_ = FontStyle::Normal;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  float lineSpacing_ = 1.f;
  HorizontalWrap hWrap_ = HorizontalWrap::Wrap;
  VerticalWrap vWrap_ = VerticalWrap::Truncate;
  bool bestFit_ = false;
  int bestMin_ = 10;
  int bestMax_ = 40;
  bool richText_ = true;

  std::unique_ptr<Layout> layout_;
  bool layoutDirty_ = true;
  float builtScale_ = 0.f;
};

}  // namespace engine
