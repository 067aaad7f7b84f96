/*
 * Turns the canvas layers into one flat list of vertices, indices and draw commands. drawOrder()
 * walks each layer depth first and records every visible graphic with its world matrix, group
 * alpha and clip rectangle. build() then takes those items in order, runs a material's shader
 * stages on the CPU where it has them, and appends the geometry, extending the last command while
 * texture and clip stay the same. List order is paint order throughout, so later items cover
 * earlier ones. sameAs() tells whether two built lists would draw the same frame.
 */
#include "engine/ui/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shader.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UiKind.h"

namespace engine {
namespace {

// Rectangles that do not meet give a zero size, not a negative one: x ranges 0..10 and 20..30 give
// 20..20, and build() skips items with such a clip.
Rect intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return Rect::minMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// One pass over each object's components, telling them apart by their kind bits:
// no casts and no lists made for every object of every frame.
struct Walker {
  std::vector<DrawItem>& out;
  Canvas* layer;

  // Each object's matrix comes from its parent's, worked out once on the way down (the
  // product RectTransform::worldMatrixOf forms, which walks up from every graphic).
  void visit(Object* o, const Matrix& parentWorld, float alpha, bool clipped, Rect clip, bool isLayerRoot) {
    if (o->isDestroyed() || !o->activeInHierarchy()) return;
    const auto& components = o->components();
    float own = 1.f;
    bool reset = false;
    unsigned kinds = 0;
    const RectTransform* rect = nullptr;
    for (const auto& c : components) {
      const unsigned k = c->kinds();
      // Destroyed components count in this union too, so the passes below test each component
      // again before using it.
      kinds |= k;
      if ((k & kRectTransformKind) && !rect && !c->isDestroyed()) rect = static_cast<const RectTransform*>(c.get());
      if (!(k & (kCanvasKind | kCanvasGroupKind)) || c->isDestroyed()) continue;
      // The layer's own canvas is exempt; otherwise a layer that overrides sorting would end its
      // own walk here.
      if ((k & kCanvasKind) && !isLayerRoot) {
        const auto* canvas = static_cast<const Canvas*>(c.get());
        if (canvas->enabled() && canvas->overrideSorting()) return;  // a layer of its own
      }
      if (k & kCanvasGroupKind) {
        const auto* group = static_cast<const CanvasGroup*>(c.get());
        if (!group->enabled()) continue;
        own *= group->alpha();
        if (group->ignoreParentGroups()) reset = true;
      }
    }
    // Groups on one object multiply, and a single one that ignores its parents cuts off the
    // inherited alpha: with 0.5 from above and 0.8 here the result is 0.4, or 0.8 after a reset.
    alpha = reset ? own : alpha * own;
    Matrix local;
    if (rect) {
      local = rect->localMatrix();
    } else {
      const Transform& t = o->transform();
      local = Matrix::trs(t.localPosition, t.localEulerAngles, t.localScale);
    }
    const Matrix world = o->parent() ? parentWorld * local : local;
    if (kinds & kGraphicKind)
      for (const auto& c : components) {
        if (!(c->kinds() & kGraphicKind)) continue;
        auto* g = static_cast<Graphic*>(c.get());
        if (!g->isActiveAndEnabled()) continue;
        out.push_back({g, layer, world, alpha, clipped, clip});
      }
    // Masks are read after this object's graphics were pushed, so they clip the children and not
    // the graphics beside them. Several masks narrow the clip in turn.
    if (kinds & kMaskKind)
      for (const auto& c : components) {
        if (!(c->kinds() & kMaskKind) || c->isDestroyed() || !c->enabled()) continue;
        const Rect r = static_cast<const RectMask2D*>(c.get())->screenRect();
        clip = clipped ? intersect(clip, r) : r;
        clipped = true;
      }
    // alpha and clip travel by value, so what one branch narrows does not reach its siblings.
    for (auto* ch : o->children()) visit(ch, world, alpha, clipped, clip, false);
  }
};

// What the ancestors of a nested layer hand down to it.
void inherited(Object* layerObject, float* alpha, bool* clipped, Rect* clip) {
  *alpha = CanvasGroup::effectiveAlpha(layerObject->parent());
  *clipped = false;
  // The climb starts above the layer object because Walker::visit applies that object's own groups
  // and masks. With no enabled mask on the way, clip is left unwritten and clipped stays false.
  for (Object* o = layerObject->parent(); o; o = o->parent())
    for (auto* m : o->getComponents<RectMask2D>()) {
      if (!m->enabled()) continue;
      const Rect r = m->screenRect();
      *clip = *clipped ? intersect(*clip, r) : r;
      *clipped = true;
    }
}

// Weighted blend of a triangle's corners, s for b, t for c and the rest for a; fields not blended
// here keep a's values.
UIVertex mix(const UIVertex& a, const UIVertex& b, const UIVertex& c, float s, float t) {
  const float r = 1.f - s - t;
  UIVertex v = a;
  v.position = a.position * r + b.position * s + c.position * t;
  v.uv0 = {a.uv0.x * r + b.uv0.x * s + c.uv0.x * t, a.uv0.y * r + b.uv0.y * s + c.uv0.y * t, 0.f, 0.f};
  v.uv1 = {a.uv1.x * r + b.uv1.x * s + c.uv1.x * t, a.uv1.y * r + b.uv1.y * s + c.uv1.y * t, 0.f, 0.f};
  auto ch = [&](uint8_t x, uint8_t y, uint8_t z) {
    return static_cast<uint8_t>(std::clamp(std::lround(x * r + y * s + z * t), 0l, 255l));
  };
  v.color = {ch(a.color.r, b.color.r, c.color.r), ch(a.color.g, b.color.g, c.color.g),
             ch(a.color.b, b.color.b, c.color.b), ch(a.color.a, b.color.a, c.color.a)};
  return v;
}

// Cuts each triangle into n*n and weighs every vertex by the shader's pixel alpha.
void pixelStage(const Shader& shader, const Material& m, const ShadeContext& ctx, int n, std::vector<UIVertex>& tris) {
  std::vector<UIVertex> out;
  // Each triangle becomes n*n triangles of three vertices, so this is the exact final size: n = 2
  // turns 3 vertices into 12.
  out.reserve(tris.size() * static_cast<size_t>(n * n));
  std::vector<UIVertex> lattice;
  for (size_t k = 0; k + 2 < tris.size(); k += 3) {
    const UIVertex &a = tris[k], &b = tris[k + 1], &c = tris[k + 2];
    lattice.clear();
    // Row j holds n + 1 - j points.
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i + j <= n; ++i) {
        UIVertex v = mix(a, b, c, static_cast<float>(i) / n, static_cast<float>(j) / n);
        PixelInput in;
        in.local = v.position;
        in.canvas = ctx.localToCanvas.point(v.position).xy();
        in.uv0 = v.uv0;
        in.color = v.color;
        const float f = std::clamp(shader.pixelAlpha(m, ctx, in), 0.f, 1.f);
        // f is at most 1, so the product still fits a byte; only alpha is weighed, the colour
        // stays as blended.
        v.color.a = static_cast<uint8_t>(std::lround(v.color.a * f));
        lattice.push_back(v);
      }
    // For n = 2 the rows hold 3, 2 and 1 points and start at 0, 3 and 5.
    auto at = [&](int i, int j) -> const UIVertex& {
      // Offset of row j: sum over rows before it of (n + 1 - row).
      const int row = j * (n + 1) - j * (j - 1) / 2;
      return lattice[static_cast<size_t>(row + i)];
    };
    for (int j = 0; j < n; ++j)
      for (int i = 0; i + j < n; ++i) {
        out.push_back(at(i, j));
        out.push_back(at(i + 1, j));
        out.push_back(at(i, j + 1));
        // The second triangle of a cell exists only off the slanted edge, where point (i + 1, j +
        // 1) is still in the lattice. For n = 2 that is cell (0, 0) alone, giving 3 + 1 = 4
        // triangles.
        if (i + j < n - 1) {
          out.push_back(at(i + 1, j));
          out.push_back(at(i + 1, j + 1));
          out.push_back(at(i, j + 1));
        }
      }
  }
  tris.swap(out);
}

// Clamped so that a factor above 1 saturates instead of wrapping: 200 * 1.5 gives 255.
uint8_t mul8(uint8_t v, float f) { return static_cast<uint8_t>(std::clamp(std::lround(v * f), 0l, 255l)); }

}  // namespace

bool DrawList::sameAs(const DrawList& o) const {
  // Equal sizes are settled first, since the loop and the byte comparisons below index both lists
  // by this one's counts.
  if (width != o.width || height != o.height || vertices.size() != o.vertices.size() ||
      indices.size() != o.indices.size() || commands.size() != o.commands.size())
    return false;
  for (size_t i = 0; i < commands.size(); ++i) {
    const DrawCommand &a = commands[i], &b = o.commands[i];
    // The version catches a picture whose pixels or filter changed while its pointer stayed the
    // same.
    if (a.texture != b.texture || a.textureVersion != b.textureVersion || a.firstVertex != b.firstVertex ||
        a.vertexCount != b.vertexCount || a.firstIndex != b.firstIndex || a.indexCount != b.indexCount ||
        a.clipped != b.clipped || a.clipX != b.clipX || a.clipY != b.clipY || a.clipW != b.clipW || a.clipH != b.clipH)
      return false;
  }
  // Byte-wise: a vertex is plain floats and bytes, and a frame built from the same state repeats them exactly.
  return (vertices.empty() ||
          std::memcmp(vertices.data(), o.vertices.data(), vertices.size() * sizeof(DrawVertex)) == 0) &&
         (indices.empty() || std::memcmp(indices.data(), o.indices.data(), indices.size() * sizeof(int)) == 0);
}

std::vector<DrawItem> UiRenderer::drawOrder() {
  std::vector<DrawItem> out;
  for (Canvas* layer : Canvas::layers()) {
    float alpha = 1.f;
    bool clipped = false;
    Rect clip;
    // A nested layer is walked apart from its ancestors, so their alpha and clip must be fetched
    // here; its parent's matrix is fetched below for the same reason.
    if (!layer->isRootCanvas()) inherited(layer->object(), &alpha, &clipped, &clip);
    Walker w{out, layer};
    const Object* above = layer->object()->parent();
    w.visit(layer->object(), above ? RectTransform::worldMatrixOf(above) : Matrix{}, alpha, clipped, clip, true);
  }
  return out;
}

void UiRenderer::build(DrawList& list, int screenWidth, int screenHeight) {
  list.clear();
  list.width = screenWidth;
  list.height = screenHeight;
  const float H = static_cast<float>(screenHeight);
  // Pictures are decoded for the largest canvas scale on screen.
  float content = 0.f;
  for (Canvas* layer : Canvas::layers())
    if (layer->isRootCanvas() && layer->isActiveAndEnabled()) content = std::max(content, layer->scaleFactor());
  // With no enabled root canvas content stays 0, and the scale set earlier is kept.
  if (content > 0.f) Texture::setContentScale(content);
  std::vector<UIVertex> tris;
  for (const DrawItem& item : drawOrder()) {
    Graphic* g = item.graphic;
    const Color base = g->tint();
    const float alpha = item.alpha * base.a;
    // Leaves out graphics that are fully faded, such as the check graphic of a toggle that is off.
    // A skipped item adds no command, so its neighbours can still share one.
    if (alpha <= 0.f) continue;
    if (item.clipped && (item.clip.width <= 0.f || item.clip.height <= 0.f)) continue;
    const VertexHelper& mesh = g->mesh();
    if (mesh.currentIndexCount() == 0) continue;
    const Matrix& world = item.world;

    const auto& material = g->material();
    const Shader* shader = material ? material->shader() : nullptr;
    const bool staged = shader && shader->hasStages(*material);
    if (staged) {
      mesh.getUIVertexStream(tris);
      ShadeContext ctx;
      ctx.graphic = g;
      if (Canvas* root = item.layer->rootCanvas()) {
        // Goes from the graphic's space to the world and from there into the root canvas's own
        // space.
        ctx.localToCanvas = RectTransform::worldMatrixOf(root->object()).inverse() * world;
        if (auto* rrt = root->rectTransform()) ctx.canvasRect = rrt->rect();
      }
      ctx.graphicRect = g->pixelAdjustedRect();
      // The vertex stage runs first, so the pixel stage subdivides and samples the triangles it
      // produced.
      if (shader->hasVertexStage()) shader->vertexStage(*material, ctx, tris);
      // The cap bounds the growth: at 64 one triangle already becomes 4096. A detail of 0 or less
      // skips the stage.
      if (int n = shader->pixelDetail(*material); n > 0) pixelStage(*shader, *material, ctx, std::min(n, 64), tris);
    }

    auto texture = g->mainTexture();
    if (!texture) texture = Texture::white();
    DrawCommand* cmd = list.commands.empty() ? nullptr : &list.commands.back();
    int cx = 0, cy = 0, cw = 0, ch = 0;
    // Clip rectangles count y upwards and commands count it downwards, so yMax gives the top edge.
    // Edges round outwards to whole pixels: with H = 600 and y from 100.5 to 200.25, cy is 399 and
    // ch is 500 - 399 = 101.
    if (item.clipped) {
      cx = static_cast<int>(std::floor(item.clip.xMin()));
      cw = static_cast<int>(std::ceil(item.clip.xMax())) - cx;
      cy = static_cast<int>(std::floor(H - item.clip.yMax()));
      ch = static_cast<int>(std::ceil(H - item.clip.yMin())) - cy;
    }
    // Only the last command may be extended; joining an earlier one would paint this graphic
    // beneath those drawn in between.
    const bool same = cmd && cmd->texture == texture && cmd->clipped == item.clipped &&
                      (!item.clipped || (cmd->clipX == cx && cmd->clipY == cy && cmd->clipW == cw && cmd->clipH == ch));
    if (!same) {
      DrawCommand c;
      c.texture = texture;
      c.textureVersion = texture->version();
      c.firstVertex = static_cast<int>(list.vertices.size());
      c.firstIndex = static_cast<int>(list.indices.size());
      c.clipped = item.clipped;
      c.clipX = cx;
      c.clipY = cy;
      c.clipW = cw;
      c.clipH = ch;
      list.commands.push_back(std::move(c));
      // Taken again because push_back may have moved the commands.
      cmd = &list.commands.back();
    }

    auto emit = [&](const UIVertex& v) {
      const Vec3 p = world.point(v.position);
      DrawVertex d;
      d.x = p.x;
      d.y = H - p.y;
      d.r = mul8(v.color.r, base.r);
      d.g = mul8(v.color.g, base.g);
      d.b = mul8(v.color.b, base.b);
      d.a = mul8(v.color.a, alpha);
      d.u = v.uv0.x;
      // Mesh coordinates count v from the bottom, while texture rows start at the top.
      d.v = 1.f - v.uv0.y;
      list.vertices.push_back(d);
    };
    // Indices count from the command's first vertex, so this must be read before emit() adds any:
    // with firstVertex 100 and 104 vertices in the list, mesh index 2 becomes 6.
    const int base0 = static_cast<int>(list.vertices.size()) - cmd->firstVertex;
    if (staged) {
      for (const auto& v : tris) emit(v);
      // Rounded down to whole triangles: 10 vertices would give 9 indices.
      const int n = static_cast<int>(tris.size()) / 3 * 3;
      for (int i = 0; i < n; ++i) list.indices.push_back(base0 + i);
    } else {
      const auto& verts = mesh.vertices();
      for (const auto& v : verts) emit(v);
      const int nv = static_cast<int>(verts.size());
      const auto& idx = mesh.indices();
      for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        // A triangle with an index out of range is dropped whole, as it could otherwise reach
        // another graphic's vertices in the same command.
        if (idx[i] < 0 || idx[i] >= nv || idx[i + 1] < 0 || idx[i + 1] >= nv || idx[i + 2] < 0 || idx[i + 2] >= nv)
          continue;
        list.indices.push_back(base0 + idx[i]);
        list.indices.push_back(base0 + idx[i + 1]);
        list.indices.push_back(base0 + idx[i + 2]);
      }
    }
    // Counted from the command's start, so the same lines serve a new command and an extended one.
    cmd->vertexCount = static_cast<int>(list.vertices.size()) - cmd->firstVertex;
    cmd->indexCount = static_cast<int>(list.indices.size()) - cmd->firstIndex;
  }
  // A command can end up empty when all its triangles were dropped. Its vertices stay in the list,
  // so the offsets of the other commands still hold.
  std::erase_if(list.commands, [](const DrawCommand& c) { return c.indexCount == 0; });
}

}  // namespace engine
