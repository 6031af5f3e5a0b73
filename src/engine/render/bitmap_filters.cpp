/*
 * Changes pictures on the CPU, pixel by pixel. Premultiply, Desaturate and Blur work on the bitmap
 * they are given, while Halved returns a new one. Halved and Blur average alpha just like colour,
 * so Premultiply has to run before them.
 */
#include "engine/render/bitmap_filters.h"

#include <algorithm>

namespace engine {
namespace {

using platform::Bitmap;

constexpr int kChannels = Bitmap::kChannels;

/// Averages along the rows and writes them as columns, so that doing it twice blurs both ways.
Bitmap BlurredAndTransposed(const Bitmap& source, int radius) {
  Bitmap result = Bitmap::Blank(source.height, source.width);
  for (int y = 0; y < source.height; ++y) {
    for (int channel = 0; channel < kChannels; ++channel) {
      const auto at = [&](int x) { return x >= 0 && x < source.width ? source.At(x, y)[channel] : 0; };
      int sum = 0;
      for (int x = -radius; x < source.width; ++x) {
        // The sum slides along the row, taking in one pixel on the right and dropping one on the
        // left. It starts at -radius so that the window is full by x = 0: with a radius of 1, x =
        // -1 adds pixel 0 and x = 0 adds pixel 1.
        sum += at(x + radius) - at(x - radius - 1);
        // Dividing by the full window at the borders too is what fades them towards clear.
        if (x >= 0) result.At(y, x)[channel] = static_cast<std::uint8_t>(sum / (2 * radius + 1));
      }
    }
  }
  return result;
}

}  // namespace

void Premultiply(Bitmap& bitmap) {
  for (std::size_t i = 0; i < bitmap.pixels.size(); i += kChannels) {
    std::uint8_t* pixel = &bitmap.pixels[i];
    const int alpha = pixel[3];
    if (alpha == 255) continue;
    for (int channel = 0; channel < 3; ++channel) {
      // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
      pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
    }
  }
}

Bitmap Halved(const Bitmap& bitmap) {
  Bitmap half = Bitmap::Blank((bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
  std::uint8_t* out = half.pixels.data();
  for (int y = 0; y < half.height; ++y) {
    const std::uint8_t* upper = bitmap.At(0, 2 * y);
    // With an odd height the last row is paired with itself: of 5 rows, y = 2 reads row 4 twice.
    // Columns do the same below.
    const std::uint8_t* lower = bitmap.At(0, std::min(2 * y + 1, bitmap.height - 1));
    for (int x = 0; x < half.width; ++x) {
      const int left = 2 * x * kChannels;
      const int right = std::min(2 * x + 1, bitmap.width - 1) * kChannels;
      for (int channel = 0; channel < kChannels; ++channel) {
        const int sum = upper[left + channel] + upper[right + channel] + lower[left + channel] + lower[right + channel];
        *out++ = static_cast<std::uint8_t>((sum + 2) / 4);
      }
    }
  }
  return half;
}

void Desaturate(Bitmap& bitmap, float strength) {
  for (std::size_t i = 0; i < bitmap.pixels.size(); i += kChannels) {
    std::uint8_t* pixel = &bitmap.pixels[i];
    const Vec3 color(pixel[0], pixel[1], pixel[2]);
    const Vec3 faded = glm::mix(color, Vec3(glm::dot(color, kLuminance)), strength);
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = static_cast<std::uint8_t>(faded[channel]);
  }
}

void Blur(Bitmap& bitmap, int radius) { bitmap = BlurredAndTransposed(BlurredAndTransposed(bitmap, radius), radius); }

}  // namespace engine
