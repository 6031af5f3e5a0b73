#pragma once

#include <map>
#include <vector>

#include "board/data/hex_color.h"
#include "engine/core/math.h"
#include "levels/kind.h"
#include "levels/shape.h"

namespace zantrix::levels {

/// Every level that is made starts with so many empty cells, so that no run of trays ends it before it has begun.
inline constexpr int kFreeCellsAtStart = 8;

/// What the tray deals. The plan lists these from the kindest to the harshest.
struct Deal {
  /// From the start, and joining in the course of the level.
  int colors = 0;
  int lateColors = 0;
  engine::IVec2 groups;
  engine::IVec2 pieces;

  FIELDS(Deal, (), colors, lateColors, groups, pieces)
};

/// What a level is to be like, before any of it is drawn or tuned.
struct Brief {
  int number = 0;
  const Shape* shape = nullptr;
  std::vector<Kind> kinds;
  /// The cells that should be of no special kind.
  int plainCells = 0;
  int mostLayers = 0;
  /// Those that the level may use, and the deals that need no more of them.
  HexColors colors;
  std::vector<Deal> deals;
  int target = 0;
  /// The share of its games that the bot should win.
  float winRate = 0;
};

/// The difficulty plan, as plan.yaml has it and explains it.
struct Plan {
  struct Stage {
    int from = 0;
    engine::IVec2 cells;
    engine::IVec2 kinds;
    engine::IVec2 colors;
    int layers = 0;
    int target = 0;
    float winRate = 0;

    FIELDS(Stage, (), from, cells, kinds, colors, layers, target, winRate)
  };

  struct Beat {
    float winRate = 0;
    float length = 1;
    engine::IVec2 plainCells;

    FIELDS(Beat, (), winRate, length, plainCells)
  };

  static Plan Read();

  bool IsHandMade(int number) const;
  /// For every level that is not made by hand.
  std::map<int, Brief> Briefs() const;

  int levels = 0;
  int handMadeUpTo = 0;
  std::map<Kind, int> arrivals;
  HexColors colors;
  std::vector<Stage> stages;
  std::vector<Beat> wave;
  std::vector<Deal> deals;

  FIELDS(Plan, (), levels, handMadeUpTo, arrivals, colors, stages, wave, deals)
};

}  // namespace zantrix::levels
