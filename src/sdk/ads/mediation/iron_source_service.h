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
  void OnEvent(const platform::AdEvent& event) override;
  void OnShow(platform::AdFormat format) override;
  bool Serves(platform::AdFormat format) const override { return settings.Uses(format); }

  void OnVideoEvent(platform::AdEvent::Kind kind);

  bool isFinishVideo = false;
  bool isVideoClosed = false;
};

}  // namespace varnok
