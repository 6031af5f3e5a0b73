#include "sdk/ads/ad_services.h"

namespace zantrix {
namespace {

/// Shows nothing.
class DummyBanner : public IBanner {
  void Show() override {}
  void Hide() override {}
};

/// Answers as if the advertisement had been closed.
class DummyInterstitial : public IInterstitial {
  void Show(std::string /*where*/, int /*maxLevel*/, Callback onHided, Callback /*onFailed*/) override { onHided(); }
};

/// Answers as if the video had been watched.
class DummyRewardedVideo : public IRewardedVideo {
  void Show(std::string /*where*/, int /*maxLevel*/, Callback onCompleted, Callback /*onFailed*/) override {
    onCompleted();
  }
};

}  // namespace

std::unique_ptr<IBanner> IBanner::MakeDefault() { return std::make_unique<DummyBanner>(); }

std::unique_ptr<IInterstitial> IInterstitial::MakeDefault() { return std::make_unique<DummyInterstitial>(); }

std::unique_ptr<IRewardedVideo> IRewardedVideo::MakeDefault() { return std::make_unique<DummyRewardedVideo>(); }

}  // namespace zantrix
