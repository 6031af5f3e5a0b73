#pragma once

#include <map>
#include <optional>
#include <string>

#include "sdk/ads/mediation/ad_reports.h"
#include "sdk/ads/mediation/ad_request.h"
#include "sdk/ads/mediation/mediation_settings.h"
#include "sdk/core/ad_type.h"

namespace varnok {

/// Where an advertisement was shown, for the log of its revenue.
struct AdInfo {
  std::string adWhere;
  int level = 0;
};

/// What the wrappers of the two networks have in common: the rules of showing, and the reports.
class MediationService : public engine::Object {
 public:
  /// From now on the network's events are ignored.
  void UnregisterEvent() { listening = false; }

  void ShowBanner();
  void HideBanner();
  /// Does nothing before the start.
  void LoadInterstitial();
  bool IsInterstitialReady() const { return IsReady(platform::AdFormat::Interstitial); }
  bool IsRewardedVideoReady() const { return IsReady(platform::AdFormat::Rewarded); }
  void ShowInterstitial(engine::Callback onInterstitialClosed, engine::Callback onFail, AdInfo info);
  /// With `showRewardInstead`, an interstitial earns the reward when no video is ready.
  void ShowRewardedVideo(engine::Callback onRewardedComplete, engine::Callback onFail, AdInfo info,
                         bool showRewardInstead);

  /// What the last advertisement of that type that loaded promised for one impression.
  double Revenue(AdType type) const;

 protected:
  MediationService(platform::IAdNetwork& network, const MediationNames& names) : network(network), names(names) {}

  /// Begins the start, unless it was begun before. `success` runs after `OnStarted`.
  bool BeginStart(const VarnokMediationSettings& given, bool consent, engine::Callback success);
  virtual void OnStarted() = 0;
  // What the networks do differently at an event. The rest of it is handled here.
  virtual void OnLoadFailed(platform::AdFormat format) = 0;
  virtual void OnRewarded(platform::AdFormat format) = 0;
  virtual void OnClosed(platform::AdFormat format) = 0;
  virtual void OnShowFailed(platform::AdFormat /*format*/) {}
  virtual void OnShow(platform::AdFormat format) = 0;
  virtual bool Serves(platform::AdFormat /*format*/) const { return true; }

  VarnokMediationSettings settings;
  std::optional<AdLoader> loader;
  PendingShow rewardedVideo;

 private:
  bool IsReady(platform::AdFormat format) const { return started && Serves(format) && network.IsReady(format); }
  void Show(platform::AdFormat format, AdInfo info);
  /// Each event in one place: what is noted and reported, what the network does, and whom it calls back.
  void Handle(const platform::AdEvent& event);
  void HandleLoaded(const platform::AdEvent& event);
  void HandleLoadFailed(const platform::AdEvent& event);
  void HandleOpened(platform::AdFormat format);
  void HandleShowFailed(const platform::AdEvent& event);
  void HandleClicked(const platform::AdEvent& event);
  void HandleRewarded(const platform::AdEvent& event);
  void HandleClosed(platform::AdFormat format);
  void HandlePaid(const platform::AdEvent& event);
  void AdLog(const platform::AdEvent& paid) const;
  void Debug(std::string_view what) const;

  platform::IAdNetwork& network;
  const MediationNames& names;
  bool started = false;
  bool listening = true;
  PendingShow interstitial;
  std::map<AdType, AdInfo> adInfos;
  std::map<AdType, double> revenues;
};

}  // namespace varnok
