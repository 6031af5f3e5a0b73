#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

/// A picture in memory: red, green, blue and alpha bytes, the top row first.
struct Bitmap {
  static constexpr int kChannels = 4;

  /// All clear.
  static Bitmap Blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * kChannels)};
  }

  std::size_t RowBytes() const { return static_cast<std::size_t>(width) * kChannels; }
  std::uint8_t* At(int x, int y) { return pixels.data() + y * RowBytes() + x * kChannels; }
  const std::uint8_t* At(int x, int y) const { return pixels.data() + y * RowBytes() + x * kChannels; }

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

// The results have straight alpha, and are empty for bytes that are not what they should be.

/// Reads a PNG or JPEG file, and no other kind.
std::optional<Bitmap> DecodeImage(std::string_view bytes);
/// The size of the view box.
std::optional<glm::vec2> SvgSize(std::string_view svg);
std::optional<Bitmap> RasteriseSvg(std::string_view svg, int longerSide);

}  // namespace platform
