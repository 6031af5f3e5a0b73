/*
 * Hands the registry the concrete records of cells, cell states and goals; the protected goal
 * bases are not among them.
 */
#include "board/data/module.h"

#include "board/data/level.h"
#include "engine/reflect/types.h"

namespace zantrix {

void RegisterLevelData(Types& types) {
  types.Add<AdTile, ColorTile, PointTile, GlassTile, LockChainTile, RoofTile, WoodTile, PortalTile>();
  // PointTile and PortalTile are absent here because they declare no Saved of their own.
  types
      .Add<AdTile::Saved, ColorTile::Saved, GlassTile::Saved, LockChainTile::Saved, RoofTile::Saved, WoodTile::Saved>();
  types.Add<GemCountRequirement, GlassTileCountRequirement, LockChainCountRequirement, RoofCountRequirement,
            WoodTileCountRequirement, CountRequirement::Saved>();
}

}  // namespace zantrix
