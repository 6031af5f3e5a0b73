#pragma once

#include <memory>
#include <string>

#include "engine/ui/pointer_handlers.h"
#include "framework/prelude.h"
#include "meta/gifts/gift.h"
#include "meta/rewards/presenter.h"

namespace zantrix {

/// Grants its gift on a click, and shows nothing.
class GiftClaimButton : public Component, public IClickHandler {
 public:
  void OnClick() final { OnButtonClick(); }

 protected:
  virtual void OnButtonClick() { gift->ClaimGift(adWhere); }

  std::shared_ptr<IGift> gift = std::make_shared<CoinGift>();
  /// The source of the claim.
  std::string adWhere;

  FIELDS(GiftClaimButton, (Component), gift, adWhere)
};

/// A claim button that shows the amount of its gift.
class GiftClaimButtonPresenter : public GiftClaimButton {
 protected:
  void OnCreate() override { presenter->SetText(gift->ToText()); }

  Ref<IPresenter> presenter;

  FIELDS(GiftClaimButtonPresenter, (GiftClaimButton), presenter)
};

}  // namespace zantrix
