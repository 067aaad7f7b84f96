#pragma once
// What the SDL backend draws of a frame's draw list, worked out without SDL:
// - every quad whose corners sit on whole pixels of an axis-aligned box, with
//   one colour and a texture mapped straight or turned by 90° (the card stacks
//   at the sides), becomes a rectangle copy; anything else stays triangles;
// - quads hidden under opaque quads drawn above them (in their clip) are
//   dropped, a tilted shadow under its card keeps only the frame around the
//   card's opaque core, and a rectangle drawn at its texture's own scale
//   keeps only its visible parts (the edge of each card in a stack), so the
//   rasteriser touches each screen pixel about once; a straight shadow a pixel
//   off its card's size takes the card's size so that it can be trimmed too;
// - a tilted opaque card has a middle, the upright box where it shows only
//   opaque texels, which the backend copies without blending;
// - a picture that fills a large part of the screen in one rectangle asks to be
//   held at exactly its drawn size (the felt), so it is copied, not scaled;
// - against the plan of the frame on screen, the boxes where the two pictures can
//   differ, so that a frame in which a little moves redraws only that.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/ui/UiRenderer.h"

namespace engine {

class Texture;

class DrawPlan {
 public:
  enum class Kind { Rect, Turned, Triangles };
  struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels, x1 and y1 past the end
    bool empty() const { return x1 <= x0 || y1 <= y0; }
  };
  struct Item {
    int command = 0;
    int firstIndex = 0;  // into indices()
    int indexCount = 0;
    Kind kind = Kind::Triangles;
    int tl = 0, tr = 0, bl = 0;  // corner vertices of a rectangle (top left, top right, bottom left)
    Box box;                     // screen bounds
    bool culled = false;
    bool trimmed = false;  // drawn as its pieces, not whole
    Box middle;  // triangles: where they show only opaque texels, copied without blending (if set)
    int firstPiece = 0, pieceCount = 0;
  };
  struct Options {
    bool rectangles = true;  // rectangle copies for straight and turned quads
    bool cull = true;        // drop what opaque quads above hide
    bool middles = false;    // the middles of tilted opaque quads copied without blending
  };

  // Sorts the quads of the list; vertices are rounded to whole pixels (shared edges meet).
  void classify(const DrawList& list, Options options);
  // The pixel size a texture should be uploaded at when a single rectangle draws all of it over a
  // large part of the screen; 0 x 0 otherwise.
  void exactSize(const Texture* texture, int* w, int* h) const;
  // Drops hidden quads and trims partly hidden rectangles, reading each texture's opaque core
  // (call once the textures hold their pixels at the uploaded size).
  void cull(const DrawList& list);

  const std::vector<DrawVertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  const std::vector<Item>& items() const { return items_; }
  const std::vector<Box>& pieces() const { return pieces_; }
  // Screen pixels the plan draws (each rectangle's visible area, the triangles' area), for benchmarks.
  long long drawnArea() const;

  // The most boxes damage() hands back.
  static constexpr size_t kMaxDamage = 12;
  // Where this plan's picture (of `list`) can differ from the one drawn from `before` (of
  // `beforeList`): the boxes of every quad or triangle that changed, came or went, grown
  // until no scaled copy crosses their edge (SDL samples a clipped scaled copy differently),
  // at most kMaxDamage of them; none when the two draw the same pixels. The items below
  // `copied` come from a picture of them kept aside, copied exactly, so they never make a
  // box grow. Answers how many items at the start of the two frames are the same. Call
  // after cull().
  size_t damage(const DrawList& list, const DrawPlan& before, const DrawList& beforeList, std::vector<Box>& out,
                size_t copied = 0) const;
  // The screen box an item can touch: its bounds within its clip and the screen.
  Box reach(const DrawList& list, const Item& item) const;

  // Texture coordinates of a rectangle at a screen point (u from left, v from the top).
  float uAt(const Item& item, float x, float y) const;
  float vAt(const Item& item, float x, float y) const;

 private:
  void addQuad(const DrawList& list, int command, const int* q);
  bool opaqueCover(const DrawList& list, const Item& item, Box* cover) const;
  bool atOwnScale(const DrawList& list, const Item& item) const;
  void frameShadows(const DrawList& list);
  void sizeShadows(const DrawList& list);
  void findMiddles(const DrawList& list);
  // Whether drawing the item within a clip gives the pixels of drawing it whole.
  bool exactWhenClipped(const DrawList& list, const Item& item) const;

  Options options_;
  int screenW_ = 0, screenH_ = 0;
  std::vector<DrawVertex> vertices_;
  std::vector<int> indices_;
  std::vector<Item> items_;
  std::vector<Box> pieces_;
  std::unordered_map<const Texture*, std::pair<int, int>> exact_;
};

}  // namespace engine
