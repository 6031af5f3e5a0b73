/*
 * Turns closed contours into a bitmap of distances to their edge. Segments with ink on both sides
 * are dropped first, and the others write their distances into the texels around them. A scan
 * along each row then finds which texels are inside, and that gives the distance its sign. Both
 * the edge test and the scan count crossings with CrossingAt, so they agree on what is inside.
 */
#include "engine/render/distance_field.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace engine {
namespace {

using platform::Segment;

/// Where a segment crosses a horizontal line, and whether going up (1) or down (-1).
struct Crossing {
  float x = 0;
  int direction = 0;
};

std::optional<Crossing> CrossingAt(const Segment& segment, float y) {
  const auto& [from, to] = segment;
  // An end exactly on the line counts as below it. A corner shared by two segments is thus not
  // counted twice, and a horizontal segment never crosses, which also keeps the division below
  // from being by zero.
  if ((from.y <= y) == (to.y <= y)) return std::nullopt;
  return Crossing{from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y), to.y > from.y ? 1 : -1};
}

bool Encloses(std::span<const Segment> outline, Vec2 point) {
  int winding = 0;
  for (const Segment& segment : outline) {
    const std::optional<Crossing> crossing = CrossingAt(segment, point.y);
    if (crossing && crossing->x < point.x) winding += crossing->direction;
  }
  return winding != 0;
}

/// Where contours overlap, as in some accented letters, a segment has ink on both sides and is no edge.
bool IsEdge(std::span<const Segment> outline, const Segment& segment) {
  constexpr float kProbe = 0.05f;
  const Vec2 along = segment.to - segment.from;
  // A segment without length has no normal, and would make Add divide by zero.
  if (along == Vec2(0)) return false;
  const Vec2 aside = glm::normalize(Vec2(-along.y, along.x)) * kProbe;
  const Vec2 middle = segment.from + along / 2.0f;
  return !Encloses(outline, middle + aside) || !Encloses(outline, middle - aside);
}

/// The squared distances from the texels' centres to the nearest edge, bottom row first.
class NearestEdges {
 public:
  // Squares start at the reach, so texels that no segment comes near read as that far away. Their
  // number is taken from the member `size`, which must stay declared before them.
  NearestEdges(const Rect& bounds, float reach)
      : origin(bounds.min + 0.5f), size(bounds.Size()), reach(reach), squares(size.x * size.y, reach * reach) {}

  void Add(const Segment& segment) {
    const Vec2 from = segment.from - origin;
    const Vec2 along = segment.to - segment.from;
    // Scaled so that a dot product with it runs from 0 at the start to 1 at the end. For along =
    // (4, 0) and offset = (2, 3) it gives 0.5, which leaves a gap of (0, 3).
    const Vec2 projection = along / glm::dot(along, along);
    const IVec2 first = glm::max(IVec2(glm::min(from, from + along) - reach), 0);
    const IVec2 last = glm::min(IVec2(glm::max(from, from + along) + reach), size - 1);
    for (int y = first.y; y <= last.y; ++y) {
      float* row = &squares[y * size.x];
      for (int x = first.x; x <= last.x; ++x) {
        const Vec2 offset = Vec2(x, y) - from;
        const Vec2 gap = offset - along * std::min(std::max(glm::dot(offset, projection), 0.0f), 1.0f);
        row[x] = std::min(row[x], glm::dot(gap, gap));
      }
    }
  }

  float Distance(int x, int y) const { return std::sqrt(squares[y * size.x + x]); }

 private:
  Vec2 origin;
  IVec2 size;
  float reach;
  std::vector<float> squares;
};

// The outline must not be empty. Looking at the `to` ends is enough, since in a closed contour
// each `from` is the end of another segment. Rounding outwards gives the bitmap whole texels.
Rect BoundsOf(std::span<const Segment> outline, float margin) {
  Rect bounds{outline.front().from, outline.front().from};
  for (const Segment& segment : outline) bounds = {glm::min(bounds.min, segment.to), glm::max(bounds.max, segment.to)};
  return {glm::floor(bounds.min - margin), glm::ceil(bounds.max + margin)};
}

}  // namespace

DistanceField MakeDistanceField(std::span<const Segment> outline, float outside, float inside) {
  const Rect bounds = BoundsOf(outline, outside);
  const IVec2 size = bounds.Size();
  NearestEdges edges(bounds, std::max(outside, inside));
  for (const Segment& segment : outline) {
    if (IsEdge(outline, segment)) edges.Add(segment);
  }

  platform::Bitmap bitmap = platform::Bitmap::Blank(size.x, size.y);
  std::vector<int> turns(size.x);
  for (int y = 0; y < size.y; ++y) {
    std::ranges::fill(turns, 0);
    for (const Segment& segment : outline) {
      if (const auto crossing = CrossingAt(segment, bounds.min.y + static_cast<float>(y) + 0.5f)) {
        // Notes the turn at the first texel whose centre is right of the crossing: 2.3 from the
        // left edge goes to texel 2, centred on 2.5, and 2.7 to texel 3. The loop below adds the
        // turns up from left to right.
        turns[static_cast<int>(crossing->x - bounds.min.x + 0.5f)] += crossing->direction;
      }
    }
    for (int x = 0, winding = 0; x < size.x; ++x) {
      winding += turns[x];
      const float depth = winding != 0 ? edges.Distance(x, y) : -edges.Distance(x, y);
      // With 2 outside and 6 inside, a texel on the edge gets 2 / 8, which is stored as 64.
      const float value = std::clamp((depth + outside) / (outside + inside), 0.0f, 1.0f);
      // The scan goes from the bottom up, while the bitmap's first row is the top one.
      std::memset(bitmap.At(x, size.y - 1 - y), static_cast<int>(value * 255 + 0.5f), platform::Bitmap::kChannels);
    }
  }
  return {std::move(bitmap), bounds};
}

}  // namespace engine
