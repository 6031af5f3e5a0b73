#include "level/power_ups/hammer_input.h"

#include "framework/audio/vibration.h"
#include "level/power_ups/aim.h"
#include "level/power_ups/hammer.h"
#include "meta/daily_tasks/task_progress.h"

namespace zantrix {
namespace {

Routine Strike(Ref<TileEntity> tile) {
  co_await Hammer::Instance()->Hammering(tile->TopStackPosition(), {tile, [tile] { tile->RemoveAllStack(); }});
  PowerUpManager& manager = *PowerUpManager::Instance();
  manager.Current()->Completed();
  manager.SetCurrent(nullptr);
}

}  // namespace

void DestroyAllStackInTileInput::OnClick() {
  if (Committed()) return;
  const Ref<TileEntity> tile = TileUnderPointer();
  if (!hammerTarget->IsAvailable(tile)) return OnRefused.Raise();
  Service<IVibration>::Impl().Light();
  strike = engine::StartRoutine(tile, Strike(tile));
  PlayerDailyTaskDataManager::SaveItem(1, ItemType::Hammer);
}

}  // namespace zantrix
