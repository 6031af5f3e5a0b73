/*
 * Decodes PNG, JPEG and SVG bytes with SDL_image into one pixel layout. Each decoder wraps the
 * bytes in a stream, and the surface that it loads goes through one conversion, which also turns a
 * failed load into an empty result. The size of an SVG is read from its text instead.
 */
#include "platform/bitmap.h"

#include <cstring>
#include <locale>
#include <memory>
#include <sstream>
#include <string>

#include <SDL_image.h>

namespace platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream Open(std::string_view bytes) {
  // The stream reads the caller's bytes in place, so they must outlive it.
  return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

/// Takes over the surface.
std::optional<Bitmap> ToBitmap(SDL_Surface* loaded) {
  Surface surface(loaded, SDL_FreeSurface);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface || surface->w <= 0 || surface->h <= 0) return std::nullopt;

  Bitmap bitmap = Bitmap::Blank(surface->w, surface->h);
  const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
  // A surface's rows may be padded, so the source steps by the pitch and the bitmap by its own row
  // size.
  for (int y = 0; y < bitmap.height; ++y, row += surface->pitch) std::memcpy(bitmap.At(0, y), row, bitmap.RowBytes());
  return bitmap;
}

}  // namespace

std::optional<Bitmap> DecodeImage(std::string_view bytes) {
  const Stream stream = Open(bytes);
  if (!stream) return std::nullopt;
  // The check puts the stream back where it was, so the loader or the next check starts at the
  // first byte.
  if (IMG_isPNG(stream.get())) return ToBitmap(IMG_LoadPNG_RW(stream.get()));
  if (IMG_isJPG(stream.get())) return ToBitmap(IMG_LoadJPG_RW(stream.get()));
  return std::nullopt;
}

// SDL2_image tells a picture's size only by drawing it.
std::optional<glm::vec2> SvgSize(std::string_view svg) {
  constexpr std::string_view kViewBox = "viewBox=\"";
  const std::size_t found = svg.find(kViewBox);
  if (found == std::string_view::npos) return std::nullopt;
  svg.remove_prefix(found + kViewBox.size());

  std::istringstream numbers{std::string(svg.substr(0, svg.find('"')))};
  // A point is read as such whatever the global locale: "0 0 24.5 12" gives 24.5 by 12.
  numbers.imbue(std::locale::classic());
  glm::vec2 origin;
  glm::vec2 size;
  if (!(numbers >> origin.x >> origin.y >> size.x >> size.y) || size.x <= 0 || size.y <= 0) return std::nullopt;
  return size;
}

std::optional<Bitmap> RasteriseSvg(std::string_view svg, int longerSide) {
  const Stream stream = Open(svg);
  return stream ? ToBitmap(IMG_LoadSizedSVG_RW(stream.get(), longerSide, longerSide)) : std::nullopt;
}

}  // namespace platform
