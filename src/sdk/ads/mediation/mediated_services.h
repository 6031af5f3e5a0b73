/*
 * Adapts the game's banner, interstitial and rewarded video interfaces to the static calls of the
 * mediation. The components hold no state of their own: they pass the place, the level and the
 * callbacks on, and the mediation decides which callback runs.
 */
#pragma once

#include "framework/service.h"
#include "sdk/ads/ad_services.h"
#include "sdk/ads/mediation/varnok_mediation.h"

// The game's three advertisement services, served by the mediation.

namespace zantrix {

class VMBanner : public Component, public IService<IBanner> {
 public:
  void Show() override { varnok::VarnokMediation::ShowBanner(); }
  void Hide() override { varnok::VarnokMediation::HideBanner(); }

  FIELDS(VMBanner, (Component))
};

class VMInterstitial : public Component, public IService<IInterstitial> {
 public:
  void Show(std::string where, int maxLevel, Callback onHided, Callback onFailed) override {
    // The mediation takes the callbacks before the place and the level, so the arguments change
    // their order here.
    varnok::VarnokMediation::ShowInterstitial(std::move(onHided), std::move(onFailed), std::move(where), maxLevel);
  }

  FIELDS(VMInterstitial, (Component))
};

class VMRewardedVideo : public Component, public IService<IRewardedVideo> {
 public:
  void Show(std::string where, int maxLevel, Callback onCompleted, Callback onFailed) override {
    // The final argument accepts an interstitial in place of a video that is not ready, so
    // onCompleted can also follow an interstitial.
    varnok::VarnokMediation::ShowRewardedVideo(std::move(onCompleted), std::move(onFailed), std::move(where), maxLevel,
                                               true);
  }

  FIELDS(VMRewardedVideo, (Component))
};

}  // namespace zantrix
