#pragma once

#include <string>
#include <vector>

#include "board/data/map.h"

namespace zantrix::levels {

/// The places of a board's cells, the same for any two boards that differ only by a turn or a mirror.
using Silhouette = std::vector<std::pair<int, int>>;
Silhouette SilhouetteOf(const Map& map);

/// Cells that a symmetry of their board takes to one another. Dressing them alike makes a board look designed.
using Orbit = std::vector<int>;

/// A board of the library.
class Shape {
 public:
  /// Every shape in shapes.yaml.
  static const std::vector<Shape>& Library();

  Shape(std::string name, std::string drawing);

  const std::string& Name() const { return name; }
  /// With a `.` for each cell, in the order of the map.
  const std::string& Drawing() const { return drawing; }
  const Map& GetMap() const { return map; }
  int Size() const { return map.Size(); }
  /// Under the mirror between left and right if the board has it, and else under its turns. With `turns`, under both.
  std::vector<Orbit> Orbits(bool turns) const;

 private:
  std::string name;
  std::string drawing;
  Map map;
};

}  // namespace zantrix::levels
