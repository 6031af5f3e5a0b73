/*
 * Filters lists of offers by whether they are on sale now, keeping the order of each list.
 */
#include "shop/carousel/load_strategies.h"

#include <algorithm>
#include <iterator>

#include "meta/lives/heart_system.h"

namespace zantrix {
namespace {

void AppendAvailable(const Offers& candidates, Offers& offers) {
  std::ranges::copy_if(candidates, std::back_inserter(offers), &IPurchasable::Available);
}

}  // namespace

Offers IAPLoadShopScrollerStrategy::DataAvailable() const {
  Offers offers;
  AppendAvailable(data, offers);
  return offers;
}

Offers IAPLoseGameDataStrategy::DataAvailable() const {
  Offers offers;
  if (!Service<IHeartSystem>::Impl().IsRemainHeart()) AppendAvailable(packsOutOfHeart, offers);
  AppendAvailable(packs, offers);
  // Counts both lists above: with no hearts left and one heart pack on sale, the last resort stays
  // out even if all of `packs` is bought.
  if (offers.empty()) AppendAvailable(packsOutOfNormalPack, offers);
  return offers;
}

}  // namespace zantrix
