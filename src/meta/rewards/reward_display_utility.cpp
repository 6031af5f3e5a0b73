/*
 * Keeps paying and presenting apart: `Claim` grants the gifts within one save, and `Show` only
 * fills and opens the popup.
 */
#include "meta/rewards/reward_display_utility.h"

#include "meta/rewards/gift_package_display.h"
#include "player/user_data_manager.h"

namespace zantrix {

void RewardDisplayUtility::Claim(const Gifts& gifts, std::string_view where, std::string_view itemId) {
  // A package is paid whole or not at all.
  UserDataManager::Instance().SaveAsOne([&] {
    for (const auto& gift : gifts) gift->ClaimGift(where, itemId);
  });
}

Tween RewardDisplayUtility::Show(const Gifts& gifts) {
  const Ref<GiftPackageDisplay> popUp = PopUp::Get<GiftPackageDisplay>();
  // Comes before the popup is shown, so the reveal that starts on enabling finds its gifts.
  popUp->Setup(gifts);
  return PopUp::Show(popUp);
}

}  // namespace zantrix
