/*
 * Builds a triangle mesh from the parts of a model. Each part's shape becomes a profile made of
 * bands, the profile is set up at columns round the y axis, and each band is filled with triangles
 * between neighbouring columns. This is repeated for each copy of a part under its own placement,
 * and a model that piles is built a second time without its flat faces. The order of the points in
 * a profile and of the columns decides which way the triangles face, so neither can be reversed
 * alone.
 */
#include "engine/render/model.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

constexpr int kRoundSides = 16;
constexpr int kBoxSides = 8;
constexpr int kTubeSteps = 8;
constexpr int kBevelSteps = 2;
constexpr int kSphereSteps = 10;
constexpr int kMostSides = 64;
constexpr float kGemTable = 0.55f;
constexpr float kGemGirdle = 0.2f;

/// A point of a profile, as radius and height, and how the surface looks there.
struct Ring {
  Vec2 at;
  Vec2 normal;
  Color color;
  float tone = 0;
};

/// Every shape is a profile, from top to bottom, swept round the y axis.
struct Sweep {
  // Each band has its own two rings, so neighbouring bands can differ in normal and colour where
  // they meet.
  std::vector<std::pair<Ring, Ring>> bands;
  int sides = kRoundSides;
  bool faceted = false;
  /// Pulls the four quarters apart along x and z, which makes a box of a cylinder and a chain link of a torus.
  Vec2 stretch;

  void Line(Vec2 from, Vec2 to) {
    // Equal points have no direction, and normalizing would give NaN.
    if (from == to) return;
    // The normal lies to the left of the way the line runs: going outward it points up, going down
    // it points outward.
    const Vec2 normal = glm::normalize(Vec2(from.y - to.y, to.x - from.x));
    bands.push_back({{from, normal}, {to, normal}});
  }
  void Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps);
};

Vec2 Direction(float degrees) {
  // Exact zeros, so that a profile closes on the axis and quarters meet.
  const Vec2 direction(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
  // The cosine of 90 degrees comes out as a tiny number in floats; anything below 1e-5 becomes 0.
  return direction * glm::step(1e-5f, glm::abs(direction));
}

void Sweep::Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
  const auto ring = [&](int step) {
    const Vec2 normal = Direction(glm::mix(fromDegrees, toDegrees, static_cast<float>(step) / steps));
    return Ring{center + normal * radius, normal};
  };
  // A radius of 0 adds no bands, which is how a sharp edge goes without a bevel.
  for (int step = 0; radius > 0 && step < steps; ++step) bands.emplace_back(ring(step), ring(step + 1));
}

void AddBevelledWall(Sweep& sweep, float radius, float height, float bevel) {
  const float top = height / 2;
  // With radius 0.5, height 0.2 and bevel 0.3, the bevel is cut to 0.1. The upright wall then
  // shrinks to a point and Line drops it.
  bevel = glm::clamp(bevel, 0.0f, std::min(radius, top));
  sweep.Line({0, top}, {radius - bevel, top});
  sweep.Arc({radius - bevel, top - bevel}, bevel, 90, 0, kBevelSteps);
  sweep.Line({radius, top - bevel}, {radius, bevel - top});
  sweep.Arc({radius - bevel, bevel - top}, bevel, 0, -90, kBevelSteps);
  sweep.Line({radius - bevel, -top}, {0, -top});
}

void AddPolyline(Sweep& sweep, std::initializer_list<Vec2> points) {
  for (const Vec2* point = points.begin() + 1; point != points.end(); ++point) sweep.Line(point[-1], *point);
}

void AddProfile(Sweep& sweep, const std::vector<ProfileBand>& profile) {
  // The first entry only gives the starting point; its colour, tone and facing are not used.
  for (std::size_t i = 1; i < profile.size(); ++i) {
    const ProfileBand& band = profile[i];
    // Line would add nothing for a repeated point, and back() would then be an earlier band or
    // none at all.
    if (band.to == profile[i - 1].to) continue;
    sweep.Line(profile[i - 1].to, band.to);
    auto& [start, end] = sweep.bands.back();
    if (band.facing) start.normal = end.normal = Direction(*band.facing);
    start.tone = end.tone = band.tone;
    start.color = band.color;
    end.color = band.fadeTo.value_or(band.color);
  }
}

Sweep SweepOf(const ModelPart& part) {
  using enum ModelPart::Shape;
  const float top = part.height / 2;
  Sweep sweep;
  switch (part.shape) {
    case Box: {
      // Even a sharp box has corners of some radius, to carry the normals of its walls.
      const float corner = glm::clamp(part.bevel, 1e-4f, std::max(1e-4f, std::min(part.size.x, part.size.z) / 2));
      // Corner and stretch add up to half the size: a width of 1 with a bevel of 0.1 gives 0.1 +
      // 0.4 = 0.5.
      sweep = {.sides = kBoxSides, .stretch = Vec2(part.size.x, part.size.z) / 2.0f - corner};
      AddBevelledWall(sweep, corner, part.size.y, part.bevel);
      break;
    }
    case Prism:
      // This replaces the whole sweep, so it has to come before any band is added.
      sweep = {.sides = 6, .faceted = true};
      [[fallthrough]];
    case Cylinder:
      AddBevelledWall(sweep, part.radius, part.height, part.bevel);
      break;
    case Pyramid:
      sweep = {.sides = 4, .faceted = true};
      [[fallthrough]];
    case Cone:
      AddPolyline(sweep, {{0, top}, {part.radius, -top}, {0, -top}});
      break;
    case Sphere:
      sweep.Arc({0, 0}, part.radius, 90, -90, kSphereSteps);
      break;
    case Torus:
      // Only x is stretched, by half the length each way; a length of 0 leaves a plain ring.
      sweep.stretch.x = part.length / 2;
      sweep.Arc({part.radius, 0}, part.thickness / 2, 180, -180, kTubeSteps);
      break;
    case Gem:
      sweep = {.sides = 8, .faceted = true};
      AddPolyline(sweep,
                  {{0, top}, {part.radius * kGemTable, top}, {part.radius, part.height * kGemGirdle}, {0, -top}});
      break;
    case Lathe:
      // Without a number of sides this gives 6 flat ones; from 16 sides on the surface is smooth.
      sweep = {.sides = 6, .faceted = part.sides.value_or(0) < kRoundSides};
      AddProfile(sweep, part.profile);
      break;
  }
  sweep.sides = glm::clamp(part.sides.value_or(sweep.sides), 3, kMostSides);
  return sweep;
}

/// Where a sweep's profile stands at one place on its way round.
struct Column {
  Vec2 direction;
  Vec2 offset;
  Vec2 normal;
};

/// In order round the axis. A hard edge has two columns in one place.
std::vector<Column> ColumnsOf(const Sweep& sweep) {
  std::vector<Column> columns;
  if (sweep.stretch != Vec2(0)) {
    // Each quarter has one column more than it has steps, so 8 sides make 4 times 3 columns. The
    // last of a quarter and the first of the next share a direction but not an offset, and the
    // flat side spans them.
    const int steps = std::max(sweep.sides / 4, 1);
    for (int quarter = 0; quarter < 4; ++quarter) {
      const Vec2 offset = glm::sign(Direction(90.0f * quarter + 45)) * sweep.stretch;
      for (int step = 0; step <= steps; ++step) {
        const Vec2 direction = Direction(90.0f * quarter + 90.0f * step / steps);
        columns.push_back({direction, offset, direction});
      }
    }
    return columns;
  }
  const float turn = 360.0f / sweep.sides;
  for (int side = 0; side < sweep.sides; ++side) {
    const Vec2 direction = Direction(turn * side);
    // The two columns at a corner carry the normals of the sides before and after it: with 4
    // sides, the corner at 90 degrees gets 45 and 135.
    if (sweep.faceted) columns.push_back({direction, {}, Direction(turn * (side - 0.5f))});
    columns.push_back({direction, {}, sweep.faceted ? Direction(turn * (side + 0.5f)) : direction});
  }
  return columns;
}

/// Adds the triangles of one placed part to a mesh, sharing equal vertices and leaving out what has no area.
class PartWriter {
 public:
  // The inverse transpose keeps normals square to the surface under uneven scaling. A negative
  // determinant means that the placement mirrors, which turns the winding round.
  PartWriter(Mesh& mesh, const ModelPart& part, const Mat4& placement)
      : mesh(mesh),
        part(part),
        placement(placement),
        normalMatrix(glm::inverse(glm::transpose(glm::mat3(placement)))),
        mirrored(glm::determinant(placement) < 0) {}

  void Write(const Sweep& sweep) {
    const std::vector<Column> columns = ColumnsOf(sweep);
    for (const auto& [start, end] : sweep.bands) {
      // Vertices are looked up only from here on, which keeps the search in Triangle short.
      bandStart = mesh.vertices.size();
      for (std::size_t i = 0; i < columns.size(); ++i) {
        const Column& next = columns[(i + 1) % columns.size()];
        Triangle({Place(start, columns[i]), Place(start, next), Place(end, next)});
        Triangle({Place(start, columns[i]), Place(end, next), Place(end, columns[i])});
      }
    }
    if (sweep.stretch == Vec2(0) || sweep.bands.empty()) return;
    CloseGap(sweep.bands.front().first, columns);
    // The columns are reversed so that the bottom faces down.
    CloseGap(sweep.bands.back().second, {columns.rbegin(), columns.rend()});
  }

 private:
  Mesh::Vertex Place(const Ring& ring, const Column& column) const {
    const Vec2 ground = column.direction * ring.at.x + column.offset;
    const Vec2 outward = column.normal * ring.normal.x;
    // A part with its own colour is not tinted by the material; one without starts from white and
    // is.
    return {placement * Vec4(ground.x, ring.at.y, ground.y, 1),
            Normalized(normalMatrix * Vec3(outward.x, ring.normal.y, outward.y)),
            part.color.value_or(Color::White()) * ring.color, part.tone + ring.tone, part.color ? 0.0f : 1.0f};
  }

  /// Where a profile ends on the axis, stretching opens a rectangle.
  void CloseGap(const Ring& ring, const std::vector<Column>& columns) {
    if (ring.at.x != 0) return;
    // On the axis only the offset matters, so one column from each quarter will do: 0, 3, 6 and 9
    // out of 12.
    const auto corner = [&](std::size_t quarter) { return Place(ring, columns[quarter * columns.size() / 4]); };
    Triangle({corner(0), corner(2), corner(1)});
    Triangle({corner(0), corner(3), corner(2)});
  }

  void Triangle(std::array<Mesh::Vertex, 3> corners) {
    const Vec3 origin = corners[0].position;
    // Corners coincide at the axis and between the paired columns of a hard edge.
    if (glm::length(glm::cross(corners[1].position - origin, corners[2].position - origin)) < 1e-7f) return;
    if (mirrored) std::swap(corners[1], corners[2]);
    for (const Mesh::Vertex& corner : corners) {
      const auto known = std::find(mesh.vertices.begin() + bandStart, mesh.vertices.end(), corner);
      // For a new vertex this is the present size, the index it is about to get. It has to be
      // taken before push_back, which may invalidate the iterator.
      mesh.indices.push_back(known - mesh.vertices.begin());
      if (known == mesh.vertices.end()) mesh.vertices.push_back(corner);
    }
  }

  Mesh& mesh;
  const ModelPart& part;
  Mat4 placement;
  glm::mat3 normalMatrix;
  bool mirrored;
  std::size_t bandStart = 0;
};

Mat4 Move(Vec3 offset, Vec3 degrees) { return glm::translate(Mat4(1), offset) * glm::mat4_cast(FromEuler(degrees)); }

enum class Faces { All, Walls };

Mesh BuildParts(const std::vector<ModelPart>& parts, Faces faces) {
  Mesh mesh;
  for (const ModelPart& part : parts) {
    Sweep sweep = SweepOf(part);
    if (faces == Faces::Walls) {
      // A band with both ends at one height is a flat top or bottom, which the next copy in a pile
      // covers.
      std::erase_if(sweep.bands, [](const auto& band) { return band.first.at.y == band.second.at.y; });
    }
    Mat4 placement = glm::scale(Move(part.at, part.rotation), part.scale);
    for (int copy = 0; copy < part.copies; ++copy) {
      PartWriter(mesh, part, placement).Write(sweep);
      // Applied from the left, the turn goes round the model's origin: a part at (1, 0, 0) turned
      // by 90 degrees about y circles it in four copies.
      placement = Move(part.step, part.turn) * placement;
    }
  }
  // Starting from zero would draw the origin into the box.
  if (!mesh.vertices.empty()) mesh.min = mesh.max = mesh.vertices.front().position;
  for (const Mesh::Vertex& vertex : mesh.vertices) {
    mesh.min = glm::min(mesh.min, vertex.position);
    mesh.max = glm::max(mesh.max, vertex.position);
    // One vertex with alpha below 1 makes the whole mesh blend.
    mesh.seeThrough |= vertex.color.a < 1;
  }
  return mesh;
}

}  // namespace

Mesh Model::Build() const {
  Mesh mesh = BuildParts(parts, Faces::All);
  if (piles && !parts.empty()) {
    // The first part alone decides the symmetry, so a model led by a plain prism looks the same 6
    // times in a turn.
    mesh.pile = {mesh.max.y - mesh.min.y, SweepOf(parts.front()).sides,
                 std::make_unique<const Mesh>(BuildParts(parts, Faces::Walls))};
  }
  return mesh;
}

}  // namespace engine
