#pragma once

#include <span>

#include "engine/core/math.h"
#include "platform/bitmap.h"
#include "platform/typeface.h"

namespace engine {

/// How far each texel is from the edge of a shape, in all four channels.
struct DistanceField {
  platform::Bitmap bitmap;
  /// Where the bitmap lies in the shape's space.
  Rect bounds;
};

/// Takes closed contours, in texels. Values run from 0 at `outside` texels from the edge to 255 at `inside` within it.
///
/// FreeType's own fields reach as far in as out, which halves their precision, and take several times as long.
DistanceField MakeDistanceField(std::span<const platform::Segment> outline, float outside, float inside);

}  // namespace engine
