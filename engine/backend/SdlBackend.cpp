#include "engine/backend/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <cmath>
#include <cstddef>
#include <cstring>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Texture.h"

static_assert(sizeof(engine::DrawVertex) == sizeof(SDL_Vertex), "DrawVertex must match SDL_Vertex");
static_assert(offsetof(engine::DrawVertex, r) == offsetof(SDL_Vertex, color), "DrawVertex must match SDL_Vertex");
static_assert(offsetof(engine::DrawVertex, u) == offsetof(SDL_Vertex, tex_coord), "DrawVertex must match SDL_Vertex");

namespace engine {

namespace {
// A render node (Mesa's drivers) or the proprietary driver's device: a GPU to draw with.
bool hasGpu() {
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
    if (e.path().filename().string().rfind("renderD", 0) == 0) return true;
  return std::filesystem::exists("/dev/nvidia0", ec);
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
  if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER) && !hasGpu()) {
    // Without a GPU the OpenGL driver is a rasteriser on the CPU: dearer than
    // SDL's own renderer for this table, and some 60 MB of libraries. SDL's
    // surface goes to the window as it is (not through OpenGL either).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  } else {
    b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    b->vsync_ = b->renderer_ != nullptr;
  }
  if (!b->renderer_) b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
  if (SDL_RendererInfo info; b->renderer_ && SDL_GetRendererInfo(b->renderer_, &info) == 0)
    Log::info(std::string("renderer: ") + info.name);
  if (!b->renderer_) {
    if (why) *why = SDL_GetError();
    return nullptr;
  }
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) b->refreshRate_ = mode.refresh_rate;
  SDL_GetRendererOutputSize(b->renderer_, &b->width_, &b->height_);
  // SDL's own renderer draws into the window's surface, which keeps the picture between frames.
  if (SDL_RendererInfo info; SDL_GetRendererInfo(b->renderer_, &info) == 0)
    b->keepsPicture_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  b->chooseTextureFormat(b->keepsPicture_ ? SDL_GetWindowSurface(b->window_) : nullptr);
  return b;
}

std::unique_ptr<SdlBackend> SdlBackend::createHeadless(int width, int height, std::string* why) {
  return createHeadlessIn(SDL_PIXELFORMAT_ARGB8888, width, height, why);
}

std::unique_ptr<SdlBackend> SdlBackend::createHeadlessIn(unsigned format, int width, int height, std::string* why) {
  auto b = std::unique_ptr<SdlBackend>(new SdlBackend());
  b->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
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
  b->keepsPicture_ = true;
  b->chooseTextureFormat(b->surface_);
  return b;
}

SdlBackend::~SdlBackend() {
  dropUnder();
  for (auto& [id, t] : textures_) destroyViews(t);
  textures_.clear();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (surface_) SDL_FreeSurface(surface_);
}

void SdlBackend::pump(Engine& engine) {
  if (!window_) return;
  if (!wakeEvent_) {
    // Work posted from another thread wakes a sleeping loop.
    wakeEvent_ = SDL_RegisterEvents(1);
    if (wakeEvent_ != static_cast<unsigned>(-1)) {
      const unsigned type = wakeEvent_;
      engine.posts().setWaker([type] {
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e);
      });
    }
  }
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_QUIT: engine.requestQuit(); break;
      case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.setFocus(true);
        else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.setFocus(false);
        else if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          SDL_GetRendererOutputSize(renderer_, &width_, &height_);
          redraw_ = true;
        } else if (ev.window.event == SDL_WINDOWEVENT_EXPOSED || ev.window.event == SDL_WINDOWEVENT_SHOWN ||
                   ev.window.event == SDL_WINDOWEVENT_RESTORED) {
          redraw_ = true;
        }
        break;
      case SDL_RENDER_TARGETS_RESET: redraw_ = true; break;
      case SDL_RENDER_DEVICE_RESET:
        // The renderer's copies are gone: upload every picture again.
        under_ = nullptr;
        underItems_ = 0;
        for (auto& [id, t] : textures_) t.views = {};
        textures_.clear();
        redraw_ = true;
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

void SdlBackend::render(Engine& engine) {
  now_ = engine.time().unscaledTime();
  // A step in which nothing ran shows the frame on screen: not even built.
  if (redraw_ || !engine.quietStep()) {
    UiRenderer::build(building_, width_, height_);
    changed_ = redraw_ || !building_.sameAs(drawList_);
  } else {
    changed_ = false;
  }
  // Once a second of the game's time, whether frames are drawn or the loop sleeps.
  if (now_ - lastSweep_ >= 1.0) {
    lastSweep_ = now_;
    dropUnusedTextures();
  }
  if (changed_) {
    const bool whole = redraw_ || !keepsPicture_;
    redraw_ = false;
    std::swap(drawList_, building_);
    std::swap(plan_, shownPlan_);
    preparePlan();
    damage_.clear();
    if (whole) dropUnder();
    else findDamage();
    if (changed_) {
      drawFrame();
      return;
    }
  }
  // The target still holds this picture; its textures are still in use.
  for (const DrawCommand& c : drawList_.commands)
    if (auto it = textures_.find(c.texture->id()); it != textures_.end()) it->second.lastUsed = now_;
  ++framesSkipped_;
}

// Where the new frame differs from the one the target holds. While the same items at
// the bottom of the frame stay put for a few frames (the table under the guide's
// pulsing finger), their picture is kept aside and copied into the damage, so that only
// what moves is blended again.
void SdlBackend::findDamage() {
  size_t copied = under_ ? underItems_ : 0;
  size_t head = plan_.damage(drawList_, shownPlan_, building_, damage_, copied);
  if (copied && head < copied) {
    dropUnder();
    copied = 0;
    head = plan_.damage(drawList_, shownPlan_, building_, damage_);
  }
  steadyFrames_ = head == steadyHead_ ? steadyFrames_ + 1 : 0;
  steadyHead_ = head;
  if (!under_ && steadyFrames_ >= kSteadyFrames && head * 2 >= plan_.items().size() && !damage_.empty()) {
    keepUnder(head);
    plan_.damage(drawList_, shownPlan_, building_, damage_, head);
  }
  long long damaged = 0;
  for (const DrawPlan::Box& d : damage_) damaged += static_cast<long long>(d.x1 - d.x0) * (d.y1 - d.y0);
  if (damaged * 10 > static_cast<long long>(width_) * height_ * 6) damage_.clear();  // as dear as it all
  else if (damage_.empty()) changed_ = false;  // moved by less than a pixel
}

// The picture of the first n items over the cleared target, each drawn whole: what
// the items above hide may come to light when they move.
void SdlBackend::keepUnder(size_t n) {
  dropUnder();
  SDL_Surface* target = window_ ? SDL_GetWindowSurface(window_) : surface_;
  if (!target) return;
  under_ = SDL_CreateTexture(renderer_, target->format->format, SDL_TEXTUREACCESS_TARGET, width_, height_);
  if (!under_ || SDL_SetRenderTarget(renderer_, under_) != 0) {
    dropUnder();
    return;
  }
  SDL_SetTextureBlendMode(under_, SDL_BLENDMODE_NONE);
  clearTarget(nullptr);
  drawItems(0, n, nullptr, true);
  SDL_SetRenderTarget(renderer_, nullptr);
  underItems_ = n;
}

void SdlBackend::dropUnder() {
  if (under_) SDL_DestroyTexture(under_);
  under_ = nullptr;
  underItems_ = 0;
}

void SdlBackend::clearTarget(const SDL_Rect* box) {
  SDL_RenderSetClipRect(renderer_, box);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 14, 70, 44, 255);
  if (box) SDL_RenderFillRect(renderer_, box);
  else SDL_RenderClear(renderer_);
}

void SdlBackend::drawFrame() {
  drawCalls_ = 0;
  const size_t n = plan_.items().size();
  if (damage_.empty()) {
    clearTarget(nullptr);
    drawItems(0, n, nullptr, false);
    return;
  }
  for (const DrawPlan::Box& d : damage_) {
    const SDL_Rect r{d.x0, d.y0, d.x1 - d.x0, d.y1 - d.y0};
    if (under_) {
      SDL_RenderSetClipRect(renderer_, nullptr);
      SDL_RenderCopy(renderer_, under_, &r, &r);
      ++drawCalls_;
    } else {
      clearTarget(&r);
    }
    drawItems(under_ ? underItems_ : 0, n, &d, false);
  }
}

void SdlBackend::waitForInput(float seconds) {
  if (!window_ || seconds <= 0.f) return;
  SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000.f + 0.5f));
}

namespace {
// The pixels of a picture as seen in one orientation: turned by 90° (its u along
// the screen's y), mirrored along the screen's x and y. A rectangle drawn in that
// orientation is then a plain copy, which SDL's software renderer places exactly
// (its turned and mirrored copies land half a pixel off on odd sizes).
std::vector<uint8_t> oriented(const std::vector<uint8_t>& px, int w, int h, int view, int* vw, int* vh) {
  const bool turned = view & 4, flipX = view & 2, flipY = view & 1;
  *vw = turned ? h : w;
  *vh = turned ? w : h;
  std::vector<uint8_t> out(px.size());
  for (int y = 0; y < *vh; ++y)
    for (int x = 0; x < *vw; ++x) {
      const int sx = flipX ? *vw - 1 - x : x, sy = flipY ? *vh - 1 - y : y;
      const int u = turned ? sy : sx, v = turned ? sx : sy;  // texel column and row
      std::memcpy(&out[(static_cast<size_t>(y) * *vw + x) * 4u], &px[(static_cast<size_t>(v) * w + u) * 4u], 4);
    }
  return out;
}

// The orientation of a rectangle: which texture axis runs along the screen's x, and which way.
int viewOf(const DrawPlan& plan, const DrawPlan::Item& it) {
  const DrawVertex &tl = plan.vertices()[static_cast<size_t>(it.tl)], &tr = plan.vertices()[static_cast<size_t>(it.tr)],
                   &bl = plan.vertices()[static_cast<size_t>(it.bl)];
  if (it.kind == DrawPlan::Kind::Turned) return 4 | (tr.v < tl.v ? 2 : 0) | (bl.u < tl.u ? 1 : 0);
  return (tr.u < tl.u ? 2 : 0) | (bl.v < tl.v ? 1 : 0);
}
}  // namespace

// SDL's own renderer blends a picture into a target of the same layout with its fast
// blitters; a picture in another order of channels goes through the generic ones,
// converting every pixel of every copy.
void SdlBackend::chooseTextureFormat(const SDL_Surface* target) {
  textureFormat_ = SDL_PIXELFORMAT_RGBA32;
  coreFormat_ = 0;
  if (!target) return;
  const SDL_PixelFormat* f = target->format;
  if (f->BytesPerPixel == 4 && f->Rmask == 0x00FF0000u && f->Gmask == 0x0000FF00u && f->Bmask == 0x000000FFu) {
    textureFormat_ = SDL_PIXELFORMAT_ARGB8888;
    coreFormat_ = f->format;
  }
}

size_t SdlBackend::textureBytes() const {
  size_t bytes = 0;
  for (const auto& [id, g] : textures_)
    for (SDL_Texture* t : g.views)
      if (t) bytes += static_cast<size_t>(g.pixelW) * static_cast<size_t>(g.pixelH) * 4u;
  return bytes;
}

void SdlBackend::destroyViews(GpuTexture& g) {
  for (SDL_Texture*& t : g.views) {
    if (t) SDL_DestroyTexture(t);
    t = nullptr;
  }
}

// The picture at the size it is drawn at, in each orientation the frame draws it
// in; its decoded pixels are let go once SDL holds them (a picture from a file
// decodes again when it is needed).
bool SdlBackend::upload(const std::shared_ptr<Texture>& tex, int wantW, int wantH, unsigned views) {
  GpuTexture& g = textures_[tex->id()];
  g.lastUsed = now_;
  if (g.version != tex->version() || g.wantW != wantW || g.wantH != wantH) destroyViews(g);
  unsigned missing = 0;
  for (int k = 0; k <= kCoreView; ++k)
    if ((views & (1u << k)) && !g.views[static_cast<size_t>(k)]) missing |= 1u << k;
  if (!missing) return true;
  if (!tex->preparePixels(wantW, wantH) || tex->pixels().empty()) {
    destroyViews(g);
    textures_.erase(tex->id());
    return false;
  }
  const int pw = tex->pixelWidth(), ph = tex->pixelHeight();
  for (int k = 0; k <= kCoreView; ++k) {
    if (!(missing & (1u << k))) continue;
    int vw = pw, vh = ph;
    std::vector<uint8_t> turned;
    if (k != 0 && k != kCoreView) turned = oriented(tex->pixels(), pw, ph, k, &vw, &vh);
    const unsigned format = k == kCoreView ? coreFormat_ : textureFormat_;
    SDL_Texture* t = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, vw, vh);
    if (!t) {
      Log::error(std::string("texture upload failed: ") + SDL_GetError());
      continue;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, tex->filter() == Texture::Filter::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    const uint8_t* rgba = turned.empty() ? tex->pixels().data() : turned.data();
    if (format == SDL_PIXELFORMAT_RGBA32) {
      SDL_UpdateTexture(t, nullptr, rgba, vw * 4);
    } else {
      std::vector<uint8_t> held(static_cast<size_t>(vw) * static_cast<size_t>(vh) * 4u);
      SDL_ConvertPixels(vw, vh, SDL_PIXELFORMAT_RGBA32, rgba, vw * 4, format, held.data(), vw * 4);
      SDL_UpdateTexture(t, nullptr, held.data(), vw * 4);
    }
    g.views[static_cast<size_t>(k)] = t;
  }
  g.version = tex->version();
  g.wantW = wantW;
  g.wantH = wantH;
  g.pixelW = pw;
  g.pixelH = ph;
  g.owner = tex;
  tex->releasePixels();
  return true;
}

// SDL's copies of pictures nobody holds any more, or that no frame has drawn for
// a while (the old deck after a change of face), are let go; a picture drawn
// again is uploaded again.
void SdlBackend::dropUnusedTextures() {
  bool dropped = false;
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.owner.expired() || now_ - it->second.lastUsed > kEvictAfterSeconds) {
      destroyViews(it->second);
      it = textures_.erase(it);
      dropped = true;
    } else {
      ++it;
    }
  }
#ifdef __GLIBC__
  // A card's pixels (some 50 KB) live in the heap, not in a mapping of their own, so
  // the allocator would keep what they freed; hand it back (a change of deck frees megabytes).
  if (dropped) malloc_trim(0);
#endif
}

void SdlBackend::preparePlan() {
  DrawPlan::Options options = planOptions_;
  options.middles = options.cull && coreFormat_ != 0;
  plan_.classify(drawList_, options);
  const size_t n = drawList_.commands.size();
  std::vector<unsigned> views(n, 0u);
  for (const DrawPlan::Item& it : plan_.items())
    views[static_cast<size_t>(it.command)] |= it.kind == DrawPlan::Kind::Triangles ? 1u : 1u << viewOf(plan_, it);
  ready_.assign(n, false);
  for (size_t i = 0; i < n; ++i) {
    const DrawCommand& c = drawList_.commands[i];
    if (!c.texture || c.indexCount < 3) continue;
    int w = 0, h = 0;
    plan_.exactSize(c.texture.get(), &w, &h);
    if (w <= 0 || h <= 0 || !c.texture->reloadable()) c.texture->wantedPixelSize(&w, &h);
    ready_[i] = upload(c.texture, w, h, views[i]);
  }
  plan_.cull(drawList_);
  // The middles of tilted cards, in the target's format when the picture is held in another.
  if (coreFormat_ == 0 || coreFormat_ == textureFormat_) return;
  std::vector<bool> cores(n, false);
  for (const DrawPlan::Item& it : plan_.items())
    if (!it.middle.empty() && !it.culled) cores[static_cast<size_t>(it.command)] = true;
  for (size_t i = 0; i < n; ++i) {
    if (!cores[i] || !ready_[i]) continue;
    const DrawCommand& c = drawList_.commands[i];
    const GpuTexture& g = textures_[c.texture->id()];
    if (!upload(c.texture, g.wantW, g.wantH, 1u << kCoreView)) ready_[i] = false;
  }
}

// The plan's items from..to, all of them or those that reach into one box of the damage;
// whole: hidden ones too, and each rectangle in full rather than its visible pieces.
void SdlBackend::drawItems(size_t from, size_t to, const DrawPlan::Box* within, bool whole) {
  const auto& verts = plan_.vertices();
  const auto& idx = plan_.indices();
  int batchCommand = -1, clipCommand = -1;
  auto flush = [&] {
    if (indices_.empty()) return;
    SDL_Texture* t = textures_[drawList_.commands[static_cast<size_t>(batchCommand)].texture->id()].views[0];
    if (t) {
      SDL_SetTextureColorMod(t, 255, 255, 255);
      SDL_SetTextureAlphaMod(t, 255);
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      SDL_RenderGeometry(renderer_, t, reinterpret_cast<const SDL_Vertex*>(verts.data()),
                         static_cast<int>(verts.size()), indices_.data(), static_cast<int>(indices_.size()));
      ++drawCalls_;
    }
    indices_.clear();
  };
  for (size_t i = from; i < to; ++i) {
    const DrawPlan::Item& it = plan_.items()[i];
    if ((it.culled && !whole) || !ready_[static_cast<size_t>(it.command)]) continue;
    if (within) {
      const DrawPlan::Box r = plan_.reach(drawList_, it);
      if (r.empty() || r.x1 <= within->x0 || r.x0 >= within->x1 || r.y1 <= within->y0 || r.y0 >= within->y1) continue;
    }
    if (it.command != batchCommand) flush();
    batchCommand = it.command;
    if (it.command != clipCommand) {
      const DrawCommand& c = drawList_.commands[static_cast<size_t>(it.command)];
      DrawPlan::Box clip = c.clipped ? DrawPlan::Box{c.clipX, c.clipY, c.clipX + c.clipW, c.clipY + c.clipH}
                                     : DrawPlan::Box{0, 0, width_, height_};
      if (within)
        clip = {std::max(clip.x0, within->x0), std::max(clip.y0, within->y0), std::min(clip.x1, within->x1),
                std::min(clip.y1, within->y1)};
      SDL_Rect r{clip.x0, clip.y0, std::max(0, clip.x1 - clip.x0), std::max(0, clip.y1 - clip.y0)};
      SDL_RenderSetClipRect(renderer_, c.clipped || within ? &r : nullptr);
      clipCommand = it.command;
    }
    if (it.kind == DrawPlan::Kind::Triangles && !it.middle.empty()) {
      flush();
      drawWithMiddle(it, within);
      clipCommand = -1;
      continue;
    }
    if (it.kind == DrawPlan::Kind::Triangles) {
      indices_.insert(indices_.end(), idx.begin() + it.firstIndex, idx.begin() + it.firstIndex + it.indexCount);
      continue;
    }
    flush();
    copyRectangle(it, whole);
  }
  flush();
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// A tilted card: the same triangles drawn in its middle from the picture's view in the
// target's format without blending (SDL then copies texel by texel), and blended only in the
// four bands around it, each drawn under a clip; every pixel is the one a single draw gives.
void SdlBackend::drawWithMiddle(const DrawPlan::Item& it, const DrawPlan::Box* within) {
  const DrawCommand& c = drawList_.commands[static_cast<size_t>(it.command)];
  const GpuTexture& g = textures_[c.texture->id()];
  SDL_Texture* blended = g.views[0];
  SDL_Texture* copied = g.views[static_cast<size_t>(coreFormat_ == textureFormat_ ? 0 : kCoreView)];
  if (!blended) return;
  DrawPlan::Box area = plan_.reach(drawList_, it);
  if (within)
    area = {std::max(area.x0, within->x0), std::max(area.y0, within->y0), std::min(area.x1, within->x1),
            std::min(area.y1, within->y1)};
  if (area.empty()) return;
  const DrawPlan::Box m{std::max(area.x0, it.middle.x0), std::max(area.y0, it.middle.y0),
                        std::min(area.x1, it.middle.x1), std::min(area.y1, it.middle.y1)};
  const auto& idx = plan_.indices();
  auto draw = [&](SDL_Texture* t, SDL_BlendMode mode, const DrawPlan::Box& clip) {
    if (clip.empty()) return;
    const SDL_Rect r{clip.x0, clip.y0, clip.x1 - clip.x0, clip.y1 - clip.y0};
    SDL_RenderSetClipRect(renderer_, &r);
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    SDL_SetTextureBlendMode(t, mode);
    SDL_RenderGeometry(renderer_, t, reinterpret_cast<const SDL_Vertex*>(plan_.vertices().data()),
                       static_cast<int>(plan_.vertices().size()), idx.data() + it.firstIndex, it.indexCount);
    ++drawCalls_;
  };
  if (m.empty() || !copied) {
    draw(blended, SDL_BLENDMODE_BLEND, area);
    return;
  }
  draw(copied, SDL_BLENDMODE_NONE, m);
  draw(blended, SDL_BLENDMODE_BLEND, {area.x0, area.y0, area.x1, m.y0});
  draw(blended, SDL_BLENDMODE_BLEND, {area.x0, m.y1, area.x1, area.y1});
  draw(blended, SDL_BLENDMODE_BLEND, {area.x0, m.y0, m.x0, m.y1});
  draw(blended, SDL_BLENDMODE_BLEND, {m.x1, m.y0, area.x1, m.y1});
  SDL_SetTextureBlendMode(blended, SDL_BLENDMODE_BLEND);
}

// A rectangle (or its visible pieces) as plain copies of the picture's view in
// the rectangle's orientation; a one-pixel texture (untextured graphics) as
// filled rectangles, which SDL blends far faster than it rasterises triangles.
void SdlBackend::copyRectangle(const DrawPlan::Item& it, bool whole) {
  const DrawCommand& c = drawList_.commands[static_cast<size_t>(it.command)];
  const Texture& tex = *c.texture;
  const DrawVertex& a = plan_.vertices()[static_cast<size_t>(it.tl)];
  const GpuTexture& g = textures_[tex.id()];
  const bool trimmed = it.trimmed && !whole;
  const DrawPlan::Box* pieces = trimmed ? &plan_.pieces()[static_cast<size_t>(it.firstPiece)] : &it.box;
  const int count = trimmed ? it.pieceCount : 1;
  auto mod = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>((x * y + 127) / 255); };
  if (g.pixelW == 1 && g.pixelH == 1) {
    static constexpr uint8_t kWhite[4] = {255, 255, 255, 255};
    const uint8_t* texel = tex.hasPixels() ? tex.pixels().data() : kWhite;
    const uint8_t alpha = mod(a.a, texel[3]);
    SDL_SetRenderDrawBlendMode(renderer_, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, mod(a.r, texel[0]), mod(a.g, texel[1]), mod(a.b, texel[2]), alpha);
    for (int k = 0; k < count; ++k) {
      const DrawPlan::Box& p = pieces[k];
      SDL_Rect r{p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0};
      SDL_RenderFillRect(renderer_, &r);
      ++drawCalls_;
    }
    return;
  }
  const int view = viewOf(plan_, it);
  SDL_Texture* t = g.views[static_cast<size_t>(view)];
  if (!t) return;
  SDL_SetTextureColorMod(t, a.r, a.g, a.b);
  SDL_SetTextureAlphaMod(t, a.a);
  const Texture::UvRect core = tex.opaqueCore();
  const bool turned = view & 4;
  // The view's size along the screen's x and y.
  const float sizeX = static_cast<float>(turned ? g.pixelH : g.pixelW);
  const float sizeY = static_cast<float>(turned ? g.pixelW : g.pixelH);
  for (int k = 0; k < count; ++k) {
    const DrawPlan::Box& p = pieces[k];
    const float x0 = static_cast<float>(p.x0), y0 = static_cast<float>(p.y0);
    const float x1 = static_cast<float>(p.x1), y1 = static_cast<float>(p.y1);
    const float ua = plan_.uAt(it, x0, y0), ub = plan_.uAt(it, x1, y1);
    const float va = plan_.vAt(it, x0, y0), vb = plan_.vAt(it, x1, y1);
    // Texture coordinates along the screen's axes, then as view pixels (a mirrored axis counts from its end).
    const float ta = turned ? va : ua, tb = turned ? vb : ub, sa = turned ? ua : va, sb = turned ? ub : vb;
    const float xa = (view & 2) ? (1.f - ta) * sizeX : ta * sizeX, xb = (view & 2) ? (1.f - tb) * sizeX : tb * sizeX;
    const float ya = (view & 1) ? (1.f - sa) * sizeY : sa * sizeY, yb = (view & 1) ? (1.f - sb) * sizeY : sb * sizeY;
    SDL_Rect src;
    src.x = static_cast<int>(std::lround(std::min(xa, xb)));
    src.y = static_cast<int>(std::lround(std::min(ya, yb)));
    src.w = std::max(1, static_cast<int>(std::lround(std::max(xa, xb))) - src.x);
    src.h = std::max(1, static_cast<int>(std::lround(std::max(ya, yb))) - src.y);
    // Inside the opaque core there is nothing to blend.
    const float u0 = std::min(ua, ub), u1 = std::max(ua, ub), v0 = std::min(va, vb), v1 = std::max(va, vb);
    const bool solid = a.a == 255 && u0 >= core.u0 && u1 <= core.u1 && v0 >= core.v0 && v1 <= core.v1;
    SDL_SetTextureBlendMode(t, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_Rect dst{p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0};
    SDL_RenderCopy(renderer_, t, &src, &dst);
    ++drawCalls_;
  }
}

void SdlBackend::present() {
  if (!window_) return;
  show();
  // Without vsync, hold the frame to the display rate rather than spin; drawn on the CPU, to
  // at most kCpuFrameRate. The first frame is not held: nothing came before it.
  if (!vsync_ && lastFrameTicks_ != 0) {
    int rate = refreshRate_ > 0 ? refreshRate_ : 60;
    if (keepsPicture_) rate = std::min(rate, kCpuFrameRate);
    const unsigned long long frameMs = 1000ull / static_cast<unsigned>(rate);
    const unsigned long long now = SDL_GetTicks64();
    const unsigned long long spent = now - lastFrameTicks_;
    if (spent < frameMs) SDL_Delay(static_cast<Uint32>(frameMs - spent));
  }
  lastFrameTicks_ = SDL_GetTicks64();
}

void SdlBackend::presentAtOnce() {
  if (!window_) return;
  show();
  lastFrameTicks_ = SDL_GetTicks64();
}

void SdlBackend::show() {
  if (keepsPicture_ && !damage_.empty()) {
    // The window's surface is the target: hand over only what was drawn again.
    SDL_RenderFlush(renderer_);
    std::vector<SDL_Rect> rects;
    for (const DrawPlan::Box& d : damage_) rects.push_back({d.x0, d.y0, d.x1 - d.x0, d.y1 - d.y0});
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
  } else {
    SDL_RenderPresent(renderer_);
  }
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

// The render target: headless the surface, which keeps the last frame drawn;
// in a window the back buffer, which holds the frame only until it is shown,
// so an unchanged frame that was not drawn again is drawn now (on screen it is
// the same picture).
bool SdlBackend::readFrame(FramePixels& out) {
  if (window_ && !keepsPicture_ && !changed_) {
    damage_.clear();
    drawFrame();
  }
  out.width = width_;
  out.height = height_;
  out.rgb.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 3);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, out.rgb.data(), width_ * 3) == 0) return true;
  Log::error(std::string("reading the frame failed: ") + SDL_GetError());
  out = {};
  return false;
}

}  // namespace engine
