/*
 * Gathers triangles in pixel space, with clipping done on the CPU, into vertices, indices and
 * batches. Begin or BeginScreen empties the list and sets the projection; after that, the style
 * and the clips at the time of a call decide how its shape is drawn. Add projects the mesh, drops
 * it if it cannot show, picks a batch, and either packs the vertices as they are or cuts the
 * triangles along the clips they touch. Clips are kept in pixels, so later changes of the
 * transform do not move them.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <limits>

#include <boost/container/small_vector.hpp>

#include "engine/core/screen.h"
#include "engine/render/bitmap_filters.h"
#include "engine/render/sprite_source.h"

namespace engine {
namespace {

/// A smooth clip fades over this many pixels on each side of its line.
constexpr float kHalfPixel = 0.5f;
// Half-planes between two neighbouring sides. With the four sides that makes 24, 15 degrees apart.
constexpr int kClipCornerEdges = 5;
// Just within the near plane at -1, so that it is not clipped away but still passes in front of
// the scene.
constexpr float kNearestDepth = -0.9999f;
/// Plain colour over more than this part of the target is worth a call of its own, which samples no texture.
constexpr float kLargePlainArea = 1.0f / 16;
constexpr std::array kQuadTriangles{0, 1, 2, 0, 2, 3};

// Inside out, so that the first point included sets both corners.
const Rect kNoBounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};

void Include(Rect& bounds, Vec2 point) { bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)}; }

/// The corner of a rectangle that lies furthest in a direction.
Vec2 Furthest(const Rect& rect, Vec2 direction) {
  return {direction.x > 0 ? rect.max.x : rect.min.x, direction.y > 0 ? rect.max.y : rect.min.y};
}

std::uint8_t ToByte(float fraction) { return static_cast<std::uint8_t>(std::clamp(fraction, 0.0f, 1.0f) * 255 + 0.5f); }

}  // namespace

/// A convex piece of a triangle.
struct DrawList::Polygon {
  boost::container::small_vector<Point, 10> corners;

  /// The part that is at least `distance` inside the edge, or with a `side` of -1 the rest.
  Polygon Beyond(const Edge& edge, float distance, float side = 1) const {
    // Walks round the corners, keeping those on the wanted side and adding a point wherever a side
    // crosses the line. The result is convex again, and has no corners when nothing is left.
    Polygon part;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const Point& from = corners[i];
      const Point& to = corners[(i + 1) % corners.size()];
      const float here = (edge.Distance(from.position) - distance) * side;
      const float there = (edge.Distance(to.position) - distance) * side;
      if (here >= 0) part.corners.push_back(from);
      if ((here >= 0) == (there >= 0)) continue;
      // The signs differ here, so the divisor is not zero. From 3 to -1 the line is met at 3 / 4
      // of the way.
      const float t = here / (here - there);
      part.corners.push_back(
          {glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t), glm::mix(from.color, to.color, t)});
    }
    return part;
  }
};

DrawList::Scope::~Scope() {
  list.style = style;
  // Cutting the list short is enough, because the clip methods only append to it.
  list.clips.resize(clipCount);
}

void DrawList::Begin(const Mat4& viewProjection, IVec2 pixels) {
  // Takes -1 to 1 onto 0 to the target's size: at 800 pixels wide, x is scaled by 400 and then
  // moved by 400. Depth is left as it is.
  const Vec2 half = Vec2(pixels) / 2.0f;
  Mat4 viewport(1);
  viewport[0].x = half.x;
  viewport[1].y = half.y;
  viewport[3] = Vec4(half, 0, 1);

  worldToPixels = viewport * viewProjection;
  targetPixels = pixels;
  restingScale = 0;
  style = {};
  // A zero transform does give a zero product, so this is a true cache entry, and other transforms
  // miss it after worldToPixels has changed.
  lastTransform = localToPixels = Mat4(0);
  clips.clear();
  vertices.clear();
  indices.clear();
  batches.clear();
}

void DrawList::BeginScreen() {
  Begin(Mat4(1), Screen::WindowPixels());
  const Rect playArea = Screen::Viewport();
  restingScale = Screen::PixelsPerUnit();
  worldToPixels = Mat4(restingScale);
  // The z of an interface node affects neither its place nor its depth.
  worldToPixels[2] = Vec4(0);
  worldToPixels[3] = Vec4(playArea.min, 0, 1);
  // Where the play area leaves bars at the sides of the window, nothing is drawn over them. These
  // clips are hard, as their lines need no fade.
  if (playArea.min.x >= kHalfPixel) clips = {{{1, 0}, -playArea.min.x, false}, {{-1, 0}, playArea.max.x, false}};
}

const Mat4& DrawList::ToPixels() const {
  if (lastTransform != style.transform) {
    lastTransform = style.transform;
    localToPixels = worldToPixels * style.transform;
  }
  return localToPixels;
}

float DrawList::PixelsPerUnit() const {
  const Mat4& matrix = ToPixels();
  // The root of the area's scale: a unit stretched to 2 by 8 pixels counts as 4.
  return std::sqrt(std::abs(matrix[0].x * matrix[1].y - matrix[0].y * matrix[1].x));
}

void DrawList::ClipToHalfPlane(Vec2 point, Vec2 inward, bool smooth) {
  const Mat4& matrix = ToPixels();
  // The line's direction is transformed and the normal taken from it afterwards, because an uneven
  // scale would not keep the two perpendicular. A mirroring transform turns the normal round,
  // which the check below puts right.
  const Vec2 along = matrix * Vec4(inward.y, -inward.x, 0, 0);
  Vec2 normal = Normalized(Vec3(-along.y, along.x, 0));
  if (glm::dot(normal, Vec2(matrix * Vec4(inward, 0, 0))) < 0) normal = -normal;
  clips.push_back({normal, -glm::dot(normal, Vec2(matrix * Vec4(point, 0, 1))), smooth});
}

void DrawList::ClipToRect(const Rect& rect, float cornerRadius) {
  if (rect.Empty()) {
    // Without a direction the distance is -1 everywhere, which hides everything.
    clips.push_back({.offset = -1});
    return;
  }
  const float radius = std::min({cornerRadius, rect.Size().x / 2, rect.Size().y / 2});
  const Rect centres{rect.min + radius, rect.max - radius};
  const int edges = radius > 0 ? 4 * (kClipCornerEdges + 1) : 4;
  for (int i = 0; i < edges; ++i) {
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(edges);
    const Vec2 outward(std::cos(angle), std::sin(angle));
    // Each line touches the circle round the nearest corner's centre. Without a radius the four
    // directions give the plain sides.
    ClipToHalfPlane(Furthest(centres, outward) + outward * radius, -outward);
  }
}

bool DrawList::Shows(const Rect& rect) const {
  Rect bounds = kNoBounds;
  for (const Vec2& corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
    Include(bounds, ToPixels() * Vec4(corner, 0, 1));
  }
  return Reaches(bounds);
}

bool DrawList::Reaches(const Rect& bounds) const {
  if (bounds.Intersection({Vec2(0), Vec2(targetPixels)}).Empty()) return false;
  return !style.clipped || std::ranges::all_of(clips, [&](const Edge& edge) {
    // If even the corner furthest inside is hidden, so is the rest. The half pixel leaves room for
    // the fade of a smooth clip.
    return edge.Distance(Furthest(bounds, edge.inward)) > -kHalfPixel;
  });
}

AtlasRegion DrawList::Resolve(const Sprite& sprite, Vec2 size) const {
  if (!sprite) return {};
  const Mat4& matrix = ToPixels();
  const Vec2 own = sprite.Size();
  // The longer side of the sprite, were all of it stretched as much as along that axis.
  const Vec2 longer = glm::abs(size) / own * std::max(own.x, own.y);
  // A sprite of 200 by 100 drawn at 100 by 100 pixels asks for 200, since its height is shown in
  // full and only its width is squeezed.
  const float pixels = std::max(longer.x * glm::length(Vec2(matrix[0])), longer.y * glm::length(Vec2(matrix[1])));
  return sprite.Source().Resolve(
      {pixels, std::max(longer.x, longer.y) * restingScale, style.grayscale, style.blur, rasterBatch});
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& rect, Color color) {
  // Testing first keeps hidden sprites from being looked up in the atlas.
  if (Shows(rect)) AddRect(Resolve(sprite, rect.Size()), rect, {Vec2(0), Vec2(1)}, color);
}

void DrawList::AddRect(const AtlasRegion& region, const Rect& rect, const Rect& uv, Color color) {
  AddRect(region, rect, uv, color, {});
}

void DrawList::AddRect(const AtlasRegion& region, const Rect& rect, const Rect& uv, Color color, Ramp ramp) {
  const std::array<Vertex, 4> corners{{{{rect.min, 0}, uv.min, color},
                                       {{rect.max.x, rect.min.y, 0}, {uv.max.x, uv.min.y}, color},
                                       {{rect.max, 0}, uv.max, color},
                                       {{rect.min.x, rect.max.y, 0}, {uv.min.x, uv.max.y}, color}}};
  Add(region, corners, kQuadTriangles, ramp);
}

void DrawList::AddQuad(const AtlasRegion& region, const std::array<Vertex, 4>& corners) {
  Add(region, corners, kQuadTriangles, {});
}

void DrawList::AddTriangles(const AtlasRegion& region, std::span<const Vertex> mesh, std::span<const int> triangles) {
  Add(region, mesh, triangles, {});
}

void DrawList::Add(const AtlasRegion& region, std::span<const Vertex> mesh, std::span<const int> triangles, Ramp ramp) {
  const Rect bounds = Project(region, mesh);
  // Leaving before a batch is opened keeps hidden shapes from splitting a run.
  if (!Reaches(bounds)) return;
  OpenBatch(region.page, bounds);

  crossing.clear();
  for (const Edge& edge : clips) {
    // Clips that the whole shape is well inside of are left out, so most of the work is saved for
    // shapes on a border.
    if (style.clipped && edge.Distance(Furthest(bounds, -edge.inward)) < kHalfPixel) crossing.push_back(edge);
  }
  if (crossing.empty()) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Point& point : points) Pack(point, ramp);
    for (const int index : triangles) indices.push_back(first + index);
  } else {
    // Cut triangles no longer share vertices, so each is packed by itself.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
      AddCut({{points[triangles[i]], points[triangles[i + 1]], points[triangles[i + 2]]}}, crossing, ramp);
    }
  }
  // Counted from the start of the batch, as the shape may have joined an earlier one.
  batches.back().indexCount = static_cast<int>(indices.size()) - batches.back().firstIndex;
}

Rect DrawList::Project(const AtlasRegion& region, std::span<const Vertex> mesh) {
  const Mat4& matrix = ToPixels();
  Rect bounds = kNoBounds;
  points.clear();
  for (const Vertex& vertex : mesh) {
    Vec3 position = matrix * Vec4(vertex.position, 1);
    if (!style.depthTest) position.z = kNearestDepth;
    Include(bounds, position);
    points.push_back({position, glm::mix(region.origin, region.corner, vertex.uv), Premultiplied(vertex.color)});
  }
  return bounds;
}

Vec4 DrawList::Premultiplied(Color color) const {
  const Color tinted = color * style.tint;
  Vec3 rgb(tinted.r, tinted.g, tinted.b);
  if (style.grayscale > 0) rgb = glm::mix(rgb, Vec3(glm::dot(rgb, kLuminance)), style.grayscale);
  // Under premultiplied blending an alpha of 0 keeps all of what is behind, so the colour is
  // added. Additive and normal shapes can therefore share a batch.
  return {rgb * tinted.a, style.additive ? 0 : tinted.a};
}

void DrawList::OpenBatch(int page, const Rect& bounds) {
  const Vec2 share = bounds.Size() / Vec2(targetPixels);
  const bool plain = page == AtlasRegion::kAnyPage;
  const bool large = plain && share.x * share.y > kLargePlainArea;
  if (!batches.empty()) {
    int& current = batches.back().page;
    // A batch begun with small plain shapes takes on the first page that comes along, unless a
    // large one has made it plain for good.
    if (current == AtlasRegion::kAnyPage && !plainBatch) current = page;
    // Small plain shapes join whatever batch is open. A large one joins only a plain batch, which
    // it then marks to stay so.
    if (current == page || (plain && !large)) {
      plainBatch |= large;
      return;
    }
  }
  batches.push_back({page, static_cast<int>(indices.size())});
  plainBatch = large;
}

void DrawList::AddCut(const Polygon& polygon, std::span<const Edge> edges, Ramp ramp) {
  if (polygon.corners.size() < 3) return;
  const auto cuts = [&](const Edge& edge) {
    return std::ranges::any_of(polygon.corners,
                               [&](const Point& at) { return edge.Distance(at.position) < kHalfPixel; });
  };
  const auto edge = std::ranges::find_if(edges, cuts);
  if (edge == edges.end()) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Point& corner : polygon.corners) Pack(corner, ramp);
    // A fan from the first corner covers any convex piece: 5 corners make 3 triangles.
    for (std::uint32_t i = 2; i < polygon.corners.size(); ++i) {
      indices.insert(indices.end(), {first, first + i - 1, first + i});
    }
    return;
  }

  // Earlier edges do not cut this polygon, so they cannot cut its parts either, and the recursion
  // goes on with fewer edges each time.
  const std::span<const Edge> rest(edge + 1, edges.end());
  AddCut(polygon.Beyond(*edge, edge->smooth ? kHalfPixel : 0), rest, ramp);
  if (!edge->smooth) return;
  Polygon fringe = polygon.Beyond(*edge, -kHalfPixel).Beyond(*edge, kHalfPixel, -1);
  // The fringe runs from -0.5 to 0.5 pixels, which fades it from 0 to 1, with 0.5 on the line
  // itself. The colour is premultiplied, so all four channels scale together.
  for (Point& corner : fringe.corners) corner.color *= edge->Distance(corner.position) + kHalfPixel;
  AddCut(fringe, rest, ramp);
}

void DrawList::Pack(const Point& point, Ramp ramp) {
  const Vec4& color = point.color;
  vertices.push_back(
      {point.position, point.uv, ramp, {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}});
}

}  // namespace engine
