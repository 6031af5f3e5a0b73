/*
 * Checks the shop from its arithmetic up to its views: revenue and test prices, pack views and
 * slots that build and drop their content, purchases before and after the store is ready, and the
 * binding of offers to views. The store takes a call to `IAPManager::Instance` and a few frames to
 * become ready, so tests place that call between the two states they compare. Views are made from
 * short templates or by the shop's own factory.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shop/adapter.h"
#include "shop/carousel/pack_pages.h"
#include "shop/packs/pack_views.h"
#include "shop/packs/packs.h"
#include "shop/rescue/in_game_packs.h"
#include "shop/screen/element_shop_manager.h"
#include "shop/store/iap_manager.h"
#include "shop/store/test_prices.h"
#include "support/fixtures.h"

namespace zantrix {
namespace {

using platform::Decimal;
using ShopStore = SceneTest;

TEST(ShopRevenue, KeepsEveryPlaceOfTheExactProduct) {
  // The revenue is 63% of the price with the decimal places of both factors kept: 4.99 × 0.63 =
  // 3.1437 has four, while 100 × 0.63 = 63.00 has two.
  for (const auto& [price, revenue] :
       {std::pair("4.99", "3.1437"), {"0.10", "0.0630"}, {"100", "63.00"}, {"2499000", "1574370.00"}}) {
    EXPECT_EQ(IAPManager::GetAppsflyerRevenue(Decimal::FromText(price)), revenue);
  }
  for (const auto text : {"", "4,99", "1.2.3", "-1"}) EXPECT_THROW(Decimal::FromText(text), std::invalid_argument);
}

TEST(ShopTestPrices, ComeFromTheLastDigitsOfTheId) {
  // The 16 at the end stands for the dollar price, and the suffix takes its last dollar's place:
  // 15 and .99. The 2 in the middle of an id does not count.
  EXPECT_EQ(IAPTestPriceUtility::GetPrice("c_2_total_16", ".99"), "15.99");
  EXPECT_EQ(IAPTestPriceUtility::IAPKeyToDollarPrice("12"), 12);
  EXPECT_EQ(IAPTestPriceUtility::IAPKeyToDollarPrice("c_2_total"), 0);
}

TEST_F(ShopStore, APageWithoutAPoolMakesItsViewAndDestroysIt) {
  Node& page = Spawn("components: {PackCellView: {container: '@Inside'}}\nchildren: [{name: Inside}]");
  page.Get<PackCellView>()->SetData({.purchasable = std::make_shared<HexaPack>()});
  EXPECT_TRUE(page.GetInChildren<UIPurchasable>());
  // Nothing but deactivating the page ends the view. The search then covers inactive nodes as
  // well, so a view that was merely hidden would be found.
  page.SetActive(false);
  EXPECT_FALSE(page.GetInChildren<UIPurchasable>(Search::All));
}

TEST_F(ShopStore, ASlotUnfoldsItsOfferOnlyWhileItHasOne) {
  InGamePackSlot& slot = *Spawn("components: {InGamePackSlot: {}}").Get<InGamePackSlot>();
  slot.OnClick();
  EXPECT_TRUE(slot.GetNode().Children().empty());

  slot.Setup(std::make_shared<HexaPack>(), Assets::ParseTemplate("name: Tile"));
  slot.OnClick();
  EXPECT_TRUE(slot.Available() && slot.GetNode().Find("Tile") && slot.GetNode().GetInChildren<UIPurchasable>());
  slot.Clear();
  // The tile is looked for only after a step, in which the cleared content goes.
  driver.Step();
  EXPECT_TRUE(slot.Empty() && !slot.GetNode().Find("Tile"));
}

TEST_F(ShopStore, AnUnknownProductFailsOnlyOnceTheStoreIsReady) {
  std::vector<std::string> failed;
  IAPManager::onBuyFailedEvent.Subscribe(Owner::App(), [&](std::string_view id) { failed.emplace_back(id); });
  CoinPack pack;
  pack.product = "c_unknown";
  // No store exists yet, so this purchase reports nothing. The list below holds the id just once,
  // so the early attempt is not reported later either.
  pack.OnPurchase();
  EXPECT_TRUE(failed.empty());

  IAPManager::Instance();
  driver.Step(3);
  pack.OnPurchase();
  EXPECT_EQ(failed, std::vector<std::string>{"c_unknown"});
  EXPECT_EQ(IAPManager::GetProductPrice("c_unknown"), "");
  for (const VProduct& product : Assets::Data<VIAPProductsObject>(VIAPProductsObject::kPath).listProduct) {
    EXPECT_NE(IAPManager::GetProductPrice(product.id), "") << product.id;
  }
}

using Shown = std::pair<std::string, std::string>;

TEST_F(ShopStore, ACoinPackShowsItsHeapAndKeepsItsAuthoredPriceUntilTheStoreHasOne) {
  // One view serves every binding below, so whatever a binding leaves alone still shows the state
  // of the one before.
  Node& view = ElementShopManager::Get(CoinPack(), nullptr).GetNode();
  const auto shown = [&](std::string_view product) {
    const auto pack = std::make_shared<CoinPack>();
    pack->product = product;
    pack->coinGift = CoinGift(12000);
    Adapter::Bind(pack, *view.Get<UICoinPack>());
    return Shown(view.Find("Art")->Get<Image>()->GetSprite().ToText(),
                 view.Find("Price/Label")->Get<Text>()->GetText());
  };
  EXPECT_EQ(shown(VProductsKeys::C_COIN_PACK_55), Shown("Shop/coins_5", "..."));
  EXPECT_EQ(view.Find("Amount")->Get<Text>()->GetText(), "12,000");

  IAPManager::Instance();
  driver.Step(3);
  EXPECT_EQ(shown("c_unknown"), Shown("Shop/coins_1", "..."));
  EXPECT_EQ(shown(VProductsKeys::C_COIN_PACK_55), Shown("Shop/coins_5", "$54.99"));
  // The unknown product has no price, so the label keeps the $54.99 of the previous binding, while
  // the heap does change. The order of these three lines matters.
  EXPECT_EQ(shown("c_unknown"), Shown("Shop/coins_1", "$54.99"));
}

TEST_F(ShopStore, AViewRefusesAnOfferThatItHasNoAdapterFor) {
  UIPurchasable& view = ElementShopManager::Get(CoinPack(), nullptr);
  EXPECT_THROW(Adapter::Bind(std::make_shared<HexaPack>(), view), std::logic_error);
  // The refusal comes before the view takes the offer, so it is left without one.
  EXPECT_FALSE(view.purchasable);
}

}  // namespace
}  // namespace zantrix
