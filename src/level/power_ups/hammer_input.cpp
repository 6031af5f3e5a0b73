#include "level/power_ups/hammer_input.h"

#include "board/cells/covered_tiles.h"
#include "framework/audio/vibration.h"
#include "level/power_ups/aim.h"
#include "level/power_ups/hammer.h"

namespace zantrix {
namespace {

Routine Strike(Ref<TileEntity> tile) {
  // Paid for as the stack goes, so that a game left in between keeps neither without the other.
  co_await Hammer::Instance()->Hammering(tile->TopStackPosition(),
                                         {tile, [tile] {
                                            const auto cover = tile.As<CoveredTileEntity>();
                                            const Tween blow = tile->RemoveAllStack();
                                            // A cover would give up its layer a frame later, after the save that
                                            // pays for the blow.
                                            if (cover && cover->Alive()) blow.Complete();
                                            PowerUpManager::Instance()->Current()->Completed();
                                          }});
  PowerUpManager::Instance()->SetCurrent(nullptr);
}

}  // namespace

void DestroyAllStackInTileInput::OnClick() {
  if (Committed()) return;
  const Ref<TileEntity> tile = TileUnderPointer();
  if (!hammerTarget->IsAvailable(tile)) return OnRefused.Raise();
  Service<IVibration>::Impl().Light();
  // Credited with the blow that spends it, not at this tap.
  strike = engine::StartRoutine(tile, Strike(tile));
}

}  // namespace zantrix
