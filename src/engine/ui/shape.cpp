#include "engine/ui/shape.h"

#include <algorithm>

#include <boost/container/small_vector.hpp>

#include "engine/render/draw_list.h"

namespace engine {
namespace {

constexpr int kCorners = 4;
constexpr int kMostCornerSteps = 20;
/// A soft edge is an S-curve in this many straight steps.
constexpr int kSoftSteps = 5;
/// Which way each corner lies from the middle, clockwise from the top left.
const std::array<Vec2, kCorners> kCornerSigns{{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};

/// A colour that changes from top to bottom.
struct Gradient {
  Color top;
  Color bottom;

  Gradient Faded(float opacity) const { return {top.WithAlpha(top.a * opacity), bottom.WithAlpha(bottom.a * opacity)}; }
};

/// A rounded rectangle built of rings, from the outside in, with the colour blending from each to the next.
class RingMesh {
 public:
  RingMesh(const Rect& rect, Vec4 radii, float pixelsPerUnit) : rect(rect), radii(radii) {
    // This keeps the chords within about a tenth of a pixel of the arc.
    const float largest = std::max({radii[0], radii[1], radii[2], radii[3], 0.0f}) * pixelsPerUnit;
    steps = std::clamp(static_cast<int>(std::ceil(std::sqrt(largest) * 1.1f)), 1, kMostCornerSteps);
    for (int step = 0; step <= steps; ++step) {
      const float angle = glm::half_pi<float>() * static_cast<float>(step) / static_cast<float>(steps);
      arc[step] = {std::cos(angle), std::sin(angle)};
    }
  }

  void AddRing(float inset, const Gradient& paint) {
    const Vec2 half = glm::max(rect.Size() / 2.0f - inset, Vec2(0));
    for (int corner = 0; corner < kCorners; ++corner) {
      const float radius = std::clamp(radii[corner] - inset, 0.0f, std::min(half.x, half.y));
      for (int step = 0; step <= steps; ++step) {
        const Vec2 direction = arc[corner % 2 == 0 ? step : steps - step];
        const Vec2 point = rect.Center() + kCornerSigns[corner] * (half - radius + direction * radius);
        const float depth = std::clamp((rect.max.y - point.y) / rect.Size().y, 0.0f, 1.0f);
        vertices.push_back({{point, 0}, {}, Color::Mix(paint.top, paint.bottom, depth)});
      }
    }
    if (LastRing() > 0) JoinLastRings();
  }

  /// Fills the innermost ring: a small fan in each corner and a few large triangles between them.
  void FillCentre() {
    const int ring = LastRing();
    for (int corner = 0; corner < kCorners; ++corner) {
      const int start = ring + corner * (steps + 1);
      for (int step = 1; step < steps; ++step) AddTriangle(start, start + step, start + step + 1);
      if (corner == 0) continue;
      AddTriangle(ring, start - 1, start);
      AddTriangle(ring, start, start + steps);
    }
  }

  void AddTo(DrawList& list) const {
    list.AddTriangles({}, {vertices.data(), vertices.size()}, {triangles.data(), triangles.size()});
  }

 private:
  int RingSize() const { return kCorners * (steps + 1); }
  int LastRing() const { return static_cast<int>(vertices.size()) - RingSize(); }

  void AddTriangle(int a, int b, int c) {
    for (const int index : {a, b, c}) triangles.push_back(index);
  }

  void JoinLastRings() {
    const int inner = LastRing();
    const int outer = inner - RingSize();
    for (int i = 0; i < RingSize(); ++i) {
      const int next = (i + 1) % RingSize();
      AddTriangle(outer + i, outer + next, inner + next);
      AddTriangle(outer + i, inner + next, inner + i);
    }
  }

  Rect rect;
  Vec4 radii;
  int steps = 1;
  std::array<Vec2, kMostCornerSteps + 1> arc;
  boost::container::small_vector<DrawList::Vertex, 192> vertices;
  boost::container::small_vector<int, 1024> triangles;
};

}  // namespace

void Shape::Draw(DrawList& list, const Rect& rect) const {
  if (rect.Empty() || !list.Shows({rect.min - softness, rect.max + softness})) return;
  const float pixel = 1 / list.PixelsPerUnit();
  if (!std::isfinite(pixel)) return;

  const float shorter = std::min(rect.Size().x, rect.Size().y);
  const float fade = std::max(std::min(softness, shorter), pixel);
  const Gradient face{GetColor(), bottomColor ? bottomColor->WithAlpha(bottomColor->a * Alpha()) : GetColor()};
  const Gradient edge = outline > 0 ? Gradient{outlineColor, outlineColor}.Faded(Alpha()) : face;
  RingMesh mesh(rect, glm::clamp(radius, std::min(softness, shorter) / 2, shorter / 2), 1 / pixel);

  const int fadeSteps = fade > 2 * pixel ? kSoftSteps : 1;
  for (int step = 0; step <= fadeSteps; ++step) {
    const float along = static_cast<float>(step) / static_cast<float>(fadeSteps);
    mesh.AddRing((along - 0.5f) * fade, edge.Faded(glm::smoothstep(0.0f, 1.0f, along)));
  }
  if (outline > 0) {
    mesh.AddRing(std::max(outline - fade / 2, fade / 2), edge);
    mesh.AddRing(outline + fade / 2, hollow ? edge.Faded(0) : face);
  }
  if (!hollow) mesh.FillCentre();
  mesh.AddTo(list);
}

}  // namespace engine
