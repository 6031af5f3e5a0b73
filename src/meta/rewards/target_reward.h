#pragma once

#include <memory>
#include <vector>

#include "framework/prelude.h"

namespace zantrix {

/// Says which kinds of reward fly to a node.
class ITargetRewardStrategy {
 public:
  virtual ~ITargetRewardStrategy() = default;

  virtual void SetTarget(Node& node) = 0;
  virtual void RemoveTarget(Node& node) = 0;
};

/// The nodes that count one kind of reward. The last to appear is the target; when it goes, the one before it.
class TargetQueue {
 public:
  /// Null when there never was one, or it died.
  Ref<Node> Target() const { return target; }
  void Add(Node& node);
  void Remove(Node& node);

 private:
  std::vector<Ref<Node>> listAvailable;
  Ref<Node> target;
};

/// A strategy with a queue of its own, which all its instances share.
template <class Kind>
class QueueTargetReward : public ITargetRewardStrategy {
 public:
  static Ref<Node> Target() { return Global<Queue>().Target(); }

  void SetTarget(Node& node) final { Global<Queue>().Add(node); }
  void RemoveTarget(Node& node) final { Global<Queue>().Remove(node); }

 private:
  struct Queue : TargetQueue {};
};

class CoinRewardTarget : public QueueTargetReward<CoinRewardTarget> {
  FIELDS(CoinRewardTarget, (ITargetRewardStrategy))
};

class HeartRewardTarget : public QueueTargetReward<HeartRewardTarget> {
  FIELDS(HeartRewardTarget, (ITargetRewardStrategy))
};

class HammerRewardTarget : public QueueTargetReward<HammerRewardTarget> {
  FIELDS(HammerRewardTarget, (ITargetRewardStrategy))
};

class SwapRewardTarget : public QueueTargetReward<SwapRewardTarget> {
  FIELDS(SwapRewardTarget, (ITargetRewardStrategy))
};

class RefreshRewardTarget : public QueueTargetReward<RefreshRewardTarget> {
  FIELDS(RefreshRewardTarget, (ITargetRewardStrategy))
};

/// One node for all three power-ups, on a screen that does not show their buttons.
class ItemInGameRewardTarget : public ITargetRewardStrategy {
 public:
  void SetTarget(Node& node) override;
  void RemoveTarget(Node& node) override;

  FIELDS(ItemInGameRewardTarget, (ITargetRewardStrategy))
};

/// Makes its node a target of reward flights for as long as it is enabled.
class TargetReward : public Component {
 private:
  void OnEnable() override { targetStrategy->SetTarget(GetNode()); }
  void OnDisable() override { targetStrategy->RemoveTarget(GetNode()); }

  std::unique_ptr<ITargetRewardStrategy> targetStrategy = std::make_unique<CoinRewardTarget>();

  FIELDS(TargetReward, (Component), targetStrategy)
};

}  // namespace zantrix
