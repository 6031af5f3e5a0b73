#pragma once

#include <memory>

#include "board/cells/tile_entity.h"
#include "level/power_ups/power_up_manager.h"

namespace zantrix {

/// Says which cells a swap may take a stack from, and which it may drop it on.
class ISwapTarget {
 public:
  virtual ~ISwapTarget() = default;
  virtual bool FirstAvailable(Ref<TileEntity> tile) const = 0;
  virtual bool LastAvailable(Ref<TileEntity> tile) const = 0;
};

/// Every cell that is neither locked nor covered.
class NoneSwapTarget : public ISwapTarget {
 public:
  bool FirstAvailable(Ref<TileEntity> tile) const override;
  bool LastAvailable(Ref<TileEntity> tile) const override { return FirstAvailable(tile); }
};

/// Between two given cells. An exchange has the same outcome whichever of the two stacks is carried, so a learner who
/// drags the other one onto the first is not turned away.
class TutorialSwapTarget : public ISwapTarget {
 public:
  TutorialSwapTarget(Ref<TileEntity> first, Ref<TileEntity> last) : first(first), last(last) {}
  bool FirstAvailable(Ref<TileEntity> tile) const override { return tile && (tile == first || tile == last); }
  bool LastAvailable(Ref<TileEntity> tile) const override { return FirstAvailable(tile); }

 private:
  Ref<TileEntity> first;
  Ref<TileEntity> last;
};

/// Carries a stack from one cell to another, whose stack takes its place.
class SwapStackInTileInput : public PowerUpInput,
                             public IPointerDownHandler,
                             public IDragHandler,
                             public IPointerUpHandler {
 public:
  /// A drag ended without an exchange, and the stack is back.
  Event<> OnCancel;
  /// A stack was picked up.
  Event<> OnSelected;

  void SetTarget(Ref<TileEntity> first, Ref<TileEntity> last) {
    swapTarget = std::make_unique<TutorialSwapTarget>(first, last);
  }
  void RemoveTarget() { swapTarget = std::make_unique<NoneSwapTarget>(); }

  bool Committed() const override { return exchange.Running(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void OnUpdate() override;
  void SetReceiver(Ref<TileEntity> tile);
  /// Sends the carried stack back to its cell.
  void GoHome();
  Routine Exchange(Ref<Node> carried, Ref<TileEntity> first, Ref<TileEntity> last);
  Routine Return(Ref<Node> carried, Ref<TileEntity> first);

  Audio swapAudio;

  std::unique_ptr<ISwapTarget> swapTarget = std::make_unique<NoneSwapTarget>();
  RoutineHandle exchange;
  RoutineHandle homecoming;
  Ref<TileEntity> tileEntityFirst;
  Ref<TileEntity> tileEntityLast;
  /// Holds the pieces that are being dragged.
  Ref<Node> bound;

  FIELDS(SwapStackInTileInput, (PowerUpInput), swapAudio)
};

}  // namespace zantrix
