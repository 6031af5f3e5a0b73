/*
 * Opens one shared purchase popup for the three power-ups, filled with four offers that differ
 * only in gift type, header, coin price, pack sizes and label. Each public method passes its own
 * terms to a single template, which sets the offers before it shows the popup.
 */
#include "level/power_ups/buy_offer.h"

#include "sdk/config/game_configs.h"
#include "shop/boosters/booster_offers.h"
#include "shop/boosters/ui_buy_booster.h"
#include "shop/store/products.h"

namespace zantrix {
namespace {

struct Terms {
  int coinPrice;
  int smallPack;
  int largePack;
  std::string where;
};

// `header` is a pointer to member, so a caller picks which of the popup's nodes heads it without
// having the popup at hand.
template <class Gift>
void Show(Ref<Node> UIBuyBooster::*header, const Terms& terms) {
  const auto gift = [](int amount) { return std::make_shared<Gift>(amount); };
  UIBuyBooster& popUp = *PopUp::Get<UIBuyBooster>();
  popUp.Set(popUp.*header,
            {std::make_shared<BoosterAds>(gift(1), terms.where),
             std::make_shared<BoosterCoin>(gift(1), terms.coinPrice, terms.where),
             std::make_shared<BoosterIap>(gift(terms.smallPack), VProductsKeys::C_BOOSTER_PACK_1, terms.where),
             std::make_shared<BoosterIap>(gift(terms.largePack), VProductsKeys::C_BOOSTER_PACK_3, terms.where)});
  PopUp::Show(popUp);
}

// The coin prices come from the configuration at each opening, while the pack sizes are fixed in
// the code.
const PowerupConfig& Prices() { return VarnokConfig::Instance<PowerupConfig>(); }

}  // namespace

void BuyOffer::ShowHammers() {
  Show<HammerGift>(&UIBuyBooster::Hammer,
                   {.coinPrice = Prices().hammerPrice, .smallPack = 4, .largePack = 10, .where = "InGame_BuyHammer"});
}

void BuyOffer::ShowSwaps() {
  Show<SwapGift>(&UIBuyBooster::Swap,
                 {.coinPrice = Prices().swapPrice, .smallPack = 2, .largePack = 5, .where = "InGame_BuySwap"});
}

void BuyOffer::ShowRefreshes() {
  Show<RefreshGift>(
      &UIBuyBooster::Refresh,
      {.coinPrice = Prices().refreshPrice, .smallPack = 10, .largePack = 25, .where = "InGame_BuyRefresh"});
}

}  // namespace zantrix
