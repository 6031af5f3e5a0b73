#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace zantrix {

/// One step of the celebration of a won level.
class IEffectNode {
 public:
  virtual ~IEffectNode() = default;

  /// What changes the game, such as a payment, happens in this call. The tween only shows it.
  virtual Tween GetTween() = 0;
};

using EffectNodes = std::vector<std::unique_ptr<IEffectNode>>;

/// The authored celebration of a won level.
class EffectChain : public Component {
 public:
  /// Plays the nodes one after the other, and holds back input meanwhile.
  Tween PlayEffect();

 private:
  EffectNodes effectNodes;

  FIELDS(EffectChain, (Component), effectNodes)
};

/// Plays its nodes one after the other.
class SequenceNode : public IEffectNode {
 public:
  Tween GetTween() override;

 private:
  float delay = 0;
  EffectNodes effectNodes;

  FIELDS(SequenceNode, (IEffectNode), delay, effectNodes)
};

/// Starts its nodes together, and lasts as long as the longest.
class JoinNode : public IEffectNode {
 public:
  Tween GetTween() override;

 private:
  float delay = 0;
  EffectNodes subNodes;

  FIELDS(JoinNode, (IEffectNode), delay, subNodes)
};

}  // namespace zantrix
