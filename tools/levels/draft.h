#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "levels/plan.h"

namespace zantrix::levels {

/// The furthest that tuning moves a target from its brief's, as factors.
inline constexpr float kShortestTarget = 0.7f;
inline constexpr float kLongestTarget = 1.3f;

/// A board with its special cells, stacks and goals. It becomes a level once it has a deal and a target.
class Draft {
 public:
  /// Draws a sound one. The same brief and `attempt` give the same draft.
  Draft(const Brief& brief, int attempt);

  /// The text of the level's file.
  std::string Text(const Deal& deal, int target) const;

 private:
  /// What stands on the cells of one orbit.
  struct Dressing {
    Orbit cells;
    Kind kind = Kind::plain;
    /// Layers of a cover, or the number on a lock.
    int amount = 0;
    /// The chains, or the colour that a lock counts.
    HexColors keys;
    HexColors stack;
  };

  /// Returns whether it has come out well.
  bool Draw();
  bool PlaceSpecialCells(std::vector<Orbit>& open);
  bool Place(Kind kind, int mostCells, std::vector<Orbit>& open);
  bool LeavesGoodPlay(const std::vector<Orbit>& open) const;
  bool StandsBeforeSpecialCell(const Orbit& orbit) const;
  Dressing Dress(Kind kind, Orbit cells);
  HexColors DrawStack(int groups);
  /// How many of the palette every deal has from the start. Only those stand on the board.
  int EarlyColors() const;
  HexColor DrawColor();
  int Count(Kind kind) const;
  std::string GoalsText() const;
  std::string BoardText() const;

  const Brief& brief;
  engine::RandomStream chance;
  /// In the order in which deals take them.
  HexColors palette;
  std::vector<Dressing> dressings;
  int stacksDrawn = 0;
  int extraPlainCells = 0;
};

}  // namespace zantrix::levels
