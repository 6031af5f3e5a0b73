#pragma once

#include <string>
#include <vector>

#include "board/data/hex_color.h"
#include "engine/core/math.h"
#include "framework/adapter_hub.h"

namespace zantrix {

/// The data of a plain cell, and the base of every other kind's. Each kind's `Saved` is its state in a level in
/// progress.
struct Tile : IData {
  struct Saved {
    virtual ~Saved() = default;
    FIELDS(Saved, ())
  };

  /// Column and row.
  engine::IVec2 coordinate;
  /// The indices of the neighbours. Their order breaks the ties of a merge.
  std::vector<int> links;

  FIELDS(Tile, (), coordinate, links)
};

/// Opens for a rewarded video.
struct AdTile : Tile {
  struct Saved : Tile::Saved {
    std::string ToString() const { return IsOpen ? "AdTile : True" : "AdTile : False"; }

    bool IsOpen = false;
    FIELDS(Saved, (Tile::Saved), IsOpen)
  };

  FIELDS(AdTile, (Tile))
};

/// Opens when `point` pieces of its colour have been cleared.
struct ColorTile : Tile {
  struct Saved : Tile::Saved {
    int Claimed = 0;
    FIELDS(Saved, (Tile::Saved), Claimed)
  };

  HexColor color = HexColor::NONE;
  int point = 0;
  FIELDS(ColorTile, (Tile), color, point)
};

/// Opens at a score.
struct PointTile : Tile {
  int point = 0;
  FIELDS(PointTile, (Tile), point)
};

/// Holds its stack in layers of glass.
struct GlassTile : Tile {
  struct Saved : Tile::Saved {
    int GlassCount = 0;
    FIELDS(Saved, (Tile::Saved), GlassCount)
  };

  int glassCount = 0;
  FIELDS(GlassTile, (Tile), glassCount)
};

/// Holds its stack in up to three chains, each broken by a clear of its colour.
struct LockChainTile : Tile {
  struct Saved : Tile::Saved {
    bool unlock1 = false;
    bool unlock2 = false;
    bool unlock3 = false;
    FIELDS(Saved, (Tile::Saved), unlock1, unlock2, unlock3)
  };

  HexColor color1 = HexColor::NONE;
  HexColor color2 = HexColor::NONE;
  HexColor color3 = HexColor::NONE;
  FIELDS(LockChainTile, (Tile), color1, color2, color3)
};

/// Holds its stack under roofs.
struct RoofTile : Tile {
  struct Saved : Tile::Saved {
    int RoofCount = 0;
    FIELDS(Saved, (Tile::Saved), RoofCount)
  };

  int roofCount = 0;
  FIELDS(RoofTile, (Tile), roofCount)
};

/// Boarded up with planks.
struct WoodTile : Tile {
  struct Saved : Tile::Saved {
    int WoodCount = 0;
    FIELDS(Saved, (Tile::Saved), WoodCount)
  };

  int woodCount = 0;
  FIELDS(WoodTile, (Tile), woodCount)
};

/// Takes no pieces, and pays for every clear beside it.
struct PortalTile : Tile {
  /// The chance of coins rather than a gem.
  float coinRate = 0;
  FIELDS(PortalTile, (Tile), coinRate)
};

}  // namespace zantrix
