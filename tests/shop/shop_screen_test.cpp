#include <gtest/gtest.h>

#include "drive/widgets.h"
#include "engine/ui/text.h"
#include "shop/screen/ui_shop.h"
#include "support/fixtures.h"

namespace zantrix {
namespace {

using ShopScreen = GameTest;

/// No text in the shop is sliced by the awning's edge, and every coin pack can be bought where it stands.
void ExpectCoinsInView() {
  const Node& shop = PopUp::Get<UIShop>()->GetNode();
  const Rect view = shop.Find("Panel/Scroll")->WorldRect();
  const float awning = shop.Find("Panel/Header/Awning")->WorldRect().min.y;
  for (const Ref<Text>& text : shop.Find("Panel/Scroll")->GetAllInChildren<Text>()) {
    const Rect rect = text->GetNode().WorldRect();
    EXPECT_FALSE(rect.min.y < awning && rect.max.y > awning) << text->PlainText() << " is cut by the awning";
  }
  // What the shop was opened for is in view.
  const Rect coins = shop.Find("CoinPacks")->Children().front()->WorldRect();
  EXPECT_TRUE(coins.max.y <= awning && coins.min.y >= view.min.y);
  for (const char* price : {"$1.99", "$7.99", "$14.99", "$29.99", "$54.99", "$99.99"}) {
    const std::optional<Widget> widget = FindWidget(price);
    EXPECT_TRUE(widget && widget->tappable) << price;
  }
}

TEST_F(ShopScreen, OpenedForCoinsItSlicesNoTextUnderItsAwningAndShowsEveryCoinPrice) {
  // A new player has fewer packs on offer than one at level 12.
  for (const char* level : {"level=1", "level=12"}) {
    for (const IVec2& pixels : {IVec2(540, 960), IVec2(540, 1260), IVec2(720, 960)}) {
      SCOPED_TRACE(fmt::format("{} {}x{}", level, pixels.x, pixels.y));
      options.application.windowPixels = pixels;
      options.record = {level};
      Start();
      TapAndSettle("Coins");
      ExpectCoinsInView();
    }
  }
}

}  // namespace
}  // namespace zantrix
