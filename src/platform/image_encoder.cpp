/*
 * Encodes a bitmap as PNG or JPEG in memory. Both functions pass their SDL_image call to `Encode`,
 * which wraps the pixels in a surface and collects the output through a stream that appends to a
 * string.
 */
#include "platform/image_encoder.h"

#include <memory>
#include <stdexcept>

#include <SDL_image.h>

#include "platform/bitmap.h"

namespace platform {
namespace {

// The stream keeps a pointer to `bytes`, which must outlive it and stay in place. It can only be
// written in order.
SDL_RWops StreamInto(std::string& bytes) {
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &bytes;
  stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  return stream;
}

template <class Save>
std::string Encode(const Bitmap& bitmap, Save save) {
  // The surface borrows the pixels without copying, at 4 bytes each, so a row of 10 takes 40.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                                         32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  std::string bytes;
  SDL_RWops stream = StreamInto(bytes);
  if (!surface || save(surface.get(), &stream) != 0) {
    throw std::runtime_error(std::string("cannot encode the picture: ") + SDL_GetError());
  }
  return bytes;
}

}  // namespace

std::string EncodePng(const Bitmap& bitmap) {
  // The 0 keeps SDL_image from closing the stream, which has no close function and lives on the
  // caller's stack.
  return Encode(bitmap, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string EncodeJpeg(const Bitmap& bitmap, int quality) {
  return Encode(bitmap,
                [quality](SDL_Surface* surface, SDL_RWops* out) { return IMG_SaveJPG_RW(surface, out, 0, quality); });
}

}  // namespace platform
