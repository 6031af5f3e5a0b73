/*
 * Keeps a queue of nodes for each kind of reward, so that flights go to the newest one.
 */
#include "meta/rewards/target_reward.h"

namespace zantrix {

void TargetQueue::Add(Node& node) {
  target = node;
  listAvailable.emplace_back(node);
}

void TargetQueue::Remove(Node& node) {
  std::erase_if(listAvailable, [&](const Ref<Node>& listed) { return !listed || listed.Get() == &node; });
  // A node that is being destroyed still reads as active.
  const bool targetStays = target && target.Get() != &node && target->ActiveInTree();
  // With nothing left in the list, the old target stays until it dies.
  if (!targetStays && !listAvailable.empty()) target = listAvailable.back();
}

// Temporaries will do here, since each kind's queue is global.
void ItemInGameRewardTarget::SetTarget(Node& node) {
  HammerRewardTarget().SetTarget(node);
  RefreshRewardTarget().SetTarget(node);
  SwapRewardTarget().SetTarget(node);
}

void ItemInGameRewardTarget::RemoveTarget(Node& node) {
  HammerRewardTarget().RemoveTarget(node);
  RefreshRewardTarget().RemoveTarget(node);
  SwapRewardTarget().RemoveTarget(node);
}

}  // namespace zantrix
