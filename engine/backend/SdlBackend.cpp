#include "engine/backend/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Texture.h"

static_assert(sizeof(engine::DrawVertex) == sizeof(SDL_Vertex), "DrawVertex must match SDL_Vertex");
static_assert(offsetof(engine::DrawVertex, r) == offsetof(SDL_Vertex, color), "DrawVertex must match SDL_Vertex");
static_assert(offsetof(engine::DrawVertex, u) == offsetof(SDL_Vertex, tex_coord), "DrawVertex must match SDL_Vertex");

namespace engine {

namespace {
// SDL's software renderer copies an axis-aligned quad as a rectangle, taking the
// corners from the first index of its two triangles and the index they share
// across the diagonal. Starting anywhere but the top-left corner gives it a
// negative size, and its flipped copy of a large downscaled texture (the table
// felt, 1080 x 1920 on a 540 x 960 screen) reads out of bounds (SDL 2.26). So
// each such quad is handed over from its top-left corner; except quads of a
// one-pixel texture (untextured graphics), whose unflipped copy draws nothing
// under a clip rectangle.
//
// Mesh effects (shadows, outlines) hand over their copies as loose triangles,
// each with its own vertices; a quad is recognised by the corners' values, and
// its indices are made shared so that SDL sees the quad too.
bool sameVertex(const DrawVertex& a, const DrawVertex& b) {
  return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.r == b.r && a.g == b.g && a.b == b.b &&
         a.a == b.a;
}

// The bounds of a quad's four corners, and whether each corner sits on them.
struct Corners {
  float minX, maxX, minY, maxY;
  bool aligned;
};
Corners cornersOf(const DrawVertex* v, const int (&ring)[4]) {
  Corners c{v[ring[0]].x, v[ring[0]].x, v[ring[0]].y, v[ring[0]].y, true};
  for (int k : ring) {
    c.minX = std::min(c.minX, v[k].x);
    c.maxX = std::max(c.maxX, v[k].x);
    c.minY = std::min(c.minY, v[k].y);
    c.maxY = std::max(c.maxY, v[k].y);
  }
  for (int k : ring)
    if ((v[k].x != c.minX && v[k].x != c.maxX) || (v[k].y != c.minY && v[k].y != c.maxY)) c.aligned = false;
  return c;
}

// The (a b c)(c d a) of a quad at q, by index or by value; shares the indices.
bool quadAt(const DrawVertex* v, int* q) {
  if (q[3] != q[2] && !sameVertex(v[q[3]], v[q[2]])) return false;
  if (q[5] != q[0] && !sameVertex(v[q[5]], v[q[0]])) return false;
  q[3] = q[2];
  q[5] = q[0];
  return true;
}

void quadsFromTopLeft(const DrawVertex* v, const int* in, int count, std::vector<int>& out) {
  out.assign(in, in + count);
  for (int i = 0; i + 5 < count; i += 6) {
    int* q = &out[static_cast<size_t>(i)];
    if (!quadAt(v, q)) continue;
    const int ring[4] = {q[0], q[1], q[2], q[4]};
    const Corners box = cornersOf(v, ring);
    int start = -1;
    for (int j = 0; j < 4; ++j)
      if (v[ring[j]].x == box.minX && v[ring[j]].y == box.minY) start = j;
    if (!box.aligned || start <= 0) continue;
    const int a = ring[start], b = ring[(start + 1) % 4], c = ring[(start + 2) % 4], d = ring[(start + 3) % 4];
    q[0] = a;
    q[1] = b;
    q[2] = c;
    q[3] = c;
    q[4] = d;
    q[5] = a;
  }
}
}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::createWindow(int width, int height, const std::string& title,
                                                     std::string* why) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (why) *why = SDL_GetError();
    return nullptr;
  }
  // Without a display SDL falls back to drivers that show nothing.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::string(driver) == "offscreen" || std::string(driver) == "dummy") {
    if (why) *why = std::string("no display (video driver ") + (driver ? driver : "none") + ")";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  auto b = std::unique_ptr<SdlBackend>(new SdlBackend());
  b->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!b->window_) {
    if (why) *why = SDL_GetError();
    return nullptr;
  }
  b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (b->renderer_) {
    b->vsync_ = true;
  } else {
    b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!b->renderer_) {
    if (why) *why = SDL_GetError();
    return nullptr;
  }
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) b->refreshRate_ = mode.refresh_rate;
  SDL_GetRendererOutputSize(b->renderer_, &b->width_, &b->height_);
  b->lastFrameTicks_ = SDL_GetTicks64();
  return b;
}

std::unique_ptr<SdlBackend> SdlBackend::createHeadless(int width, int height, std::string* why) {
  auto b = std::unique_ptr<SdlBackend>(new SdlBackend());
  b->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!b->surface_) {
    if (why) *why = SDL_GetError();
    return nullptr;
  }
  b->renderer_ = SDL_CreateSoftwareRenderer(b->surface_);
  if (!b->renderer_) {
    if (why) *why = SDL_GetError();
    return nullptr;
  }
  b->width_ = width;
  b->height_ = height;
  return b;
}

SdlBackend::~SdlBackend() {
  for (auto& [id, t] : textures_)
    if (t.texture) SDL_DestroyTexture(t.texture);
  textures_.clear();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (surface_) SDL_FreeSurface(surface_);
}

void SdlBackend::pump(Engine& engine) {
  if (!window_) return;
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_QUIT: engine.requestQuit(); break;
      case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.setFocus(true);
        else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.setFocus(false);
        else if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          SDL_GetRendererOutputSize(renderer_, &width_, &height_);
        break;
      case SDL_KEYDOWN:
        if (ev.key.repeat == 0 &&
            (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_BACKSPACE || ev.key.keysym.sym == SDLK_AC_BACK))
          engine.input().pushKey(Key::Back);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_MOUSEMOTION: {
        if (ev.type == SDL_MOUSEMOTION && !(ev.motion.state & SDL_BUTTON_LMASK)) break;
        if (ev.type != SDL_MOUSEMOTION && ev.button.button != SDL_BUTTON_LEFT) break;
        int wx = ev.type == SDL_MOUSEMOTION ? ev.motion.x : ev.button.x;
        int wy = ev.type == SDL_MOUSEMOTION ? ev.motion.y : ev.button.y;
        // Window points to renderer pixels (high-density displays), origin bottom left.
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        float px = static_cast<float>(wx) * width_ / ww;
        float py = static_cast<float>(height_) - static_cast<float>(wy) * height_ / wh;
        PointerEvent pe;
        pe.type = ev.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::Down
                  : ev.type == SDL_MOUSEBUTTONUP ? PointerEvent::Type::Up
                                                 : PointerEvent::Type::Move;
        pe.position = {px, py};
        engine.input().pushPointer(pe);
        break;
      }
      default: break;
    }
  }
}

void SdlBackend::render(Engine& /*engine*/) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 14, 70, 44, 255);
  SDL_RenderClear(renderer_);
  drawUi();
}

SDL_Texture* SdlBackend::upload(const std::shared_ptr<Texture>& tex) {
  GpuTexture& g = textures_[tex->id()];
  if (g.texture && g.version == tex->version()) return g.texture;
  if (g.texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(g.texture, nullptr, nullptr, &w, &h);
    if (w != tex->width() || h != tex->height()) {
      SDL_DestroyTexture(g.texture);
      g.texture = nullptr;
    }
  }
  if (!g.texture) {
    g.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, tex->width(), tex->height());
    if (!g.texture) {
      Log::error(std::string("texture upload failed: ") + SDL_GetError());
      textures_.erase(tex->id());
      return nullptr;
    }
    SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
  }
  SDL_SetTextureScaleMode(g.texture, tex->filter() == Texture::Filter::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  SDL_UpdateTexture(g.texture, nullptr, tex->pixels().data(), tex->width() * 4);
  g.version = tex->version();
  g.owner = tex;
  return g.texture;
}

void SdlBackend::dropUnusedTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.owner.expired()) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlBackend::drawUi() {
  UiRenderer::build(drawList_, width_, height_);
  drawCalls_ = 0;
  for (const DrawCommand& c : drawList_.commands) {
    if (!c.texture || c.indexCount < 3) continue;
    SDL_Texture* t = upload(c.texture);
    if (!t) continue;
    if (c.clipped) {
      SDL_Rect r{c.clipX, c.clipY, c.clipW, c.clipH};
      SDL_RenderSetClipRect(renderer_, &r);
    } else {
      SDL_RenderSetClipRect(renderer_, nullptr);
    }
    // Whole pixels: SDL draws an axis-aligned quad as a rectangle copy of its own
    // rounding, so the slices of a sliced image at fractional edges left one-pixel
    // seams between them. Shared edges now round to the same pixel.
    const DrawVertex* from = &drawList_.vertices[static_cast<size_t>(c.firstVertex)];
    vertices_.assign(from, from + c.vertexCount);
    for (DrawVertex& v : vertices_) {
      v.x = std::floor(v.x + 0.5f);
      v.y = std::floor(v.y + 0.5f);
    }
    const DrawVertex* verts = vertices_.data();
    const int* indices = &drawList_.indices[static_cast<size_t>(c.firstIndex)];
    if (c.texture->width() == 1 && c.texture->height() == 1) {
      drawFlat(t, *c.texture, verts, c.vertexCount, indices, c.indexCount);
      continue;
    }
    quadsFromTopLeft(verts, indices, c.indexCount, indices_);
    SDL_RenderGeometry(renderer_, t, reinterpret_cast<const SDL_Vertex*>(verts), c.vertexCount, indices_.data(),
                       c.indexCount);
    ++drawCalls_;
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (++frames_ % 120 == 0) dropUnusedTextures();
}

// Untextured graphics (a one-pixel texture): an axis-aligned quad of one colour
// is a filled rectangle, which SDL's software renderer blends far faster than
// it rasterises the two triangles (a full-screen dimming mask cost tens of
// milliseconds). Everything else keeps its triangles, in order.
void SdlBackend::drawFlat(SDL_Texture* t, const Texture& tex, const DrawVertex* v, int vertexCount, const int* in,
                          int count) {
  static constexpr uint8_t kWhite[4] = {255, 255, 255, 255};
  const uint8_t* texel = tex.pixels().size() >= 4 ? tex.pixels().data() : kWhite;
  indices_.clear();
  quad_.resize(6);
  auto flush = [&] {
    if (indices_.empty()) return;
    SDL_RenderGeometry(renderer_, t, reinterpret_cast<const SDL_Vertex*>(v), vertexCount, indices_.data(),
                       static_cast<int>(indices_.size()));
    ++drawCalls_;
    indices_.clear();
  };
  for (int i = 0; i < count;) {
    int* q = quad_.data();
    std::copy(in + i, in + std::min(i + 6, count), q);
    bool rect = i + 5 < count && quadAt(v, q);
    SDL_FRect r{};
    if (rect) {
      const int ring[4] = {q[0], q[1], q[2], q[4]};
      const Corners box = cornersOf(v, ring);
      const DrawVertex& a = v[ring[0]];
      for (int k : ring)
        if (v[k].r != a.r || v[k].g != a.g || v[k].b != a.b || v[k].a != a.a) rect = false;
      // Opposite corners apart on both axes: a rectangle, not a degenerate strip.
      if (!box.aligned || v[ring[0]].x == v[ring[2]].x || v[ring[0]].y == v[ring[2]].y) rect = false;
      r = {box.minX, box.minY, box.maxX - box.minX, box.maxY - box.minY};
    }
    if (!rect) {
      indices_.insert(indices_.end(), q, q + std::min(3, count - i));
      i += 3;
      continue;
    }
    flush();
    const DrawVertex& a = v[q[0]];
    auto mod = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>((x * y + 127) / 255); };
    const uint8_t alpha = mod(a.a, texel[3]);
    SDL_SetRenderDrawBlendMode(renderer_, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, mod(a.r, texel[0]), mod(a.g, texel[1]), mod(a.b, texel[2]), alpha);
    SDL_RenderFillRectF(renderer_, &r);
    ++drawCalls_;
    i += 6;
  }
  flush();
}

void SdlBackend::present() {
  if (!window_) return;
  SDL_RenderPresent(renderer_);
  // Without vsync, hold the frame to the display rate rather than spin.
  if (!vsync_) {
    const unsigned long long frameMs = 1000ull / static_cast<unsigned>(refreshRate_ > 0 ? refreshRate_ : 60);
    const unsigned long long now = SDL_GetTicks64();
    const unsigned long long spent = now - lastFrameTicks_;
    if (spent < frameMs) SDL_Delay(static_cast<Uint32>(frameMs - spent));
  }
  lastFrameTicks_ = SDL_GetTicks64();
}

bool SdlBackend::saveScreenshot(const std::filesystem::path& file) {
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!shot) return false;
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, shot->pixels, shot->pitch) == 0 &&
            IMG_SavePNG(shot, file.c_str()) == 0;
  if (!ok) Log::error(std::string("screenshot failed: ") + SDL_GetError());
  SDL_FreeSurface(shot);
  return ok;
}

// The render target as it stands: in a window the back buffer before it is
// shown (read after present() it would be undefined), headless the surface.
bool SdlBackend::readFrame(FramePixels& out) {
  out.width = width_;
  out.height = height_;
  out.rgb.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 3);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, out.rgb.data(), width_ * 3) == 0) return true;
  Log::error(std::string("reading the frame failed: ") + SDL_GetError());
  out = {};
  return false;
}

}  // namespace engine
