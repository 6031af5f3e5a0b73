/*
 * Models two ad networks on one shared base, which holds the fill, the ready formats, the
 * listeners and the banner, while the derived classes add their own ways to start and their own
 * details. A format must be loaded before Show can succeed, and one load serves one full-screen
 * show. The public fields steer the outcome or record what was asked.
 */
#pragma once

#include <map>
#include <set>

#include "framework/prelude.h"
#include "platform/vendors/ad_network.h"

namespace zantrix {

class AdCard;

/// An ad network whose advertisements are test cards. The setting "sandbox.ads" says which formats have any.
class SandboxAdNetwork : public Object, public virtual platform::IAdNetwork {
 public:
  using Format = platform::AdFormat;
  using Kind = platform::AdEvent::Kind;

  // For tests: what it is told to do, and what it has been asked.
  std::set<Format> fill;
  // Copied into the details of each event; when empty, they carry no amount.
  std::optional<double> revenue;
  // While set, a start is ignored without any report, so listeners simply never hear of it.
  bool failsToStart = false;
  bool failsToShow = false;
  // Empty until SetConsent is called, which keeps "not told yet" apart from a refusal.
  std::optional<bool> consent;
  std::string userId;
  // Counts requests, including those that end in LoadFailed.
  std::map<Format, int> loads;
  // Failed attempts count too. A banner counts each time it is spawned.
  std::map<Format, int> shows;

  /// Reports an event on the next frame.
  void Raise(Format format, Kind kind);

  void AddStartListener(std::function<void()> listener) override { onStarted.Subscribe(this, std::move(listener)); }
  void AddListener(std::function<void(const platform::AdEvent&)> listener) override {
    onEvent.Subscribe(this, std::move(listener));
  }
  void SetConsent(bool value) override { consent = value; }
  void SetUserId(const std::string& id) override { userId = id; }
  void LoadBanner(platform::BannerPosition) override { Load(Format::Banner); }
  void SetBannerVisible(bool visible) override;
  void Load(Format format) override;
  bool IsReady(Format format) const override { return ready.contains(format); }
  void Show(Format format) override;

 protected:
  SandboxAdNetwork(std::string name, double revenue);

  void BeginStart();
  /// A full-screen advertisement has been shown, or has failed to be.
  virtual void OnUsedUp(Format /*format*/) {}
  virtual platform::AdDetails Describe(Format format) const;

  // Open to derived classes because SandboxIronSource hangs its first rewarded load on it.
  Event<> onStarted;

 private:
  void UpdateBanner();

  std::string name;
  Event<const platform::AdEvent&> onEvent;
  bool starting = false;
  std::set<Format> ready;
  // Kept even while no banner is loaded, so that one loaded later appears without another call.
  bool bannerWanted = false;
  Ref<Node> banner;
};

class SandboxIronSource : public SandboxAdNetwork, public platform::IIronSource {
 public:
  SandboxIronSource();

  std::map<std::string, std::string> metaData;
  std::set<Format> startedFormats;
  // The running total of all amounts sent, whatever their format.
  double qualityRevenue = 0;

  void SetMetaData(const std::string& key, const std::string& value) override { metaData[key] = value; }
  void TrackNetworkState() override {}
  void ValidateIntegration() override {}
  void Start(const std::string& appKey, Format format) override;
  void OnApplicationPause(bool) override {}
  void StartAdQuality(const std::string&) override {}
  void SendQualityRevenue(Format, double amount) override { qualityRevenue += amount; }

 private:
  void OnUsedUp(Format format) override;
  platform::AdDetails Describe(Format format) const override;
};

class SandboxMax : public SandboxAdNetwork, public platform::IAppLovinMax {
 public:
  SandboxMax();

  void SetAdUnit(Format format, const std::string& id) override { adUnits[format] = id; }
  void Start(const std::string&) override { BeginStart(); }

 private:
  platform::AdDetails Describe(Format format) const override;

  // A format without an entry keeps the unit name given by the base class.
  std::map<Format, std::string> adUnits;
};

}  // namespace zantrix
