#pragma once

namespace zantrix {

/// What a power-up's button opens when no use is left: one for a video, one for coins, and two packs of the store.
class BuyOffer {
 public:
  static void ShowHammers();
  static void ShowSwaps();
  static void ShowRefreshes();
};

}  // namespace zantrix
