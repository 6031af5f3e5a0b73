#pragma once

#include "engine/core/math.h"
#include "platform/bitmap.h"

namespace engine {

/// How bright red, green and blue look.
inline const Vec3 kLuminance{0.299f, 0.587f, 0.114f};

void Premultiply(platform::Bitmap& bitmap);

// These take premultiplied pixels, so that clear ones lend no colour to their neighbours.

platform::Bitmap Halved(const platform::Bitmap& bitmap);
void Desaturate(platform::Bitmap& bitmap, float strength);
/// What lies outside the picture counts as clear.
void Blur(platform::Bitmap& bitmap, int radius);

}  // namespace engine
