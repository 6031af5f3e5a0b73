#pragma once

#include "sdk/ads/mediation/mediation_service.h"

namespace varnok {

/// Serves advertisements through AppLovin MAX, and shows its app-open advertisement when the player comes back.
class MaxService : public MediationService {
 public:
  /// In the data pool; true while app-open advertisements are allowed.
  static constexpr auto KEY_REMOVE_ADS = "v_remove_ads_mediation";

  MaxService();

  void Init(const VarnokMediationSettings& given, bool consent, engine::Callback success);
  /// For good: nothing switches them on again.
  void DisableAppOpenAds();
  void OnPauseChanged(bool paused);

 private:
  void OnStarted() override;
  void OnLoadFailed(platform::AdFormat format) override;
  void OnRewarded(platform::AdFormat format) override;
  void OnClosed(platform::AdFormat format) override;
  void OnShowFailed(platform::AdFormat format) override;
  void OnShow(platform::AdFormat) override { isShowingAds = true; }

  engine::Routine WelcomeBack();
  static void ShowAppOpenAdIfReady();

  bool canShowAppOpen = true;
  /// The next resume is the return from an advertisement of ours.
  bool isShowingAds = false;
};

}  // namespace varnok
