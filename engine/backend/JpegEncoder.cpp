/*
 * Compresses one RGB frame to JPEG in memory by letting SDL_image write through a custom stream
 * into a string, and answers the bytes, or nullopt with the reason in why if the caller passed
 * one.
 */
#include "engine/backend/JpegEncoder.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

std::optional<std::string> JpegEncoder::encode(const FramePixels& frame, int quality, std::string* why) {
  auto fail = [why](std::string reason) -> std::optional<std::string> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  // Three bytes a pixel with no row padding, so a 4 x 2 frame must hold exactly 24; the casts come
  // first so the product is not computed in int.
  const size_t expected = static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height) * 3;
  if (frame.width <= 0 || frame.height <= 0 || frame.rgb.size() != expected)
    return fail("the frame is empty or its pixels do not match its size");
  // SDL only reads the pixels; the surface borrows them.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(frame.rgb.data()), frame.width,
                                                            frame.height, 24, frame.width * 3, SDL_PIXELFORMAT_RGB24);
  if (!surface) return fail(SDL_GetError());
  // A growing buffer through a custom RWops: SDL has no resizable memory stream.
  struct Sink {
    std::string bytes;
  } sink;
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) {
    SDL_FreeSurface(surface);
    return fail(SDL_GetError());
  }
  rw->hidden.unknown.data1 = &sink;
  rw->size = [](SDL_RWops* ctx) -> Sint64 { return static_cast<Sink*>(ctx->hidden.unknown.data1)->bytes.size(); };
  rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  // Answers objects, not bytes, as SDL2 expects: size 2 and count 10 append 20 bytes and return
  // 10.
  rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
    static_cast<Sink*>(ctx->hidden.unknown.data1)->bytes.append(static_cast<const char*>(data), size * count);
    return count;
  };
  rw->close = [](SDL_RWops* ctx) -> int {
    SDL_FreeRW(ctx);
    return 0;
  };
  const int q = quality < 1 ? 1 : quality > 100 ? 100 : quality;
  // The 1 has the save call close rw, which frees the stream but leaves sink readable below.
  const bool ok = IMG_SaveJPG_RW(surface, rw, 1, q) == 0;
  SDL_FreeSurface(surface);
  if (!ok || sink.bytes.empty()) return fail(std::string("JPEG encoding failed: ") + SDL_GetError());
  return std::move(sink.bytes);
}

}  // namespace engine
