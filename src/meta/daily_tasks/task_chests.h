#pragma once

#include <vector>

#include "meta/gifts/gift.h"

namespace zantrix {

/// The chests on the star bar. It reads the record as it stands, whichever day that is of.
struct TaskChests {
  static constexpr int kCount = 3;

  /// How many the record counts as paid.
  static int Opened();
  /// Whether the stored stars reach a chest that has not been paid.
  bool AnyOwed() const { return Reached() > Opened(); }
  int Reached() const;
  /// Counts the chests that are owed, of which there must be one, grants their gifts and returns these.
  const GiftPackage& PayOwed() const;

  /// The stars that each chest takes, ascending.
  std::vector<int> rewardMilestone;
  /// What is paid for chest 1, 2, 3, for 1 and 2 together, for 2 and 3, and for all three.
  std::vector<GiftPackage> gift;

  FIELDS(TaskChests, (), rewardMilestone, gift)
};

}  // namespace zantrix
