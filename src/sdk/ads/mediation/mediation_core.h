#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "sdk/ads/mediation/iron_source_service.h"
#include "sdk/ads/mediation/max_service.h"

namespace varnok {

/// The rule by which a network is chosen.
enum class TypeMediation {
  IRONSOURCE,
  MAX,
  MAX_AND_OTHER_IRONSOURCE,
  IRS_AND_OTHER_MAX,
  COMPARE_REV,
  IRS_MAX_AND_OTHER_COMPARE_REV
};

/// Hands the application's pauses to the mediation.
class VarnokLifecycleEvents : public engine::Component {
 public:
  static inline engine::Event<bool> applicationPauseEvent;

 private:
  void OnPause(bool paused) override { applicationPauseEvent.Raise(paused); }

  FIELDS(VarnokLifecycleEvents, (Component))
};

/// Starts both networks and decides which of them serves a request.
class VarnokMediationCore {
 public:
  static VarnokMediationCore& Instance();

  /// `success` runs once for each network that starts.
  void InitCore(bool consent, int type, engine::Callback success);
  bool Initialized() const { return initialized; }

  MediationService& GetMediation(AdType type);
  IronSourceService& MediationIronSource() { return ironSource; }
  MaxService& MediationMax() { return max; }

 private:
  /// The preferred network, unless only the other has an advertisement ready.
  MediationService& GetMediationPriority(AdType type, TypeMediation preferred);
  MediationService& CompareRevenue(AdType type);

  IronSourceService ironSource;
  MaxService max;
  bool initialized = false;
  TypeMediation mediationType = TypeMediation::IRONSOURCE;
  /// The media sources whose installs go to each network, as they were configured at the start.
  std::string ironSourceMedia;
  std::string maxMedia;
};

}  // namespace varnok
