#pragma once

#include <memory>
#include <string>

#include "framework/service.h"

namespace zantrix {

/// The strip at the edge of the screen. Without a provider there is none.
class IBanner {
 public:
  static std::unique_ptr<IBanner> MakeDefault();
  virtual ~IBanner() = default;

  virtual void Show() = 0;
  virtual void Hide() = 0;
};

/// Shows a full-screen advertisement. Without a provider the game goes on at once.
class IInterstitial {
 public:
  static std::unique_ptr<IInterstitial> MakeDefault();
  virtual ~IInterstitial() = default;

  /// `where` is the placement and `maxLevel` the player's level. Exactly one of the callbacks answers.
  virtual void Show(std::string where, int maxLevel, Callback onHided, Callback onFailed) = 0;
};

/// Shows a video that the player watches for a reward. Without a provider the reward is given at once.
class IRewardedVideo {
 public:
  static std::unique_ptr<IRewardedVideo> MakeDefault();
  virtual ~IRewardedVideo() = default;

  /// `where` is the placement and `maxLevel` the player's level. One of the callbacks answers, unless the player
  /// closes the video early.
  virtual void Show(std::string where, int maxLevel, Callback onCompleted, Callback onFailed) = 0;
};

}  // namespace zantrix
