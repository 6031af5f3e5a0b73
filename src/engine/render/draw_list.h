#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace engine {

class RasterBatch;

/// A picture's place in the atlas. It is good until the frame ends.
struct AtlasRegion {
  /// For plain colour, which can be drawn along with any page.
  static constexpr int kAnyPage = -1;

  int page = kAnyPage;
  /// The texture coordinates of the picture's bottom left and top right.
  Vec2 origin;
  Vec2 corner;
};

/// Flat, blended triangles in the order in which they are to be drawn, gathered without GL. `DrawListPass` draws them.
class DrawList {
 public:
  struct Vertex {
    Vec3 position;
    /// From (0, 0) at the picture's bottom left to (1, 1).
    Vec2 uv;
    Color color;
  };

  /// How what is added is drawn.
  struct Style {
    /// From the space of the vertices to the world, which for the interface is screen space.
    Mat4 transform{1};
    Color tint;
    float grayscale = 0;
    /// From 0 to 1; for sprites only.
    float blur = 0;
    bool additive = false;
    /// Whether meshes in front of it hide it, in a pass that tests depth.
    bool depthTest = true;
    /// Whether the clips apply.
    bool clipped = true;
  };

  /// A texel is `clamp(texel * gain + bias)`, which turns a distance field into an edge.
  struct Ramp {
    float gain = 1;
    float bias = 0;
  };

  /// A vertex as the GPU takes it: in pixels from the target's bottom left, with premultiplied colour.
  struct PackedVertex {
    Vec3 position;
    Vec2 uv;
    Ramp ramp;
    std::array<std::uint8_t, 4> color;
  };

  /// A run of indices that one call draws.
  struct Batch {
    int page = AtlasRegion::kAnyPage;
    int firstIndex = 0;
    int indexCount = 0;
  };

  /// Puts the style and the clips back as they were when it goes out of scope.
  class Scope {
   public:
    explicit Scope(DrawList& list) : list(list), style(list.style), clipCount(list.clips.size()) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

   private:
    DrawList& list;
    Style style;
    std::size_t clipCount;
  };

  /// Empties the list, for an orthographic view that fills a target of this size.
  void Begin(const Mat4& viewProjection, IVec2 targetPixels);
  /// Empties the list, for screen space on the whole window.
  void BeginScreen();

  Style style;

  // Lengths and points below are in the space that `style.transform` starts from.

  /// Hides, from now on, all but what lies on the side of the line that `inward` points to.
  void ClipToHalfPlane(Vec2 point, Vec2 inward, bool smooth = true);
  void ClipToRect(const Rect& rect, float cornerRadius = 0);
  /// False when nothing of the rectangle would show.
  bool Shows(const Rect& rect) const;
  float PixelsPerUnit() const;

  /// Where the sprite is in the atlas, in a resolution that suits this size. An empty sprite is plain colour.
  AtlasRegion Resolve(const Sprite& sprite, Vec2 size) const;
  /// While set, pictures that are not yet rasterised are noted in the batch, and what is painted with them is to be
  /// thrown away.
  void DeferRasterising(RasterBatch* batch) { rasterBatch = batch; }

  /// Stretches a sprite over a rectangle.
  void AddSprite(const Sprite& sprite, const Rect& rect, Color color);
  /// Stretches the part `uv` of a picture over a rectangle.
  void AddRect(const AtlasRegion& region, const Rect& rect, const Rect& uv, Color color);
  void AddRect(const AtlasRegion& region, const Rect& rect, const Rect& uv, Color color, Ramp ramp);
  /// The corners go round the quad, either way.
  void AddQuad(const AtlasRegion& region, const std::array<Vertex, 4>& corners);
  void AddTriangles(const AtlasRegion& region, std::span<const Vertex> mesh, std::span<const int> triangles);

  IVec2 TargetPixels() const { return targetPixels; }
  const std::vector<PackedVertex>& Vertices() const { return vertices; }
  const std::vector<std::uint32_t>& Indices() const { return indices; }
  const std::vector<Batch>& Batches() const { return batches; }

 private:
  /// A line in pixels; what lies behind it is hidden.
  struct Edge {
    Vec2 inward;
    float offset = 0;
    bool smooth = true;

    float Distance(Vec2 point) const { return glm::dot(inward, point) + offset; }
  };
  /// A vertex on its way to being packed.
  struct Point {
    Vec3 position;
    Vec2 uv;
    Vec4 color;
  };
  struct Polygon;

  const Mat4& ToPixels() const;
  void Add(const AtlasRegion& region, std::span<const Vertex> mesh, std::span<const int> triangles, Ramp ramp);
  Vec4 Premultiplied(Color color) const;
  /// Whether something with these bounds in pixels may show.
  bool Reaches(const Rect& bounds) const;
  /// Fills `points` and returns their bounds.
  Rect Project(const AtlasRegion& region, std::span<const Vertex> mesh);
  void OpenBatch(int page, const Rect& bounds);
  void AddCut(const Polygon& polygon, std::span<const Edge> edges, Ramp ramp);
  void Pack(const Point& point, Ramp ramp);

  Mat4 worldToPixels{1};
  IVec2 targetPixels{1};
  /// Pixels to a unit of an unscaled interface node; 0 in the world.
  float restingScale = 0;
  RasterBatch* rasterBatch = nullptr;
  std::vector<Edge> clips;

  std::vector<PackedVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;
  /// The last batch is large and plain, and is kept so.
  bool plainBatch = false;

  mutable Mat4 lastTransform{0};
  mutable Mat4 localToPixels{0};
  std::vector<Point> points;
  std::vector<Edge> crossing;
};

}  // namespace engine
