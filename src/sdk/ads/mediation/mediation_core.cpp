#include "sdk/ads/mediation/mediation_core.h"

#include <algorithm>

#include <boost/algorithm/string/split.hpp>
#include <boost/algorithm/string/trim.hpp>

#include "engine/assets/assets.h"
#include "engine/core/global.h"
#include "platform/log.h"
#include "sdk/analytics/apps_flyer.h"
#include "sdk/config/sdk_configs.h"

namespace varnok {
namespace {

using platform::Log;

/// Whether the install's media source is known, and contains one of the list's items.
bool CameFrom(const std::string& mediaList) {
  const std::string source = VarnokAppsFlyer::Attribution().mediaSource;
  std::vector<std::string> items;
  boost::split(items, mediaList, [](char c) { return c == ','; });
  return !source.empty() && std::ranges::any_of(items, [&](const std::string& item) {
    // Items are trimmed and may match a part of the source: the list "news, video" accepts the
    // source "my_video_app" through its second item.
    return source.find(boost::trim_copy(item)) != std::string::npos;
  });
}

// Banners and app-open advertisements count as not ready at both networks, so for them the
// preferred network stays chosen.
bool HasReady(const MediationService& service, AdType type) {
  return (type == AdType::Interstitial && service.IsInterstitialReady()) ||
         (type == AdType::Reward && service.IsRewardedVideoReady());
}

}  // namespace

VarnokMediationCore& VarnokMediationCore::Instance() { return engine::Global<VarnokMediationCore>(); }

void VarnokMediationCore::InitCore(bool consent, int type, engine::Callback success) {
  // A type above the last rule becomes the last one: 9 turns into 5.
  mediationType = std::min(static_cast<TypeMediation>(type), TypeMediation::IRS_MAX_AND_OTHER_COMPARE_REV);
  // A later call changes the rule but keeps the subscription and the lists of the first. The
  // networks guard their own start, so a call that ended for want of settings can be repeated.
  if (!std::exchange(initialized, true)) {
    engine::Node& events = engine::Node::Create("VarnokMediationEvents");
    events.MakePersistent();
    events.Add<VarnokLifecycleEvents>().applicationPauseEvent.Subscribe(
        max, [this](bool paused) { max.OnPauseChanged(paused); });

    const auto& config = VarnokConfig::Instance<VarnokMediationConfig>();
    ironSourceMedia = config.v_media_source_irs_from_appsflyer;
    maxMedia = config.v_media_source_max_from_appsflyer;
  }
  Log::Info("irs from remote config : {}", ironSourceMedia);
  Log::Info("max from remote config: {}", maxMedia);
  Log::Info("v_mediation_type from remote config: {}", static_cast<int>(mediationType));

  if (!engine::Assets::HasData(VarnokMediationSettings::kAddress))
    return Log::Error("The mediation settings must be set up first.");
  const auto& settings = engine::Assets::Data<VarnokMediationSettings>(VarnokMediationSettings::kAddress);
  ironSource.Init(settings, consent, success);
  max.Init(settings, consent, success);
}

MediationService& VarnokMediationCore::GetMediation(AdType type) {
  using enum TypeMediation;
  switch (mediationType) {
    case IRONSOURCE:
    case MAX:
      return GetMediationPriority(type, mediationType);
    case MAX_AND_OTHER_IRONSOURCE:
      return GetMediationPriority(type, CameFrom(maxMedia) ? MAX : IRONSOURCE);
    case IRS_AND_OTHER_MAX:
      return GetMediationPriority(type, CameFrom(ironSourceMedia) ? IRONSOURCE : MAX);
    case IRS_MAX_AND_OTHER_COMPARE_REV:
      // A source found in both lists goes to IronSource, as its list is asked first. One found in
      // neither falls through to the comparison.
      if (CameFrom(ironSourceMedia)) return GetMediationPriority(type, IRONSOURCE);
      if (CameFrom(maxMedia)) return GetMediationPriority(type, MAX);
      [[fallthrough]];
    case COMPARE_REV:
      return CompareRevenue(type);
  }
  // Reached with a negative type, which the upper bound in InitCore lets through.
  return ironSource;
}

MediationService& VarnokMediationCore::GetMediationPriority(AdType type, TypeMediation preferred) {
  MediationService* first = &ironSource;
  MediationService* second = &max;
  if (preferred != TypeMediation::IRONSOURCE) std::swap(first, second);
  // With MAX preferred, IronSource is taken if it alone is ready. If neither is, MAX stays, and
  // the caller learns of the failure from it.
  MediationService* chosen = !HasReady(*first, type) && HasReady(*second, type) ? second : first;
  Log::Info("{} - {} - return {}", first == &max ? "MAX" : "IRONSOURCE", engine::EnumName(type),
            chosen == &max ? "max" : "ironsource");
  return *chosen;
}

MediationService& VarnokMediationCore::CompareRevenue(AdType type) {
  const int rule = static_cast<int>(mediationType);
  // A tie goes to IronSource, also 0 against 0 before anything has loaded; 0.004 at MAX beats
  // 0.003. App-open advertisements go to MAX without a comparison.
  const bool maxWins = type == AdType::AppOpen || max.Revenue(type) > ironSource.Revenue(type);
  // kKinds has no entry for app-open advertisements, so they must not reach the index below.
  if (type != AdType::AppOpen) {
    constexpr const char* kKinds[] = {"banner", "interstitial", "rewarded"};
    Log::Info("type {} irs_{}_revenue = {}", rule, kKinds[static_cast<int>(type)], ironSource.Revenue(type));
    Log::Info("type {} max_{}_revenue = {}", rule, kKinds[static_cast<int>(type)], max.Revenue(type));
  }
  Log::Info("type {} return {}", rule, maxWins ? "max" : "ironsource");
  // The cast gives both branches a common type; the two services are unrelated classes, and the
  // conditional would not compile without it.
  return maxWins ? static_cast<MediationService&>(max) : ironSource;
}

}  // namespace varnok
