/*
 * Carries out the merging rules of a board as one routine. Cells wait in a queue; examining one
 * pours matching neighbours into it, which may queue further cells, and once the queue is empty
 * the stacks that are due are cleared, which may fill it again. Pours and clears return tweens
 * that the routine awaits, so each is seen to its end before the next begins. Cells queued from
 * outside during a run wait in a second list.
 */
#include "board/board_resolver.h"

#include "engine/tween/tweens.h"
#include "framework/audio/vibration.h"
#include "framework/widgets/block_ui.h"
#include "level/score/target_bar.h"

namespace zantrix {
namespace {

/// From one poured piece to the next.
constexpr float kPourStagger = 0.05f;
constexpr float kFlipSeconds = 0.5f;
constexpr float kJumpPower = 2;

bool TopsMatch(const TileEntity& tile, const TileEntity& other) {
  return !tile.Empty() && tile.Peek()->Equals(other.Peek());
}

/// Who ends up with the colour on top of `tile`: the matching neighbour with the fewest runs, the first of several, or
/// the cell itself unless one has strictly fewer.
TileEntity& ChooseReceiver(TileEntity& tile) {
  TileEntity* receiver = &tile;
  for (const auto& neighbour : tile.TileLinks()) {
    // With 3 runs in the cell and matching neighbours of 3, 2 and 2, the first is not fewer, the
    // second is taken, and the third does not displace it.
    if (neighbour->Swappable() && TopsMatch(tile, *neighbour) && neighbour->ColorCount() < receiver->ColorCount()) {
      receiver = neighbour;
    }
  }
  return *receiver;
}

/// Folds the stacks and the score into a seed, so that the same board always draws the same chances.
std::uint64_t SeedOf(const BoardEntity& board, int score) {
  constexpr std::uint64_t kPrime = 1099511628211u;
  std::uint64_t seed = 14695981039346656037u;
  const auto mix = [&seed](std::uint64_t value) { seed = (seed ^ value) * kPrime; };
  mix(static_cast<std::uint64_t>(score));
  for (const auto& cell : board.TileEntities()) {
    // The count marks where a stack ends: stacks of 1 and 2 pieces give another seed than stacks
    // of 2 and 1 with the same colours in a row.
    mix(static_cast<std::uint64_t>(cell->Count()));
    for (const HexColor color : cell->Colors()) mix(static_cast<std::uint64_t>(color));
  }
  return seed;
}

}  // namespace

void BoardResolver::QueueCheck(TileEntity& tileEntity) {
  if (running) {
    needAddAfterCheckTileEntities.emplace_back(tileEntity);
    return;
  }
  running = true;
  chance = RandomStream(SeedOf(*Get<BoardEntity>(), TargetBar::CurrentScore()));
  if (const auto blocker = BlockUIInGame::Instance()) blocker->Block(*this, false);
  needCheckTileEntities.emplace_back(tileEntity);
  StartRoutine(IECheck());
}

Routine BoardResolver::IECheck() {
  do {
    do {
      // The cell stays at the front until its examination ends. Whatever that queues joins the
      // back, so cells are taken in the order they were found.
      for (; !needCheckTileEntities.empty(); needCheckTileEntities.pop_front()) {
        co_await Examine(needCheckTileEntities.front());
      }
    } while (TakeUpDeferred());
    // Reached only when no cell is left to examine, deferred ones included, so stacks are cleared
    // at their full height.
    co_await ClearPass();
    co_await RefreshCounts(*Get<BoardEntity>());
  } while (TakeUpDeferred());

  onSettled();
  if (const auto blocker = BlockUIInGame::Instance()) blocker->Unlock(*this);
  running = false;
}

Routine BoardResolver::Examine(Ref<TileEntity> tile) {
  // Earlier pours may have emptied the cell while it waited.
  if (tile->Empty() || !tile->Swappable()) co_return;
  // Chosen once, before the pours change any stack. Say a cell of 2 runs has two matching
  // neighbours, A with 1 run and B with 4: B pours into the cell, while A is spared and queued.
  // When A's turn comes, it has the fewest runs and draws the colour from the cell.
  const Ref<TileEntity> receiver = ChooseReceiver(*tile);
  if (receiver != tile) needCheckTileEntities.push_back(receiver);
  for (const Ref<TileEntity>& neighbour : tile->TileLinks()) {
    if (neighbour == receiver || !neighbour->Swappable() || !TopsMatch(*tile, *neighbour)) continue;
    co_await Until([tile, neighbour] { return !tile->IsHexPlacing() && !neighbour->IsHexPlacing(); });
    co_await Pour(*neighbour, *tile);
  }
}

Tween BoardResolver::Pour(TileEntity& from, TileEntity& to) {
  const Vec3 direction = Normalized(to.OriginPosition() - from.OriginPosition());
  Sequence pour;
  pour.Append(from.HideCountImmediate()).Join(to.HideCount());
  // The pieces change stacks here and now; the tween only shows it afterwards. With three matching
  // pieces, the flights start at 0, 0.05 and 0.1 s, and the last lands at 0.6 s.
  for (int i = 0; TopsMatch(to, from); ++i) {
    HexEntity& piece = *from.Pop();
    // The target is worked out before the push, while the count is still the index of the arriving
    // piece: on a stack of 4 it lands at position 4, counted from 0.
    pour.Insert(i * kPourStagger, Flip(piece, direction, to.StackPosition(to.Count())));
    to.Push(piece);
  }
  // The colour now uncovered may match a neighbour's.
  if (!from.Empty()) needCheckTileEntities.emplace_back(from);
  Service<IVibration>::Impl().Light();
  return pour;
}

Tween BoardResolver::Flip(HexEntity& piece, Vec3 direction, Vec3 target) {
  Node& node = piece.GetNode();
  // Half a turn can be undone either way round. Negated, it is undone by rolling forwards.
  const Quat flipped = -FromEuler(BoardHelper::TargetRotation(direction, GetNode().Euler()));
  // `glm::mix` keeps to the sign it is given, where `slerp` would pick the shorter way and undo
  // the negation.
  const auto turn = [&node, flipped](float t) { node.SetLocalRotation(glm::mix(flipped, kNoRotation, t)); };
  return Sequence()
      .AppendCallback(this, [this] { flipAudio.Play(); })
      .Append(tween::LocalJump(node, target, kJumpPower, kFlipSeconds))
      .Join(tween::Value(node, 0, 1, kFlipSeconds, turn).SetEase(Ease::InOutSine));
}

Tween BoardResolver::ClearPass() {
  Sequence clears;
  for (const auto& tile : Get<BoardEntity>()->TileEntities()) {
    if (!tile->IsEat()) continue;
    // All clears start at 0 and play together.
    clears.Insert(0, tile->Eat());
    if (!tile->Empty()) needCheckTileEntities.push_back(tile);
  }
  return clears;
}

bool BoardResolver::TakeUpDeferred() {
  for (const auto& tile : std::exchange(needAddAfterCheckTileEntities, {})) needCheckTileEntities.push_back(tile);
  // Looks at the whole queue, not just the cells moved over: after a clear pass, it is also true
  // for cells that still hold pieces.
  return !needCheckTileEntities.empty();
}

Tween RefreshCounts(const BoardEntity& board) {
  Sequence counts;
  for (const auto& tile : board.TileEntities()) {
    counts.Insert(0, tile->Empty() ? tile->HideCountImmediate() : tile->ShowCount());
  }
  return counts;
}

}  // namespace zantrix
