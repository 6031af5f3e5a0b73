#pragma once

#include "engine/tween/tween.h"
#include "framework/prelude.h"
#include "meta/rewards/reward_effectors.h"

namespace engine {
class Text;
}  // namespace engine

namespace zantrix {

class SimpleSlider;

/// Shows savings on a bar and as "450/6000". An empty bank shows no bar.
void ShowSavings(SimpleSlider& bar, Text& text, int coins);

/// The bar of the piggy bank in the win popup.
class PiggyBankProgress : public Component {
 public:
  void ChangeVisual(int value) { ShowSavings(*progressBar, *progressText, value); }

 private:
  void OnCreate() override;

  Ref<SimpleSlider> progressBar;
  Ref<Text> progressText;

  FIELDS(PiggyBankProgress, (Component), progressBar, progressText)
};

/// The section of the win popup in which a won level's savings drop into the piggy bank.
class PiggyBankReward : public Component {
 public:
  /// Adds the savings at once, unless the bank is closed. The tween sets the coins flying.
  Tween RewardAndDoEffect();

 private:
  Tween DoEffect(Node& owner, int addAmount);
  Tween FlyCoin(Node& owner, float wait, int shownAfter);
  void PutTargetAway();

  /// The layout that this section is part of.
  Ref<Node> groupReward;
  Ref<Node> target;
  Ref<Node> source;
  Ref<PiggyBankProgress> piggyBank;
  CoinRewardEffector coinRewardEffector;
  Tween lingering;

  FIELDS(PiggyBankReward, (Component), groupReward, target, source, piggyBank, coinRewardEffector)
};

}  // namespace zantrix
