#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };
enum class BannerPosition { Top, Bottom };

/// What a network says about one advertisement.
struct AdDetails {
  /// In US dollars, for one impression.
  std::optional<double> revenue;
  std::optional<double> lifetimeRevenue;
  std::string precision;
  std::string country;
  /// The network behind the mediation that supplied it.
  std::string network;
  std::string unitName;
  std::string placement;
};

struct AdEvent {
  enum class Kind { Loaded, LoadFailed, Opened, ShowSucceeded, ShowFailed, Clicked, Rewarded, Closed, Paid };

  AdFormat format;
  Kind kind;
  AdDetails ad;
  std::string error;
};

/// What the two ad mediation services have in common. Events come later, on the main thread.
class IAdNetwork {
 public:
  virtual ~IAdNetwork() = default;

  virtual void AddStartListener(std::function<void()> listener) = 0;
  virtual void AddListener(std::function<void(const AdEvent&)> listener) = 0;
  virtual void SetConsent(bool consent) = 0;
  virtual void SetUserId(const std::string& id) = 0;

  virtual void LoadBanner(BannerPosition position) = 0;
  virtual void SetBannerVisible(bool visible) = 0;

  // For the formats that fill the screen.
  virtual void Load(AdFormat format) = 0;
  virtual bool IsReady(AdFormat format) const = 0;
  virtual void Show(AdFormat format) = 0;
};

/// IronSource. It loads rewarded videos by itself.
class IIronSource : public virtual IAdNetwork {
 public:
  virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
  virtual void TrackNetworkState() = 0;
  virtual void ValidateIntegration() = 0;
  virtual void Start(const std::string& appKey, AdFormat format) = 0;
  virtual void OnApplicationPause(bool paused) = 0;

  virtual void StartAdQuality(const std::string& appKey) = 0;
  /// Reports the revenue to the ad-quality service as LevelPlay's.
  virtual void SendQualityRevenue(AdFormat format, double revenue) = 0;
};

class IAppLovinMax : public virtual IAdNetwork {
 public:
  /// The ad unit that calls for this format refer to.
  virtual void SetAdUnit(AdFormat format, const std::string& id) = 0;
  virtual void Start(const std::string& sdkKey) = 0;
};

}  // namespace platform
