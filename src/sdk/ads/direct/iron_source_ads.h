#pragma once

#include <optional>

#include "framework/service.h"
#include "sdk/ads/ad_services.h"
#include "sdk/ads/mediation/ad_request.h"

// The simpler way to advertisements: straight to IronSource, without the choice of network, the floor or our own
// analytics. The template Ads/Direct has them all on one node, to be used in place of Ads/Mediated.

namespace zantrix {

/// Something that `CMP` starts.
class IAd {
 public:
  virtual ~IAd() = default;
  virtual void Initialize() = 0;
};

/// Asks for consent, and starts the `IAd` components of its node: at once, and again when advertising is allowed.
class CMP : public Component {
  void OnStart() override;

  void ShowFormIfRequired();
  void Initialize() const;

  FIELDS(CMP, (Component))
};

/// Sets the client up, and reports what impressions pay.
class IronSourceAds : public Component, public IAd {
 public:
  static const std::string& Key();

  void Initialize() override;

 private:
  void OnCreate() override;
  void OnPause(bool paused) override;

  FIELDS(IronSourceAds, (Component))
};

/// What the components of the three formats have in common.
class IronSourceFormat : public Component, public IAd {
 public:
  void Initialize() override;

 protected:
  explicit IronSourceFormat(platform::AdFormat format) : format(format) {}

  void OnCreate() override;
  /// Hears the events of its own format.
  virtual void OnEvent(platform::AdEvent::Kind kind) = 0;
  void ShowIfReady(Callback onDone, Callback onFailed, const char* attributionEvent);

  std::optional<varnok::AdLoader> loader;
  varnok::PendingShow pending;

 private:
  void Handle(const platform::AdEvent& event);

  platform::AdFormat format;

  FIELDS(IronSourceFormat, (Component))
};

class IronSourceBanner : public IronSourceFormat, public IService<IBanner> {
 public:
  IronSourceBanner() : IronSourceFormat(platform::AdFormat::Banner) {}

  void Show() override;
  void Hide() override;

 private:
  void OnEvent(platform::AdEvent::Kind kind) override;

  /// Shows each banner as soon as it has loaded.
  bool autoShow = false;

  FIELDS(IronSourceBanner, (IronSourceFormat), autoShow)
};

class IronSourceInterstitial : public IronSourceFormat, public IService<IInterstitial> {
 public:
  IronSourceInterstitial() : IronSourceFormat(platform::AdFormat::Interstitial) {}

  void Show(std::string where, int maxLevel, Callback onHided, Callback onFailed) override;

 private:
  void OnEvent(platform::AdEvent::Kind kind) override;

  FIELDS(IronSourceInterstitial, (IronSourceFormat))
};

class IronSourceRewardedVideo : public IronSourceFormat, public IService<IRewardedVideo> {
 public:
  IronSourceRewardedVideo() : IronSourceFormat(platform::AdFormat::Rewarded) {}

  void Show(std::string where, int maxLevel, Callback onCompleted, Callback onFailed) override;

 private:
  void OnEvent(platform::AdEvent::Kind kind) override;

  FIELDS(IronSourceRewardedVideo, (IronSourceFormat))
};

}  // namespace zantrix
