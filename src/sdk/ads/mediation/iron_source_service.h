#pragma once

#include "sdk/ads/mediation/mediation_service.h"

namespace varnok {

/// Serves advertisements through IronSource, in the formats that the settings switch on.
class IronSourceService : public MediationService {
 public:
  IronSourceService();

  void Init(const VarnokMediationSettings& given, bool consent, engine::Callback success);

 private:
  void OnStarted() override;
  void OnLoadFailed(platform::AdFormat format) override;
  void OnRewarded(platform::AdFormat format) override;
  void OnClosed(platform::AdFormat format) override;
  void OnShow(platform::AdFormat format) override;
  bool Serves(platform::AdFormat format) const override { return settings.Uses(format); }

  /// A video earns its reward once it has been both finished and closed, which come in either order.
  void GrantOnceFinishedAndClosed();

  bool isFinishVideo = false;
  bool isVideoClosed = false;
};

}  // namespace varnok
