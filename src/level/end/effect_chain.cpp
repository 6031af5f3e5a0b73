/*
 * Builds the celebration by asking each node for its tween and joining these in sequence or from a
 * common start.
 */
#include "level/end/effect_chain.h"

#include "framework/widgets/block_ui.h"

namespace zantrix {
namespace {

Sequence InTurn(const EffectNodes& nodes) {
  Sequence sequence;
  // Each GetTween runs during this loop, so the nodes' changes to the game are made while the
  // sequence is still being built.
  for (const auto& node : nodes) sequence.Append(node->GetTween());
  return sequence;
}

}  // namespace

Tween EffectChain::PlayEffect() {
  const Sequence chain = InTurn(effectNodes);
  // Input is held back only where a BlockUI exists. The chain is returned either way.
  if (const Ref<BlockUI> blocker = BlockUI::Instance()) {
    blocker->Block();
    chain.OnComplete(blocker, [blocker] { blocker->Unlock(); });
  }
  return chain;
}

Tween SequenceNode::GetTween() { return InTurn(effectNodes).SetDelay(delay); }

Tween JoinNode::GetTween() {
  Sequence together;
  for (const auto& node : subNodes) together.Insert(0, node->GetTween());
  return together.SetDelay(delay);
}

}  // namespace zantrix
