#pragma once

#include "meta/gifts/gift.h"

namespace zantrix {

/// Merges the gifts of one kind, so that an offer made of several parts shows and logs each kind once.
class RewardCombiner {
 public:
  /// First the gifts of kinds that cannot be merged, then one gift for each other kind in order of first appearance.
  /// A gift that is alone of its kind is passed on, not copied.
  static Gifts Combine(const Gifts& gifts);
};

}  // namespace zantrix
