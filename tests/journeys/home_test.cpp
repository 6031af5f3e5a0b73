/*
 * Drives the home screen by taps and frame steps, and checks where the player ends up: in a level
 * behind the loading overlay, on another page, or at a popup. Many of the tests act again before
 * the first action has finished, since a second tap or scene request in the middle of a transition
 * is where the order of events matters. Others restart the game to see that coins and settings
 * come back from storage.
 */
#include "board/level_manager.h"
#include "board/sources/level_cache_supervisor.h"
#include "drive/gestures.h"
#include "drive/widgets.h"
#include "engine/audio/speaker.h"
#include "engine/core/screen.h"
#include "engine/device/key_value_store.h"
#include "engine/ui/input.h"
#include "framework/audio/sound.h"
#include "framework/audio/vibration.h"
#include "level/loading/loading.h"
#include "level/loading/ui_level.h"
#include "meta/home/ad_notify.h"
#include "meta/home/pages.h"
#include "meta/lives/heart_system.h"
#include "meta/settings/toggles.h"
#include "platform/disk_faults.h"
#include "player/database.h"
#include "support/fixtures.h"

namespace zantrix {
namespace {

using testing::ElementsAre;

class Home : public GameTest {
 protected:
  // The panel's offset from its resting place: 0 once the page has settled, positive to the right
  // and negative to the left.
  template <class Page>
  static float PanelX() {
    return PopUp::Get<Page>()->GetNode().Find("Panel")->AnchoredPosition().x;
  }
};

// A pause writes what a full disk held back once it has room again, on the home screen too, where no level is loaded.
TEST_F(Home, APauseWritesWhatAFullDiskHeldBack) {
  Start();
  // Capturing starts before the save that fails, as the message is written during SetCoin.
  testing::internal::CaptureStderr();
  platform::DiskFaults::SetFull(true);
  Database::SetCoin(1500);
  platform::DiskFaults::SetFull(false);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Cannot save"));
  EXPECT_FALSE(KeyValueStore::Keeps());

  driver->Pause();
  EXPECT_TRUE(KeyValueStore::Keeps());
  // A kill drops what was only in memory, so the 1500 coins read next must have come from the
  // disk.
  driver->CrashAndRestart();
  EXPECT_EQ(Database::Coin(), 1500);
}

TEST_F(Home, PlayEntersTheCurrentLevelOnceThroughTheOverlay) {
  Start();
  EXPECT_EQ(Scenes::Current(), "Home");
  EXPECT_EQ(Speaker::TimesPlayed("Music/home"), 1);
  EXPECT_EQ(FindWidget("Number")->text, "1");

  int announced = 0;
  Loading::OnStartLoadScene.Subscribe(Owner::App(), [&] { ++announced; });
  // The handler is kept so that it can be called directly after the tap, which gets past the cover
  // that the overlay lays over the button.
  const Ref<IClickHandler> play = Scenes::Find<UILevel>();
  Tap(*driver, "PLAY");
  play->OnClick();
  driver->Wait(0.2f);
  // The old scene stays current while the overlay closes over it; the level is in place only after
  // settling.
  EXPECT_EQ(Scenes::Current(), "Home");
  EXPECT_TRUE(FindWidget("PLAY")->cover);

  driver->Settle();
  EXPECT_EQ(Scenes::Current(), "InGame");
  EXPECT_EQ(LevelManager::Instance()->CurrentLevelIndex(), 1);
  EXPECT_TRUE(LevelManager::CurrentBoard());
  EXPECT_EQ(announced, 2);
  EXPECT_EQ(Speaker::TimesPlayed("Music/level"), 1);
}

TEST_F(Home, TheOverlaysLogoNeverZoomsPastTheWindowsEdges) {
  // The shapes are 16:9, 21:9 and 4:3, since a zoom that fits one window may cross the sides of a
  // narrower one.
  for (const IVec2& window : {IVec2(1080, 1920), IVec2(1080, 2520), IVec2(1440, 1920)}) {
    SCOPED_TRACE(window.y);
    options.application.windowPixels = window;
    Start();
    const Ref<Node> logo = Loading::Instance()->GetNode().Find("Logo");
    const Rect screen{{0, 0}, Screen::Size()};
    float largest = 0;
    Tap(*driver, "PLAY");
    for (int frame = 0; frame < 240; ++frame, driver->Step()) {
      if (!logo->ActiveInTree()) continue;
      const Rect bounds = logo->WorldRect();
      largest = std::max(largest, bounds.Size().x);
      // A rectangle equals its intersection with the screen only if it lies wholly inside.
      EXPECT_EQ(bounds.Intersection(screen), bounds) << "frame " << frame;
    }
    // It still zooms.
    EXPECT_GT(largest, logo->Size().x * 1.1f);
  }
}

TEST_F(Home, PlayWithoutALifeOffersARefillUnlessALevelIsInProgress) {
  Start();
  IHeartSystem& hearts = Service<IHeartSystem>::Impl();
  hearts.LossHeart(hearts.HeartCount());
  TapAndSettle("PLAY");
  EXPECT_THAT(PopUp::ShownNames(), ElementsAre("UIHome", "HeartInfoPopup"));

  TapAndSettle("Close");
  // With a level in progress, PLAY has to begin the scene change even at zero lives.
  LevelCacheSupervisor::SetHasSave(true);
  Tap(*driver, "PLAY");
  EXPECT_TRUE(Loading::Instance()->ChangingScene());
}

TEST_F(Home, ASceneChangeAskedForDuringAnotherFollowsIt) {
  Start();
  Tap(*driver, "PLAY");
  // Half a second in, the change to the level is still under way when the next one is asked for.
  driver->Wait(0.5f);
  std::string calledIn;
  Loading::Instance()->LoadScene("Home", {Owner::App(), [&] { calledIn = Scenes::Current(); }});
  driver->Settle();
  EXPECT_EQ(calledIn, "Home");
  EXPECT_TRUE(FindWidget("PLAY")->tappable);
}

TEST_F(Home, PagesSlideInFromTheSideOfTheirTab) {
  Start();
  Tap(*driver, "ClanTab");
  driver->Step(3);
  EXPECT_GT(PanelX<UIClan>(), 0);
  // The two panels move as one strip, the leaving page one screen width to the left of the
  // entering one.
  EXPECT_NEAR(PanelX<UIHome>(), PanelX<UIClan>() - Screen::Size().x, 1);

  // Tapped while the clan page is still sliding in: the new page must take over from there, and be
  // the only one left after settling.
  Tap(*driver, "RankTab");
  driver->Step(3);
  EXPECT_LT(PanelX<UIRank>(), 0);
  driver->Settle();
  EXPECT_THAT(PopUp::ShownNames(), ElementsAre("UIRank"));

  // The second tap on HomeTab is on the page already open, and must leave it at rest.
  for (const char* tab : {"CollectionTab", "HomeTab", "HomeTab"}) TapAndSettle(tab);
  EXPECT_THAT(PopUp::ShownNames(), ElementsAre("UIHome"));
  EXPECT_EQ(PanelX<UIHome>(), 0);
  EXPECT_FALSE(FindWidget("Collection"));
}

TEST_F(Home, NoPopupOpensOverTheShopPageByAQuickSecondTap) {
  options.record = {R"(heartData={"heartCount":1})"};
  Start();
  const Vec2 lives = FindWidget("Lives").value().rect.Center();
  const Vec2 tab = FindWidget("ShopTab").value().rect.Center();

  TapAt(*driver, tab);
  // The position is looked up again, after the first tap, in case the page has begun to move.
  TapAt(*driver, FindWidget("Lives").value().rect.Center());
  driver->Settle();
  EXPECT_THAT(PopUp::ShownNames(), ElementsAre("UIShop"));

  TapAndSettle("HomeTab");
  // Queued ahead of the tab's tap, so Lives is handled first; its popup then keeps the page from
  // changing.
  Input::QueuePress(lives);
  Input::QueueRelease(lives);
  TapAt(*driver, tab);
  driver->Settle();
  EXPECT_THAT(PopUp::ShownNames(), ElementsAre("UIHome", "HeartInfoPopup"));
}

TEST_F(Home, TheSwitchesTakeEffectAndLastIntoALevelOfTheNextRun) {
  Start();
  // One tap on each of the three switches turns it off.
  for (const char* widget : {"Settings", "Music", "Sound", "Vibration", "Close"}) TapAndSettle(widget);
  EXPECT_EQ(Speaker::OnTrack(0), "");

  driver->Restart();
  driver->Settle();
  EXPECT_EQ(Service<ISound>::Impl().GetVolume().Value(), 0);
  EXPECT_FALSE(Service<IVibration>::Impl().Enable());
  TapAndSettle("PLAY");
  TapAndSettle("Pause");
  const std::vector<Ref<Toggle>> toggles = Scenes::FindAll<Toggle>();
  // Without this count, the loop below would pass on an empty list.
  ASSERT_EQ(toggles.size(), 3u);
  for (const Ref<Toggle>& toggle : toggles) EXPECT_FALSE(toggle->Active());

  // Switching the music on in the pause popup must start the level's track once more, so the count
  // is compared with the one just before.
  const int plays = Speaker::TimesPlayed("Music/level");
  TapAndSettle("Music");
  EXPECT_EQ(Speaker::TimesPlayed("Music/level"), plays + 1);
  TapAndSettle("CONTINUE");
  EXPECT_TRUE(FindWidget("Pause")->tappable);
}

TEST_F(Home, ASecondNoVideoToastStaysItsFullTime) {
  constexpr auto kMessage = "No video is available right now";
  Start();
  for (int request = 0; request < 2; ++request) {
    // OnFailed returns a callback, which the second pair of parentheses calls.
    AdNotify::OnFailed()();
    driver->Wait(1);
    EXPECT_TRUE(FindWidget(kMessage));
  }
  // The second toast is seen 1 second after its request and gone at 1.5. Were it ended by the
  // first toast's timer, it would go at most 1.5 seconds after the first request, half a second
  // into its own time, and the second check in the loop would miss it.
  driver->Wait(0.5f);
  EXPECT_FALSE(FindWidget(kMessage));
}

}  // namespace
}  // namespace zantrix
