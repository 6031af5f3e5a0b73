/*
 * Merges gifts by looking up a function for each gift's kind in a table that is built on first
 * use. Gifts without an entry go straight to the result, and the merged ones are appended after
 * them.
 */
#include "meta/gifts/reward_combiner.h"

#include <algorithm>
#include <map>

#include "meta/coins/amount.h"

namespace zantrix {
namespace {

/// Merges two gifts of its own kind into a new one.
using GiftCombiner = std::shared_ptr<IGift> (*)(const IGift&, const IGift&);

template <class Kind>
std::shared_ptr<IGift> SumOf(const IGift& a, const IGift& b) {
  // The casts hold because `Combine` passes two gifts of the same kind, the one under which this
  // function was found.
  return std::make_shared<Kind>(
      SaturatingSum(static_cast<const Kind&>(a).Value(), static_cast<const Kind&>(b).Value()));
}

template <class... Kinds>
std::map<std::type_index, GiftCombiner> NumberValueGiftCombiners() {
  return {{typeid(Kinds), &SumOf<Kinds>}...};
}

GiftCombiner CombinerOf(const IGift& gift) {
  static const auto kGiftCombiners =
      NumberValueGiftCombiners<CoinGift, AddHeartGift, InfHeartGift, HammerGift, SwapGift, RefreshGift>();
  const auto found = kGiftCombiners.find(gift.Kind());
  return found == kGiftCombiners.end() ? nullptr : found->second;
}

}  // namespace

Gifts RewardCombiner::Combine(const Gifts& gifts) {
  Gifts result;
  Gifts merged;
  for (const auto& gift : gifts) {
    const GiftCombiner combiner = CombinerOf(*gift);
    if (!combiner) {
      result.push_back(gift);
      continue;
    }
    // Coins 50, hammer 1 and coins 100 become coins 150 and hammer 1. A merge puts a new gift in
    // the slot, so the caller's gifts keep their values.
    const auto same = std::ranges::find(merged, gift->Kind(), &IGift::Kind);
    if (same == merged.end()) {
      merged.push_back(gift);
    } else {
      *same = combiner(**same, *gift);
    }
  }
  result.insert(result.end(), merged.begin(), merged.end());
  return result;
}

}  // namespace zantrix
