#pragma once

#include "meta/gifts/gift_claim_button.h"

namespace zantrix {

/// Claims the day's ready reward at once.
class DailyRewardClaimButtonFree : public GiftClaimButtonPresenter {
  void OnButtonClick() final;

  /// Runs `claim` once the player has paid what the reward costs.
  virtual void Earn(Callback claim) { claim(); }

  FIELDS(DailyRewardClaimButtonFree, (GiftClaimButtonPresenter))
};

/// Claims the day's ready reward after a video.
class DailyRewardClaimButton : public DailyRewardClaimButtonFree {
  void Earn(Callback claim) override;

  FIELDS(DailyRewardClaimButton, (DailyRewardClaimButtonFree))
};

}  // namespace zantrix
