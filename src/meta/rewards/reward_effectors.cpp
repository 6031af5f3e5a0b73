/*
 * Builds the tweens that carry a reward from its owner node to a target. Each `DoEffect` puts its
 * whole sequence together when it is called, so positions, the balance and the present target are
 * read then and not in mid-flight. The overloads without a position look the target up first. Coin
 * and star showers build one sequence for each piece and lay them over each other in a parent,
 * which blocks input unless a coin effector has `blocksInput` off.
 */
#include "meta/rewards/reward_effectors.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "framework/widgets/block_ui.h"
#include "meta/coins/amount.h"
#include "meta/coins/coin_manager.h"
#include "meta/lives/heart_system.h"
#include "meta/rewards/effect_pools.h"
#include "meta/rewards/effect_utility.h"
#include "meta/rewards/reward_effect_layer.h"

namespace zantrix {
namespace {

/// The seconds between two pieces of a shower.
constexpr float kShowerInterval = 0.1f;
// One half of a bump: the way up and the way back take this long each, so 0.1 s together.
constexpr float kBumpSeconds = 0.05f;

// One slot shared by all star effectors. Unlike the queues of the other kinds, it has no earlier
// node to fall back on.
struct StarTarget {
  Ref<Node> node;
};

/// The sequence of a flight. It belongs to no node, so it runs to its end whatever dies meanwhile.
Sequence BlockingFlight() {
  Sequence flight;
  // Without a `BlockUI` instance the flight is a plain sequence and blocks nothing.
  if (const Ref<BlockUI> blocker = BlockUI::Instance()) {
    const auto unlock = [blocker] { blocker->Unlock(); };
    blocker->Block();
    // The unlock hangs on the kill as well as on completion, so a flight that is cut short also
    // gives input back.
    flight.OnComplete(blocker, unlock).OnKill(blocker, unlock);
  }
  return flight;
}

// A missing target gives the origin, so the flight still has somewhere to end.
Vec3 PositionOf(Ref<Node> target) { return target ? target->Position() : Vec3(0); }

Tween HideOwner(Node& owner) {
  constexpr float kSeconds = 0.2f;
  constexpr float kScale = 0.05f;
  return PresentUtility::Hide(owner, kSeconds, kScale);
}

void AppendFlash(const Sequence& flight, Ref<Node> node) {
  flight.AppendCallback(node, [node] { EffectUtility::BlinkImpactEffect(*node); });
}

// Every bump starts from scale 1, so bumps that overlap on one target do not add up. A null target
// gets none.
void AppendBump(const Sequence& flight, Ref<Node> target) {
  constexpr float kBumpScale = 1.1f;
  if (!target) return;
  flight.Append(tween::Scale(target, kBumpScale, kBumpSeconds).StartAt(1.0f))
      .Append(tween::Scale(target, 1, kBumpSeconds));
}

}  // namespace

Tween CoinRewardEffector::DoEffect(Node& effectorOwner, Vec3 targetPos) const {
  Node& layer = RewardEffectLayer::Ensure().GetNode();
  const Ref<CoinEffect> coin = CoinEffectPool::Instance()->Get(&layer);
  coin->GetNode().SetPosition(effectorOwner.Position());
  // The coin is placed at the owner now but stays hidden until the owner has shrunk away.
  coin->GetNode().SetActive(false);
  return (blocksInput ? BlockingFlight() : Sequence())
      .Append(HideOwner(effectorOwner))
      .AppendCallback(coin, [coin] { coin->GetNode().SetActive(true); })
      .Append(coin->DoEffect(targetPos));
}

Tween CoinRewardEffector::DoEffect(Node& effectorOwner) const {
  return DoEffect(effectorOwner, PositionOf(CoinRewardTarget::Target()));
}

// Takes the counters from the balance before the reward up to the present one, a step for each
// coin. The loop includes `steps` itself, so 9 to 11 coins fly.
Tween CoinRewardEffector::DoEffect(Node& effectorOwner, int addAmount) const {
  constexpr int kFewestSteps = 8;
  constexpr int kMostSteps = 10;
  constexpr float kJitter = 0.5f;
  RandomStream& random = Random::Cosmetic();
  const int steps = random.Range(kFewestSteps, kMostSteps + 1);
  const Ref<Node> target = CoinRewardTarget::Target();
  const int balance = Service<ICoinManager>::Impl().CurrentCoin();

  const Sequence shower = (blocksInput ? BlockingFlight() : Sequence()).Append(HideOwner(effectorOwner));
  int shown = SaturatingSum(balance, -addAmount);
  for (int i = 0; i <= steps; ++i) {
    // The division drops the remainder and there is one coin more than steps, hence the cap. With
    // 100 coins in 8 steps each adds 12: the eighth shows 96 and the ninth would show 108, but
    // stops at the balance. With 5 coins each step is 0, and the last coin alone makes the jump.
    shown = std::min(SaturatingSum(shown, addAmount / steps), balance);
    // Half an interval of jitter lets neighbours touch but not change places: coin 3 waits 0.25 to
    // 0.35 s. Coin 0 could come out below zero, so the wait is clamped.
    const float wait = std::max((i + random.Range(-kJitter, kJitter)) * kShowerInterval, 0.0f);
    const Sequence coin = Sequence().AppendInterval(wait).Append(DoEffect(effectorOwner, PositionOf(target)));
    AppendFlash(coin, target);
    coin.AppendCallback(Owner::App(), [shown, last = i == steps] {
      // The balance may have moved during the shower, and the counters must not be left behind it.
      ICoinManager& coins = Service<ICoinManager>::Impl();
      coins.OnCoinChange(last ? coins.CurrentCoin() : shown);
    });
    AppendBump(coin, target);
    // Inserted at 0 to run side by side; the wait within each coin spaces them out.
    shower.Insert(0, coin);
  }
  return shower;
}

// Swells to 1.2 times the present scale, then shrinks to `targetScale` while moving, so the flight
// lasts twice `duration`.
Tween HeartRewardEffector::DoEffect(Node& effectorOwner, Vec3 targetPos) const {
  constexpr float kSwell = 1.2f;
  const Sequence flight =
      BlockingFlight()
          .Append(tween::Scale(effectorOwner, effectorOwner.LocalScale() * kSwell, duration).SetEase(Ease::OutBack))
          .Append(tween::Scale(effectorOwner, targetScale, duration).SetEase(Ease::OutBack))
          .Join(tween::Move(effectorOwner, targetPos, duration).SetEase(Ease::InQuint));
  AppendFlash(flight, effectorOwner);
  // The owner is switched off only after its flash. The redraw belongs to the app, so it does not
  // depend on the node that flew.
  return flight.AppendCallback(effectorOwner, [&effectorOwner] { effectorOwner.SetActive(false); })
      .AppendCallback(Owner::App(), [] { Service<IHeartSystem>::Impl().OnUpdateData(); });
}

Tween HeartRewardEffector::DoEffect(Node& effectorOwner) const {
  return DoEffect(effectorOwner, PositionOf(HeartRewardTarget::Target()));
}

Tween ItemInGameRewardEffector::DoEffect(Node& effectorOwner, Vec3 targetPos) const {
  constexpr float kRunUpSeconds = 0.15f;
  constexpr float kArrivalScale = 0.35f;
  const Vec3 start = effectorOwner.Position();
  const Sequence flight = BlockingFlight();
  if (const Ref<Node> target = Target()) flight.Append(tween::Scale(target, 1, kBumpSeconds));
  // The run-up goes straight away from the target: from 0 towards 100 with a `backValue` of 0.14,
  // it first backs off to -14.
  flight.Append(tween::Move(effectorOwner, start + backValue * (start - targetPos), kRunUpSeconds))
      .Append(tween::Move(effectorOwner, targetPos, duration).SetEase(Ease::InQuad))
      .Join(PresentUtility::Hide(effectorOwner, duration, kArrivalScale));
  AppendFlash(flight, effectorOwner);
  return flight;
}

Tween ItemInGameRewardEffector::DoEffect(Node& effectorOwner) const {
  return DoEffect(effectorOwner, PositionOf(Target()));
}

void StarRewardEffector::SetTarget(Ref<Node> target) { Global<StarTarget>().node = target; }

Tween StarRewardEffector::DoEffect(Node& effectorOwner, Node& starHolder) const {
  constexpr int kStars = 10;
  Log::Info("Show star");
  RewardEffectLayer::Ensure();
  // Read once, so a target set during the shower does not split the stars.
  const Ref<Node> target = Global<StarTarget>().node;

  const Sequence shower = BlockingFlight();
  for (int i = 0; i < kStars; ++i) {
    const Ref<StarEffect> star = StarEffectPool::Instance()->Get(&starHolder);
    star->GetNode().SetPosition(effectorOwner.Position());
    const Sequence flight = Sequence().AppendInterval(i * kShowerInterval).Append(star->DoEffect(PositionOf(target)));
    AppendBump(flight, target);
    AppendFlash(flight, target);
    shower.Insert(0, flight);
  }
  return shower;
}

}  // namespace zantrix
