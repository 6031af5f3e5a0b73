#include <functional>
#include <string>
#include <vector>

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "drive/gestures.h"
#include "drive/purchases.h"
#include "drive/widgets.h"
#include "engine/device/key_value_store.h"
#include "engine/reflect/json.h"
#include "framework/popups/popup.h"
#include "platform/disk_faults.h"
#include "player/user_data_manager.h"
#include "sandbox/sandbox_store.h"
#include "support/killed_game.h"
#include "support/level_fixture.h"
#include "support/levels.h"

namespace zantrix {
namespace {

using engine::Json;
using Names = std::vector<std::string>;

/// Six stacks around a free middle, none of which a black stack matches.
constexpr auto kRing = "0: {stack: R2}, 1: {stack: G2}, 2: {stack: B2}, 4: {stack: Y2}, 5: {stack: R2}, 6: {stack: G2}";
constexpr auto kUnsavedWarning = "Your progress cannot be saved";

/// A game on a disk that fills in the middle of play.
class FullDisk : public LevelTest {
 protected:
  FullDisk() {
    options.afterFrame = [this](auto) { warned = warned || WarnedOnTop(); };
  }
  ~FullDisk() override { platform::DiskFaults::SetFull(false); }

  static Json Held() { return Holdings(ToJson(UserDataManager::Instance().Record())); }
  static Names Unfinished() {
    Names products;
    for (const platform::Transaction& payment : SandboxStore::Unfinished()) products.push_back(payment.productId);
    return products;
  }
  /// The warning that progress cannot be saved is shown, above every popup.
  static bool WarnedOnTop() {
    const auto toast = FindWidget(kUnsavedWarning);
    return toast && !PopUp::ShownNames().empty() && PopUp::ShownNames().back() == "NotiPopUp";
  }

  /// Whether the warning has been seen on top at the end of any frame so far.
  bool warned = false;

  /// A daily reward on the home screen, a coin pack in the shop and a win.
  void CollectBuyAndWin() {
    TapAndSettle("Daily");
    Tap(*driver, "Collect");
    TakeReward();
    TapAndSettle("Close");
    TapAndSettle("ShopTab");
    TapAndSettle("$4.99");
    Pay(*driver);
    TakeReward();
    Play(Flower(kRing, "target: 10"));
    Place("C10", 3);
    ASSERT_EQ(PopUp::ShownNames(), Names{"WinPopUp"});
  }

  /// While the disk refuses every commit, collects, buys and wins, and checks that each is held in play and that the
  /// store is not told that the payment is finished. Then gives the disk room, lets `write` make the game write, and
  /// checks that the payment is finished, and that two kills after that keep each of them once.
  void HoldUntilWritten(const std::function<void()>& write) {
    options.record = {"coin=0"};
    Start();
    const Json before = Held();
    platform::DiskFaults::SetFull(true);
    CollectBuyAndWin();
    const Json played = Held();
    for (const char* field : {"level", "coin", "heartData", "dailyRewardMilestone"}) {
      EXPECT_NE(played[field], before[field]) << field;
    }
    driver->Wait(1);
    EXPECT_FALSE(engine::KeyValueStore::Keeps());
    EXPECT_EQ(Unfinished(), Names{"c_daily_pack_5"});

    platform::DiskFaults::SetFull(false);
    write();
    driver->Step(2);
    EXPECT_TRUE(engine::KeyValueStore::Keeps());
    EXPECT_EQ(Unfinished(), Names{});
    for (int start = 1; start <= 2; ++start) {
      driver->CrashAndRestart();
      driver->Settle();
      driver->Wait(1);
      EXPECT_EQ(Held(), played) << "start " << start << "\n" << Differences(played, Held());
      EXPECT_FALSE(FindWidget("Tap to claim")) << "a grant again at start " << start;
      EXPECT_EQ(Unfinished(), Names{});
    }
  }
};

// The warning lies over the reward popup that the failed save opens, whether the record was set up before the first
// scene or in it.
TEST_F(FullDisk, WarnsOnTheHomeScreenOverThePopupThatOpensAfterIt) {
  for (const bool preset : {false, true}) {
    SCOPED_TRACE(preset ? "record set up before the first scene" : "record made in the first scene");
    options.record.clear();
    if (preset) options.record = {"coin=0"};
    Start();
    platform::DiskFaults::SetFull(true);
    TapAndSettle("Daily");
    Tap(*driver, "Collect");
    driver->Wait(1);
    EXPECT_TRUE(WarnedOnTop()) << fmt::format("{}", PopUp::ShownNames());
    platform::DiskFaults::SetFull(false);
    driver.reset();
  }
}

// A drop saves the board alone, which the disk may refuse as well as the record; the warning comes with it.
TEST_F(FullDisk, WarnsInALevelAtTheFirstDropThatCannotBeSaved) {
  Play(Flower("0: {stack: R2}"));
  platform::DiskFaults::SetFull(true);
  Place("G2", 3);
  EXPECT_TRUE(warned);
}

TEST_F(FullDisk, HoldsWhatItCannotWriteUntilAPauseWritesItAndThenFinishesThePayment) {
  HoldUntilWritten([this] {
    driver->Pause();
    driver->Resume();
  });
}

TEST_F(FullDisk, HoldsWhatItCannotWriteUntilTheNextCommitWritesItAndThenFinishesThePayment) {
  HoldUntilWritten([this] { TapAndSettle("Next"); });
}

// A payment whose grant the disk refused is held open through a kill, and the next start, which finds its order
// still to be granted, grants it and only then finishes it.
TEST_F(FullDisk, APaymentWhoseGrantIsKilledUnwrittenIsGrantedAtTheNextStart) {
  options.record = {"coin=0"};
  Start();
  TapAndSettle("ShopTab");
  TapAndSettle("$4.99");
  const Json before = Held();
  platform::DiskFaults::SetFull(true);
  Pay(*driver);
  TakeReward();
  const Json paid = Held();
  EXPECT_NE(paid, before);
  EXPECT_EQ(Unfinished(), Names{"c_daily_pack_5"});

  platform::DiskFaults::SetFull(false);
  driver->CrashAndRestart();
  driver->Settle();
  TakeReward();
  EXPECT_EQ(Held(), paid) << Differences(paid, Held());
  EXPECT_EQ(Unfinished(), Names{});
}

}  // namespace
}  // namespace zantrix
