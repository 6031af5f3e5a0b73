/*
 * Adds a won level's savings and plays them as coins that fly into the bank. The new amount is
 * saved first; the tween then sets the bar back to the old amount, shows the target and starts the
 * flights, each of which moves the bar on as it lands. Once all have finished, the target lingers
 * and is hidden.
 */
#include "shop/piggy_bank/piggy_bank_reward.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "framework/widgets/simple_slider.h"
#include "meta/coins/amount.h"
#include "meta/rewards/effect_utility.h"
#include "meta/rewards/presenter.h"
#include "shop/piggy_bank/piggy_bank_data.h"

namespace zantrix {
namespace {

constexpr float kPresentSeconds = 0.2f;
constexpr float kPauseSeconds = 0.15f;
constexpr float kLingerSeconds = 1.5f;
constexpr float kHiddenScale = 0.05f;

constexpr int kFewestSteps = 8;
constexpr int kMostSteps = 10;
constexpr float kCoinInterval = 0.1f;
/// How far a coin may be ahead of or behind its turn, in intervals.
constexpr float kJitter = 0.5f;
constexpr float kBumpScale = 1.1f;
constexpr float kBumpSeconds = 0.05f;

}  // namespace

void ShowSavings(SimpleSlider& bar, Text& text, int coins) {
  bar.GetNode().SetActive(coins > 0);
  bar.SetMinValue(0);
  bar.SetMaxValue(PiggyBankData::MAX_COIN);
  bar.SetValue(static_cast<float>(coins));
  // The text is capped because savings may exceed the maximum: 6150 reads "6000/6000".
  text.SetText(fmt::format("{}/{}", std::min(coins, PiggyBankData::MAX_COIN), PiggyBankData::MAX_COIN));
}

void PiggyBankProgress::OnCreate() { ChangeVisual(PiggyBankData::StoredCoin()); }

Tween PiggyBankReward::RewardAndDoEffect() {
  // A hide still pending from an earlier run would otherwise put the target away in the middle of
  // this one.
  lingering.Kill();
  target->SetActive(false);
  GetNode().SetActive(!PiggyBankData::IsBuy());
  Layout::Rebuild(*groupReward);
  if (PiggyBankData::IsBuy()) return Sequence();

  const int before = PiggyBankData::StoredCoin();
  PiggyBankData::SetStoredCoin(SaturatingSum(before, PiggyBankData::COIN_REWARD));

  return Sequence(this)
      .AppendCallback(this, [this, before] { piggyBank->ChangeVisual(before); })
      .AppendCallback(this, [this] { PresentUtility::Show(*target, kPresentSeconds, 1); })
      .AppendInterval(kPauseSeconds)
      // The flights are only made now, since the popup was not yet in its place when the savings were added.
      .AppendCallback(this, [this] {
        DoEffect(*source, PiggyBankData::COIN_REWARD).OnComplete(this, [this] { PutTargetAway(); });
      });
}

Tween PiggyBankReward::DoEffect(Node& owner, int addAmount) {
  RandomStream& random = Random::Cosmetic();
  const int steps = random.Range(kFewestSteps, kMostSteps + 1);
  // Already includes `addAmount`, since the savings were recorded before the tween began. The
  // flights therefore count up from `stored - addAmount`.
  const int stored = PiggyBankData::StoredCoin();

  const Sequence shower;
  for (int i = 0; i <= steps; ++i) {
    // With 450 stored, 150 added and 8 steps, a landing is worth 18: the first shows 318 and the
    // eighth 444. The ninth and last shows 450 outright, which makes up for what the integer
    // division drops.
    const int shown = i == steps ? stored : stored - addAmount + (i + 1) * (addAmount / steps);
    // Half an interval of jitter cannot make a coin overtake its neighbour: the coin with `i` = 3
    // waits 0.25 to 0.35 seconds. The clamp is for the first coin, whose jitter may be negative.
    const float wait = std::max((i + random.Range(-kJitter, kJitter)) * kCoinInterval, 0.0f);
    // Inserted at 0, the flights overlap and are spaced only by their own waits.
    shower.Insert(0, FlyCoin(owner, wait, shown));
  }
  return shower;
}

Tween PiggyBankReward::FlyCoin(Node& owner, float wait, int shownAfter) {
  const auto land = [this, shownAfter] {
    EffectUtility::BlinkImpactEffect(*target);
    piggyBank->ChangeVisual(shownAfter);
  };
  return Sequence()
      .AppendInterval(wait)
      .Append(coinRewardEffector.DoEffect(owner, target->Position()))
      .AppendCallback(this, land)
      .Append(tween::Scale(target, kBumpScale, kBumpSeconds).StartAt(1.0f))
      .Append(tween::Scale(target, 1, kBumpSeconds));
}

void PiggyBankReward::PutTargetAway() {
  lingering = tween::DelayedCall(this, kLingerSeconds,
                                 [this] { PresentUtility::Hide(*target, kPresentSeconds, kHiddenScale); });
}

}  // namespace zantrix
