#pragma once

#include <memory>

#include "board/cells/tile_entity.h"
#include "level/power_ups/power_up_manager.h"

namespace zantrix {

/// Says which cells the hammer may strike.
class IHammerTargetStrategy {
 public:
  virtual ~IHammerTargetStrategy() = default;
  virtual bool IsAvailable(Ref<TileEntity> tile) const = 0;
};

/// Any stack, and any cell of a kind that has a cover.
class NoneHammerTarget : public IHammerTargetStrategy {
 public:
  bool IsAvailable(Ref<TileEntity> tile) const override {
    return tile && (tile.As<IHammerDestroyable>() || !tile->Empty());
  }
};

/// The stack of one cell.
class TutorialHammerTarget : public IHammerTargetStrategy {
 public:
  explicit TutorialHammerTarget(Ref<TileEntity> target) : target(target) {}
  bool IsAvailable(Ref<TileEntity> tile) const override { return tile && tile == target && !tile->Empty(); }

 private:
  Ref<TileEntity> target;
};

/// Strikes the cell that is tapped.
class DestroyAllStackInTileInput : public PowerUpInput, public IClickHandler {
 public:
  void SetTarget(Ref<TileEntity> tile) { hammerTarget = std::make_unique<TutorialHammerTarget>(tile); }
  void RemoveTarget() { hammerTarget = std::make_unique<NoneHammerTarget>(); }

  bool Committed() const override { return strike.Running(); }
  void OnClick() override;

  /// A tap that the hammer may not strike.
  Event<> OnRefused;

 private:
  std::unique_ptr<IHammerTargetStrategy> hammerTarget = std::make_unique<NoneHammerTarget>();
  RoutineHandle strike;

  FIELDS(DestroyAllStackInTileInput, (PowerUpInput))
};

}  // namespace zantrix
