#include <gtest/gtest.h>

#include "shop/screen/ui_shop.h"
#include "support/fixtures.h"

namespace zantrix {
namespace {

using ShopScreen = GameTest;

TEST_F(ShopScreen, OpenedForCoinsItShowsNoCardHalfUnderItsAwning) {
  for (const IVec2& pixels : {IVec2(540, 960), IVec2(540, 1260), IVec2(720, 960)}) {
    SCOPED_TRACE(pixels.y);
    options.application.windowPixels = pixels;
    options.record = {"level=12"};
    Start();
    TapAndSettle("Coins");

    const Node& shop = PopUp::Get<UIShop>()->GetNode();
    const Rect view = shop.Find("Panel/Scroll")->WorldRect();
    const float awning = shop.Find("Panel/Header/Awning")->WorldRect().min.y;
    std::vector<const Node*> holders{shop.Find("Carousel"), shop.Find("PacksTitle"), shop.Find("CoinsTitle")};
    for (const char* list : {"Packs", "CoinPacks"}) {
      for (const Node* card : shop.Find(list)->Children()) holders.push_back(card);
    }
    for (const Node* holder : holders) {
      if (!holder->ActiveInTree()) continue;
      const Rect rect = holder->WorldRect();
      EXPECT_FALSE(rect.min.y < awning && rect.max.y > awning) << holder->Name() << " is cut by the awning";
    }
    // What the shop was opened for is in view.
    const Rect coins = shop.Find("CoinPacks")->Children().front()->WorldRect();
    EXPECT_TRUE(coins.max.y <= awning && coins.min.y >= view.min.y);
  }
}

}  // namespace
}  // namespace zantrix
