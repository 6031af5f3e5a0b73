/*
 * Registers the board's classes with the type registry in one call, after handing over to the
 * level data and the tile creator for their own registrations.
 */
#include "board/module.h"

#include "board/build/tile_creator.h"
#include "board/cells/covered_tiles.h"
#include "board/cells/locked_tiles.h"
#include "board/cells/portal_tile.h"
#include "board/data/module.h"
#include "board/input/input_in_game.h"
#include "board/level_manager.h"
#include "board/sources/level_cache_supervisor.h"
#include "board/sources/level_sources.h"
#include "board/view/board_details.h"
#include "board/view/clear_sight.h"
#include "board/view/cover_models.h"
#include "board/view/game_view_manager.h"
#include "board/view/pools.h"
#include "engine/reflect/types.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/widgets/tween_effect.h"

namespace zantrix {

void RegisterBoard(Types& types) {
  RegisterLevelData(types);
  TileCreator::RegisterAdapters();
  types.Add<HexEntity, TileEntity, AdTileEntity, ColorTileEntity, PointTileEntity, GlassTileEntity, LockChainTileEntity,
            RoofTileEntity, WoodTileEntity, PortalTileEntity>();
  // RotatableBox has no fields of its own, yet it is listed too: the turning gestures look it up
  // on the node under the pointer.
  types.Add<LevelManager, BoardEntity, BoardResolver, SpawnerEntity, BoundingBox, BoundingBoxCanvas, InputInGame,
            RotatableBox>();
  // Each instantiation of a creator template is a type of its own and is named separately.
  // LevelManager holds its spawner creator only through the ICreator interface, so its field does
  // not name the concrete class.
  types.Add<CreateFromTemplate<SpawnerEntity>, CreateFromTemplate<BoundingBox>, CreateFromTemplate<HexEntity>,
            CreateFromPool<HexEntity>>();
  types.Add<LevelCacheSupervisor, LoadLevelFromServerCache, LoadLevelAssetForTesting, LoadLevelAssetForTesting2,
            LoadLevelForRecording>();
  types.Add<GameViewManager, ClearSight, ResizeCamera, LevelLabelManager, StackShadow, StayUnturned, HexEntityPool,
            StackImpactPool, UnlockTilePool, UnlockTileEffect, GlassModel, WoodModel, ChainGenerator, LockChainModel,
            LockChainColorSetter>();
}

}  // namespace zantrix
