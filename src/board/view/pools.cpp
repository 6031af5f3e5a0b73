/*
 * Prepares pooled pieces on their way out and back in, and plays pooled bursts that return
 * themselves once they have run.
 */
#include "board/view/pools.h"

#include "board/geometry/rotate_helper.h"
#include "board/level_manager.h"
#include "engine/tween/tweens.h"

namespace zantrix {

Ref<HexEntity> HexEntityPool::Get(Ref<HexEntity> original, Node* parent) {
  const Ref<HexEntity> piece = PoolManagerInGame::Get(original, nullptr);
  const Ref<BoardEntity> board = LevelManager::CurrentBoard();
  // The turn is set before the piece joins its parent; with no current board it comes out
  // unturned.
  piece->GetNode().SetLocalRotation(board ? board->GetNode().Rotation() : kNoRotation);
  piece->GetNode().SetParent(parent);
  return piece;
}

void HexEntityPool::Release(Ref<HexEntity> piece) {
  if (!piece) return;
  PoolManagerInGame::Release(piece);
  // Only now, under the pool, is the piece free of its last parent's scale.
  Node& node = piece->GetNode();
  node.SetLocalScale(1);
  node.SetLocalRotation(RotateHelper::GetNearestAngle(node.LocalEuler().y));
}

void StackImpactPool::Burst(Vec3 position, Color color) {
  const auto pool = Instance();
  if (!pool) return;
  const Ref<ParticleSystem> effect = pool->Get();
  // Tinted before Play, so that the burst starts in its new colour. The effect must have a first
  // child, or `at` throws.
  effect->GetNode().Children().at(0)->Get<ParticleSystem>()->SetStartColor(color);
  effect->GetNode().SetPosition(position);
  effect->Play();
  // The effect goes back only after its full duration.
  tween::DelayedCall(pool, effect->Duration(), [pool, effect] { pool->Release(effect); });
}

}  // namespace zantrix
