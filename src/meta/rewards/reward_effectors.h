#pragma once

#include "engine/tween/tween.h"
#include "framework/prelude.h"
#include "meta/rewards/target_reward.h"

namespace zantrix {

/// One kind of flight. A flight blocks input from its start to its end, whatever becomes of its nodes meanwhile.
class IRewardEffector {
 public:
  virtual ~IRewardEffector() = default;

  virtual Tween DoEffect(Node& effectorOwner, Vec3 targetPos) const = 0;
  /// Flies to the kind's present target.
  virtual Tween DoEffect(Node& effectorOwner) const = 0;
};

/// Hides the owner and lets coins fly from where it was.
class CoinRewardEffector : public IRewardEffector {
 public:
  /// A single coin.
  Tween DoEffect(Node& effectorOwner, Vec3 targetPos) const override;
  Tween DoEffect(Node& effectorOwner) const override;
  /// A shower that counts the coin bars up by `addAmount`, which the balance already holds.
  Tween DoEffect(Node& effectorOwner, int addAmount) const;

 private:
  /// Off where the player may move on while the coins still fly.
  bool blocksInput = true;

  FIELDS(CoinRewardEffector, (IRewardEffector), blocksInput)
};

/// Flies the owner itself to the lives, and redraws them.
class HeartRewardEffector : public IRewardEffector {
 public:
  Tween DoEffect(Node& effectorOwner, Vec3 targetPos) const override;
  Tween DoEffect(Node& effectorOwner) const override;

 private:
  float duration = 0.6f;
  Vec3 targetScale{0.8f};

  FIELDS(HeartRewardEffector, (IRewardEffector), duration, targetScale)
};

/// Flies the owner itself to a power-up's button, after a short run-up.
class ItemInGameRewardEffector : public IRewardEffector {
 public:
  Tween DoEffect(Node& effectorOwner, Vec3 targetPos) const override;
  Tween DoEffect(Node& effectorOwner) const override;

 private:
  virtual Ref<Node> Target() const = 0;

  /// The run-up, as a part of the distance.
  float backValue = 0.14f;
  float duration = 0.35f;

  FIELDS(ItemInGameRewardEffector, (IRewardEffector), backValue, duration)
};

class HammerRewardEffector : public ItemInGameRewardEffector {
  Ref<Node> Target() const override { return HammerRewardTarget::Target(); }

  FIELDS(HammerRewardEffector, (ItemInGameRewardEffector))
};

class SwapRewardEffector : public ItemInGameRewardEffector {
  Ref<Node> Target() const override { return SwapRewardTarget::Target(); }

  FIELDS(SwapRewardEffector, (ItemInGameRewardEffector))
};

class RefreshRewardEffector : public ItemInGameRewardEffector {
  Ref<Node> Target() const override { return RefreshRewardTarget::Target(); }

  FIELDS(RefreshRewardEffector, (ItemInGameRewardEffector))
};

/// Showers stars from the owner into the star bar.
class StarRewardEffector : public IRewardEffector {
 public:
  /// The star bar, to be set before a shower.
  static void SetTarget(Ref<Node> target);

  /// The stars fly as children of `starHolder`.
  Tween DoEffect(Node& effectorOwner, Node& starHolder) const;
  Tween DoEffect(Node& effectorOwner, Vec3 /*targetPos*/) const override { return DoEffect(effectorOwner); }
  Tween DoEffect(Node& effectorOwner) const override { return DoEffect(effectorOwner, effectorOwner); }

  FIELDS(StarRewardEffector, (IRewardEffector))
};

}  // namespace zantrix
