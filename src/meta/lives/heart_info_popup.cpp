#include "meta/lives/heart_info_popup.h"

#include <utility>

#include "engine/tween/tweens.h"
#include "meta/lives/heart_system.h"
#include "player/game_data.h"

namespace zantrix {

void HeartInfoPopup::OnCreate() {
  RefreshOnExpiry(*recoveryCountdown);
  HeartDisplay::OnCreate();
}

void HeartInfoPopup::HideStates() {
  recoveryCountdown->GetNode().SetActive(false);
  infObject->SetActive(false);
}

void HeartInfoPopup::ShowInfHeart() {
  ShowHeartCount(HeartData::HeartMaxCount);
  infObject->SetActive(true);
}

void HeartInfoPopup::ShowMaxHeart() {
  ShowHeartCount(HeartData::HeartMaxCount);
  // This also runs while the popup is being made or shown, when hiding it would cut into that.
  tween::DelayedCall(this, 0, [this] {
    if (ActiveAndEnabled()) PopUp::Hide(this);
  });
}

void HeartInfoPopup::ShowHeartCount(int count) {
  for (std::size_t i = 0; i < heartImages.size(); ++i) heartImages[i]->SetActive(std::cmp_less(i, count));
}

void ButtonShowHeartInfo::OnClick() {
  if (Service<IHeartSystem>::Impl().CanRefill()) PopUp::Show<HeartInfoPopup>();
}

}  // namespace zantrix
