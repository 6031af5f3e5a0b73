/*
 * Draws the backdrop afresh on each `Paint`, as triangles added to a draw list: first the sky,
 * then the hexagons over it. Enabled backdrops join a roster, from which `Current` takes the last.
 * The motion is worked out from the clock and the lane number alone, so painting changes nothing
 * in the component.
 */
#include "engine/render/backdrop.h"

#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/render/roster.h"

namespace engine {
namespace {

/// The sky is a grid of coloured vertices, which is far cheaper to fill than a shader or a texture.
constexpr float kSkyCell = 120;
constexpr int kSkyRows = 16;

constexpr float kHexagonLane = 135;
constexpr float kSmallestHexagon = 55;
constexpr float kLargestHexagon = 190;
constexpr float kSlowestRise = 6;
constexpr float kFastestRise = 16;
constexpr float kFastestSpin = 0.05f;
constexpr float kGoldenRatio = 1.618034f;

// Four triangles fan out from corner 0, so no centre vertex is needed.
void AddHexagon(DrawList& list, Vec2 center, float radius, float angle, Color color) {
  static constexpr std::array kTriangles{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5};
  std::array<DrawList::Vertex, 6> corners;
  for (DrawList::Vertex& corner : corners) {
    corner = {Vec3(center + Vec2(std::cos(angle), std::sin(angle)) * radius, 0), {}, color};
    angle += glm::radians(60.0f);
  }
  list.AddTriangles({}, corners, kTriangles);
}

}  // namespace

const Backdrop* Backdrop::Current() {
  const auto& all = Roster<Backdrop>::All();
  return all.empty() ? nullptr : all.back();
}

void Backdrop::Paint(DrawList& list) const {
  const DrawList::Scope scope(list);
  list.style.clipped = false;
  const Vec2 pixels = Screen::WindowPixels();
  // Pixel rows count downwards and the screen upwards, so the greatest pixel y gives the lower
  // corner.
  const Rect window{Screen::FromPixels({0, pixels.y}), Screen::FromPixels({pixels.x, 0})};
  PaintSky(list, window);
  PaintHexagons(list, window);
}

void Backdrop::OnEnable() { Roster<Backdrop>::Join(*this); }

void Backdrop::OnDisable() { Roster<Backdrop>::Leave(*this); }

Color Backdrop::SkyAt(Vec2 point) const {
  // Runs from 0 at the bottom through 1 in the middle to 2 at the top. A quarter of the way up
  // gives 0.5, halfway between the bottom and middle colours.
  const float height = 2 * point.y / Screen::Size().y;
  const Color sky =
      height > 1 ? Color::Mix(colors[1], colors[0], height - 1) : Color::Mix(colors[2], colors[1], height);
  const float nearness = 1 - glm::smoothstep(0.0f, glowRadius, glm::distance(point, glowCenter * Screen::Size()));
  return Color::Mix(sky, glow, glow.a * nearness).WithAlpha(1);
}

void Backdrop::PaintSky(DrawList& list, const Rect& window) const {
  // Rounding up keeps cells within the width: 1300 makes 11 columns of about 118.
  const IVec2 cells(std::ceil(window.Size().x / kSkyCell), kSkyRows);
  std::vector<DrawList::Vertex> grid;
  std::vector<int> triangles;
  for (int row = 0; row <= cells.y; ++row) {
    for (int column = 0; column <= cells.x; ++column) {
      const Vec2 point = glm::mix(window.min, window.max, Vec2(column, row) / Vec2(cells));
      const int here = static_cast<int>(grid.size());
      // A row holds one vertex more than it has cells. With 11 columns, vertex 25 lies above 13.
      const int below = here - cells.x - 1;
      grid.push_back({Vec3(point, 0), {}, SkyAt(point)});
      if (row > 0 && column > 0) triangles.insert(triangles.end(), {here, below, below - 1, here, below - 1, here - 1});
    }
  }
  list.AddTriangles({}, grid, triangles);
}

void Backdrop::PaintHexagons(DrawList& list, const Rect& window) const {
  const double now = Time::UnscaledNow();
  // Leaves room for the largest radius at both ends of the climb.
  const double journey = window.Size().y + 2 * kLargestHexagon;
  const int lastLane = static_cast<int>(window.max.x / kHexagonLane);
  for (int lane = static_cast<int>(window.min.x / kHexagonLane); lane <= lastLane; ++lane) {
    // A lane always draws the same numbers, so that nothing has to be remembered from frame to frame.
    RandomStream chance(lane);
    // The order of the draws is part of the result: swapping two would change the look of the
    // lanes.
    const float radius = chance.Range(kSmallestHexagon, kLargestHexagon);
    // The golden ratio scatters the starting heights: lane 1 begins at 0.618 of the journey, lane
    // 2 at 0.236.
    const double risen = glm::fract(lane * kGoldenRatio) * journey + now * chance.Range(kSlowestRise, kFastestRise);
    const auto angle = static_cast<float>(lane + now * chance.Range(-kFastestSpin, kFastestSpin));
    AddHexagon(list, {lane * kHexagonLane, std::fmod(risen, journey) - kLargestHexagon}, radius, angle, hexagons);
  }
}

}  // namespace engine
