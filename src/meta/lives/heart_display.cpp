/*
 * Draws the lives from the heart service. A data update, an expired countdown and being enabled
 * all lead to `OnRefresh`, which picks one state for the subclass to show.
 */
#include "meta/lives/heart_display.h"

#include "meta/lives/heart_system.h"

namespace zantrix {

DateTime HeartRecoveryTargetTime::EndTime() const { return Service<IHeartSystem>::Impl().TargetRecoveryTime(); }

DateTime HeartInfExpireTargetTime::EndTime() const { return Service<IHeartSystem>::Impl().EndInfHeartTime(); }

void HeartDisplay::OnCreate() {
  Service<IHeartSystem>::Impl().RegistryUpdateData({this, [this] { OnRefresh(); }});
}

void HeartDisplay::RefreshOnExpiry(MonoCountdown& countdown) {
  countdown.SetHasLoop(false);
  countdown.RegistryExpireTime({this, [this] { OnRefresh(); }});
}

void HeartDisplay::OnRefresh() {
  // An update missed while inactive is made up for by `OnEnable`.
  if (!ActiveAndEnabled()) return;
  HideStates();
  IHeartSystem& hearts = Service<IHeartSystem>::Impl();
  // This may add lives, so it comes before the count is read.
  if (hearts.RefreshData()) {
    ShowInfHeart();
  } else if (hearts.IsMaxHeart()) {
    ShowMaxHeart();
  } else {
    ShowHeartCount(hearts.HeartCount());
    ShowRecoveryHeart();
  }
}

}  // namespace zantrix
