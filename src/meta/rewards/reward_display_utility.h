#pragma once

#include <string_view>

#include "engine/tween/tween.h"
#include "meta/gifts/gift.h"

namespace zantrix {

/// The road of every reward: `Claim` grants the gifts, then `Show` presents them.
class RewardDisplayUtility {
 public:
  static void Claim(const Gifts& gifts, std::string_view where) { Claim(gifts, where, where); }
  static void Claim(const Gifts& gifts, std::string_view where, std::string_view itemId);

  /// Opens the reward popup, which grants nothing, and returns its transition.
  static engine::Tween Show(const Gifts& gifts);
  static engine::Tween Show(const GiftPackage& package) { return Show(package.giftPackage); }
};

}  // namespace zantrix
