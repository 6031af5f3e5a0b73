#include "drive/gestures.h"
#include "drive/purchases.h"
#include "drive/videos.h"
#include "engine/core/scenes.h"
#include "framework/popups/popup.h"
#include "player/database.h"
#include "sandbox/ad_cards.h"
#include "shop/screen/ui_shop.h"
#include "support/level_fixture.h"
#include "support/levels.h"

namespace zantrix {
namespace {

/// Levels that one move wins, with the mediation and the sandbox networks behind the buttons.
class Advertisements : public LevelTest {
 protected:
  void Begin(std::string_view fill) {
    options.application.settings.push_back(fmt::format("sandbox.ads={}", fill));
    // The networks start five seconds into a first run.
    Start().Wait(6);
    Play(Flower("0: {stack: R2}", "target: 10"), 2);
  }

  /// Wins and goes on `count` times. For each, "A" when an interstitial came between the levels and "-" when none did.
  std::string WinLevels(int count) {
    std::string outcomes;
    for (int win = 0; win < count; ++win) {
      const int level = Manager().CurrentLevelIndex();
      Place("C10", 3);
      Tap(*driver, "Next");
      const bool interrupted = driver->WaitUntil([] { return Scenes::Find<AdCard>() != nullptr; }, 1);
      outcomes += interrupted ? 'A' : '-';
      if (interrupted) {
        EXPECT_EQ(Manager().CurrentLevelIndex(), level);
        WatchAd(*driver);
      }
      driver->Settle();
      EXPECT_EQ(Manager().CurrentLevelIndex(), level + 1);
    }
    return outcomes;
  }
};

TEST_F(Advertisements, FollowEverySecondLevelUntilTheyAreBoughtOffInTheMiddleOfOne) {
  Begin("all");
  EXPECT_EQ(WinLevels(4), "-A-A");
  EXPECT_TRUE(Scenes::Find<AdBanner>());

  PopUp::Show<UIShop>();
  driver->Settle();
  TapInShop(*driver, "UINoAdsPack/Price");
  driver->Wait(1);
  Pay(*driver);
  ASSERT_TRUE(Database::NoAds());
  EXPECT_FALSE(Scenes::Find<AdBanner>());
  PopUp::Hide<UIShop>();
  driver->Pause();
  driver->Resume();
  driver->Wait(1);
  ASSERT_FALSE(Scenes::Find<AdCard>());
  EXPECT_EQ(WinLevels(2), "--");
}

TEST_F(Advertisements, PlayGoesOnWithoutFill) {
  Begin("none");
  EXPECT_EQ(WinLevels(2), "--");
}

}  // namespace
}  // namespace zantrix
