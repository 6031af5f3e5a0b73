#pragma once

#include <memory>
#include <string>

#include "framework/service.h"

namespace zantrix {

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
