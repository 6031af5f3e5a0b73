#pragma once

#include <optional>
#include <vector>

#include "meta/gifts/gift.h"

namespace zantrix {

/// The chests on the star bar. It reads the record as it stands, whichever day that is of.
struct TaskChests {
  static constexpr int kCount = 3;

  /// Chests that were paid together and have yet to be seen opening.
  struct Unshown {
    int first = 0;
    int end = 0;
  };

  /// How many the record counts as paid.
  static int Opened();
  /// Whether the stored stars reach a chest that has not been paid.
  bool AnyOwed() const { return Reached() > Opened(); }
  int Reached() const;
  /// Counts the chests that are owed, of which there must be one, grants their gifts and returns these. The chests are
  /// kept as unshown in the same save, so that their opening is seen once even when the game stops before it.
  const GiftPackage& PayOwed() const;
  /// What is paid for the chests from `first` up to `end`.
  const GiftPackage& Package(Unshown chests) const;

  /// The chests paid and not yet seen opening, if any.
  static std::optional<Unshown> Unopened();
  /// Their opening has been shown.
  static void Shown();

  /// The stars that each chest takes, ascending.
  std::vector<int> rewardMilestone;
  /// What is paid for chest 1, 2, 3, for 1 and 2 together, for 2 and 3, and for all three.
  std::vector<GiftPackage> gift;

  FIELDS(TaskChests, (), rewardMilestone, gift)
};

}  // namespace zantrix
