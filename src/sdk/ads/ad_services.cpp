#include "sdk/ads/ad_services.h"

namespace zantrix {
namespace {

/// Answers as if the video had been watched.
class DummyRewardedVideo : public IRewardedVideo {
  void Show(std::string /*where*/, int /*maxLevel*/, Callback onCompleted, Callback /*onFailed*/) override {
    onCompleted();
  }
};

}  // namespace

std::unique_ptr<IRewardedVideo> IRewardedVideo::MakeDefault() { return std::make_unique<DummyRewardedVideo>(); }

}  // namespace zantrix
