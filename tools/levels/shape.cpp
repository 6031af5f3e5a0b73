/*
 * Parses the drawings of shapes.yaml once and treats board cells as places on a hexagonal grid.
 * Moved mirrors, turns and shifts such places: SilhouetteOf compares its results, and FindSymmetry
 * matches a board against its own image. Orbits follows the symmetries found to group cell
 * indices, which count in the order of the map's tiles.
 */
#include "levels/shape.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "board/data/level_file.h"
#include "board/geometry/board_helper.h"
#include "levels/project_files.h"

namespace zantrix::levels {
namespace {

/// A column and a half row.
using Place = std::pair<int, int>;
using Places = std::vector<Place>;
/// For each cell, the cell that it goes to.
using Symmetry = std::vector<int>;

constexpr int kSixths = 6;

Places PlacesOf(const Map& map) {
  Places places;
  for (const auto& tile : map.Tiles) places.emplace_back(tile->coordinate.x, 2 * BoardHelper::GetY(tile->coordinate));
  return places;
}

/// Mirrors if asked, turns by sixths, and shifts so that the least place is the origin.
Places Moved(Places places, bool mirror, int sixths) {
  for (auto& [x, y] : places) {
    if (mirror) x = -x;
    // Exact only while x and y are both even or both odd, which a turn preserves: (0, 2) goes to
    // (-1, 1), then to (-1, -1).
    for (int i = 0; i < sixths; ++i) std::tie(x, y) = Place((x - y) / 2, (3 * x + y) / 2);
  }
  const Place least = std::ranges::min(places);
  for (auto& [x, y] : places) std::tie(x, y) = Place(x - least.first, y - least.second);
  return places;
}

std::optional<Symmetry> FindSymmetry(const Map& map, bool mirror, int sixths) {
  const Places before = Moved(PlacesOf(map), false, 0);
  Symmetry symmetry;
  // Moved keeps the order, so the n-th image belongs to cell n; a single image off the board rules
  // the symmetry out.
  for (const Place& place : Moved(before, mirror, sixths)) {
    const auto found = std::ranges::find(before, place);
    if (found == before.end()) return std::nullopt;
    symmetry.push_back(static_cast<int>(found - before.begin()));
  }
  return symmetry;
}

}  // namespace

Silhouette SilhouetteOf(const Map& map) {
  std::vector<Silhouette> views;
  for (const bool mirror : {false, true}) {
    for (int sixths = 0; sixths < kSixths; ++sixths) {
      // Sorting makes the order of the tiles irrelevant.
      std::ranges::sort(views.emplace_back(Moved(PlacesOf(map), mirror, sixths)));
    }
  }
  return std::ranges::min(views);
}

const std::vector<Shape>& Shape::Library() {
  static const std::vector<Shape> library = [] {
    std::vector<Shape> shapes;
    for (const auto& [name, drawing] : ReadToolData<OrderedMap<std::string, std::string>>("shapes.yaml")) {
      shapes.emplace_back(name, drawing);
    }
    return shapes;
  }();
  return library;
}

// The map is parsed from the members, declared before it, because the parameters have been moved
// from by then.
Shape::Shape(std::string shapeName, std::string shapeDrawing)
    : name(std::move(shapeName)),
      drawing(std::move(shapeDrawing)),
      map(*ParseLevel(fmt::format("{{target: 1, colors: {{RED: {{}}}}, board: {:?}}}", drawing), name)->map) {}

std::vector<Orbit> Shape::Orbits(bool turns) const {
  std::vector<Symmetry> symmetries;
  if (const auto mirror = FindSymmetry(map, true, 0)) symmetries.push_back(*mirror);
  if (turns || symmetries.empty()) {
    // A third of a turn is tried first, and half a turn only if that fails.
    if (auto turn = FindSymmetry(map, false, kSixths / 3); turn || (turn = FindSymmetry(map, false, kSixths / 2))) {
      symmetries.push_back(*turn);
    }
  }

  std::vector<Orbit> orbits;
  std::vector<bool> placed(Size());
  for (int first = 0; first < Size(); ++first) {
    if (placed[first]) continue;
    placed[first] = true;
    Orbit& orbit = orbits.emplace_back(Orbit{first});
    // The orbit grows while it is walked, so images of images join too; without symmetries each
    // cell stays alone.
    for (std::size_t i = 0; i < orbit.size(); ++i) {
      for (const Symmetry& symmetry : symmetries) {
        const int image = symmetry[orbit[i]];
        if (!placed[image]) orbit.push_back(image);
        placed[image] = true;
      }
    }
  }
  return orbits;
}

}  // namespace zantrix::levels
