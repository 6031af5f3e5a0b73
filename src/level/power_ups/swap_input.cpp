#include "level/power_ups/swap_input.h"

#include "board/input/mouse_input.h"
#include "board/level_manager.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "framework/audio/vibration.h"
#include "level/power_ups/aim.h"

namespace zantrix {
namespace {

constexpr float kCarryHeight = 0.5f;
constexpr float kMoveSeconds = 0.3f;

/// The holder stays within the board, so that it goes when the level does.
Node& Lift(TileEntity& tile) {
  tile.HideCountImmediate();
  Node& holder = TileEntity::CreateBound(tile);
  holder.SetParent(tile.GetNode().Parent());
  return holder;
}

Tween Carry(Ref<Node> holder, const TileEntity& to) {
  return tween::LocalMove(holder, to.OriginPosition(), kMoveSeconds);
}

}  // namespace

bool NoneSwapTarget::FirstAvailable(Ref<TileEntity> tile) const {
  const auto lockable = tile.As<ILockableTile>();
  const auto objective = tile.As<IObjective>();
  return !(lockable && !lockable->IsOpen()) && !(objective && objective->Alive());
}

void SwapStackInTileInput::OnPointerDown(const PointerEvent&) {
  if (exchange.Running() || homecoming.Running()) return;
  const Ref<TileEntity> tile = TileUnderPointer();
  if (!tile || tile->Empty() || !swapTarget->FirstAvailable(tile)) return;
  tileEntityFirst = tile;
  OnSelected.Raise();
  Service<IVibration>::Impl().Light();
  bound = Lift(*tile);
  bound->SetPosition(PointerOnPlane(*Camera::Main(), kCarryHeight));
}

void SwapStackInTileInput::OnDrag(const PointerEvent&) {
  if (!bound) return;
  bound->SetPosition(PointerOnPlane(*Camera::Main(), kCarryHeight));
  const Ref<TileEntity> tile = TileUnderPointer(tileEntityFirst);
  SetReceiver(swapTarget->LastAvailable(tile) ? tile : nullptr);
}

void SwapStackInTileInput::SetReceiver(Ref<TileEntity> tile) {
  if (tile == tileEntityLast) return;
  if (tileEntityLast) tileEntityLast->Set(tileEntityLast->Normal());
  tileEntityLast = tile;
  if (tile) tile->Set(tile->Active());
}

void SwapStackInTileInput::OnUpdate() {
  if (tileEntityFirst && PopUpCoversBoard()) GoHome();
}

void SwapStackInTileInput::OnPointerUp(const PointerEvent& event) {
  if (!tileEntityFirst) return;
  const Ref<TileEntity> last = tileEntityLast;
  // A touch that the system takes away, as when the game is interrupted, was never released over the other stack.
  if (!Enabled() || !last || last == tileEntityFirst || event.cancelled) return GoHome();
  const Ref<TileEntity> first = std::exchange(tileEntityFirst, nullptr);
  const Ref<Node> carried = std::exchange(bound, nullptr);
  SetReceiver(nullptr);
  // The cell owns these routines, because this node is switched off while they may still run.
  exchange = engine::StartRoutine(first, Exchange(carried, first, last));
  PowerUpManager::Instance()->Current()->Completed();
}

void SwapStackInTileInput::GoHome() {
  const Ref<TileEntity> first = std::exchange(tileEntityFirst, nullptr);
  const Ref<Node> carried = std::exchange(bound, nullptr);
  SetReceiver(nullptr);
  // The cell owns the routine, because this node is switched off while it may still run.
  homecoming = engine::StartRoutine(first, Return(carried, first));
}

Routine SwapStackInTileInput::Exchange(Ref<Node> carried, Ref<TileEntity> first, Ref<TileEntity> last) {
  swapAudio.Play();
  Service<IVibration>::Impl().Light();
  const Ref<Node> displaced = Lift(*last);
  // The swap is paid for already, so the board takes it now, and a level saved on the way keeps it.
  TileEntity::Swap(*first, *last);
  co_await Sequence().Append(Carry(carried, *last)).Join(Carry(displaced, *first));
  TileEntity::DestroyBoundAndResetParent(*carried, *last);
  TileEntity::DestroyBoundAndResetParent(*displaced, *first);
  LevelManager::Instance()->QueueCheck(*last);
  LevelManager::Instance()->QueueCheck(*first);
  PowerUpManager::Instance()->SetCurrent(nullptr);
}

Routine SwapStackInTileInput::Return(Ref<Node> carried, Ref<TileEntity> first) {
  co_await Carry(carried, *first);
  TileEntity::DestroyBoundAndResetParent(*carried, *first);
  co_await first->ShowCount();
  OnCancel.Raise();
}

}  // namespace zantrix
