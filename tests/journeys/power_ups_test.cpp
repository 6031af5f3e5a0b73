/*
 * Drives the hammer, swap and refresh with simulated touches on a small board and checks what a
 * use leaves behind. A case lays out cells with Play, takes a power-up in hand, aims it, lets the
 * effect run out, and then compares the text from Stacks() with the amounts, daily-task counts and
 * score. Board and amounts must change together or not at all, also when the game is quit,
 * reloaded or interrupted halfway. The board text lists cells 0 to 6 in order, with a dash for an
 * empty one.
 */
#include <gtest/gtest.h>

#include "board/view/game_view_manager.h"
#include "drive/board.h"
#include "drive/gestures.h"
#include "drive/purchases.h"
#include "drive/widgets.h"
#include "level/connection/network_connection_checker.h"
#include "level/power_ups/power_up_manager.h"
#include "level/score/target_bar.h"
#include "meta/gifts/gift.h"
#include "player/database.h"
#include "support/analytics.h"
#include "support/level_fixture.h"
#include "support/levels.h"

namespace zantrix {
namespace {

class PowerUps : public LevelTest {
 protected:
  // Lies above the highest lock label looked for below, "level 8", so that no button is locked.
  static constexpr int kAllUnlocked = 9;

  // The wait lets the power-up come to hand before the next touch; a case that has to act sooner
  // calls Tap itself.
  void TakeUp(std::string_view powerUp) {
    Tap(*driver, powerUp);
    driver->Wait(0.7f);
  }
  void Finish() {
    driver->Wait(2);
    driver->Settle();
  }
  /// No power-up is in hand, and the camera, the interface and the board's input are as they were.
  void ExpectOrdinaryPlay() {
    EXPECT_FALSE(PowerUpManager::Instance()->Current());
    EXPECT_FALSE(PowerUpManager::Instance()->Inputs().GetNode().ActiveSelf());
    EXPECT_EQ(Manager().GetGameViewManager()->Tilt(), 0);
    EXPECT_FALSE(FindWidget("Cancel"));
    // The hammer can stand for the buttons here because it is unlocked at both levels in use, 5
    // and kAllUnlocked.
    const auto button = FindWidget("Hammer");
    EXPECT_TRUE(button && button->tappable);
  }
};

TEST_F(PowerUps, ALockedButtonNamesItsLevelAndTakesNoTap) {
  // Level 5 is past the lock at 3 and short of those at 6 and 8, so one label is gone and two
  // remain. The taps on Swap and Refresh must then do nothing, and the two refreshes stay.
  Play(Flower("3: {stack: R3}"), 5);
  EXPECT_FALSE(FindWidget("level 3"));
  EXPECT_TRUE(FindWidget("level 6"));
  EXPECT_TRUE(FindWidget("level 8"));
  TakeUp("Swap");
  TakeUp("Refresh");
  ExpectOrdinaryPlay();
  EXPECT_EQ(Database::RefreshAmount(), 2);
}

TEST_F(PowerUps, TheHammerClearsOneStackWithoutScoringAndIsSpentOnce) {
  Play(Flower("3: {stack: R3B2}, 5: {stack: Y2}"), kAllUnlocked);
  TakeUp("Hammer");
  // Cell 0 is empty, so the tap spends nothing and the hammer stays in hand for the taps that
  // follow.
  TapAt(*driver, CellPoint(0));
  driver->Wait(1);
  EXPECT_EQ(Database::HammerAmount(), 2) << "an empty cell is no target";

  // The first tap commits the blow. The tap on cell 5 and the Cancel come while it is under way
  // and must neither redirect it nor take it back: Y2 survives and the amount goes from 2 to 1.
  TapAt(*driver, CellPoint(3));
  TapAt(*driver, CellPoint(5));
  Tap(*driver, "Cancel");
  Finish();
  EXPECT_EQ(Stacks(), "- - - - - Y2 -");
  EXPECT_EQ(Database::HammerAmount(), 1);
  EXPECT_EQ(Database::PlayerDailyTaskData().useItemHammer, 1);
  EXPECT_EQ(TargetBar::CurrentScore(), 0);
  ExpectOrdinaryPlay();
  EXPECT_EQ(
      std::ranges::count(Logs("v_sdk_resource_data"), "use_hammer", [](const Json& log) { return log["itemId"]; }), 1);
}

TEST_F(PowerUps, QuittingAsTheHammerFallsEitherClearsAndChargesOrDoesNeither) {
  // The hammer's daily-task credit comes with the blow that spends it, never with the tap on its target.
  for (const bool killed : {false, true}) {
    // The stops lie closest together from 40 to 48 frames, to catch the game on either side of the
    // moment when the stack is cleared and the hammer charged.
    for (const int frames : {1, 20, 40, 42, 44, 46, 48}) {
      SCOPED_TRACE(testing::Message() << (killed ? "killed" : "closed") << " after " << frames);
      Play(Flower("3: {stack: R3B2}"), kAllUnlocked);
      // Read afresh in each round, so that the checks do not depend on what earlier rounds have
      // spent.
      const int hammers = Database::HammerAmount();
      const int credit = Database::PlayerDailyTaskData().useItemHammer;
      TakeUp("Hammer");
      TapAt(*driver, CellPoint(3));
      driver->Step(frames);
      killed ? driver->CrashAndRestart() : driver->Restart();
      GoToLevel(*driver, kAllUnlocked);
      driver->Settle();
      // The restored board decides which outcome is expected. If it still reads R3B2 at cell 3,
      // amount and credit must be unchanged; otherwise the amount is one lower and the credit one
      // higher.
      const bool spent = Stacks() != "- - - R3B2 - - -";
      EXPECT_EQ(Database::HammerAmount(), spent ? hammers - 1 : hammers) << Stacks();
      EXPECT_EQ(Database::PlayerDailyTaskData().useItemHammer, spent ? credit + 1 : credit) << Stacks();
      Manager().Clear();
    }
  }
}

TEST_F(PowerUps, TheHammerStrikesACoverInsteadOfTheStackUnderIt) {
  Play(Flower("3: {glass: 1, stack: R3}"), kAllUnlocked);
  TakeUp("Hammer");
  TapAt(*driver, CellPoint(3));
  Finish();
  EXPECT_EQ(Stacks(), "- - - R3 - - -");
  // A cell under glass refuses a swap, so this shows that the blow took the cover although the
  // stack beneath is whole.
  EXPECT_TRUE(Cell(3).Swappable());
}

TEST_F(PowerUps, TheTopOfATallStackIsAimedAtRatherThanTheCellBehindIt) {
  Play(Flower("0: {stack: Y2}, 3: {stack: R8B8}, 5: {stack: G8V7}"), kAllUnlocked);
  TakeUp("Swap");
  // StackPoint aims at the pile, where CellPoint aims at its cell. The sixteen pieces on cell 3
  // change places with the fifteen on cell 5, and the hammer then takes G8V7 from cell 3; Y2 on
  // cell 0 must survive both.
  Drag(*driver, StackPoint(3), StackPoint(5));
  Finish();
  EXPECT_EQ(Stacks(), "Y2 - - G8V7 - R8B8 -");
  TakeUp("Hammer");
  TapAt(*driver, StackPoint(3));
  Finish();
  EXPECT_EQ(Stacks(), "Y2 - - - - R8B8 -");
}

TEST_F(PowerUps, TheSwapExchangesTwoStacksWhichThenMerge) {
  Play(Flower("0: {stack: R6}, 1: {stack: B2}, 6: {stack: Y1R4}"), kAllUnlocked);
  TakeUp("Swap");
  // Y1R4 lands on cell 1 beside the R6 on cell 0. The four R pieces join the six, the ten clear
  // for 10 points, and the single Y is left on cell 1.
  Drag(*driver, CellPoint(6), CellPoint(1));
  Finish();
  EXPECT_EQ(Stacks(), "- Y - - - - B2");
  EXPECT_EQ(TargetBar::CurrentScore(), 10);
  EXPECT_EQ(Database::SwapAmount(), 1);
  EXPECT_EQ(Database::PlayerDailyTaskData().useItemSwap, 1);
  ExpectOrdinaryPlay();
}

TEST_F(PowerUps, QuittingDuringASwapEitherSwapsAndChargesOrDoesNeither) {
  for (const bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "killed" : "closed");
    Play(Flower("0: {stack: R6}, 1: {stack: B2}"), kAllUnlocked);
    const int credit = Database::PlayerDailyTaskData().useItemSwap;
    TakeUp("Swap");
    Drag(*driver, CellPoint(0), CellPoint(1));
    driver->Wait(0.1f);
    killed ? driver->CrashAndRestart() : driver->Restart();
    GoToLevel(*driver, kAllUnlocked);
    driver->Settle();
    const bool swapped = Stacks() != "R6 B2 - - - - -";
    EXPECT_EQ(Database::SwapAmount(), swapped ? 1 : 2) << Stacks();
    EXPECT_EQ(Database::PlayerDailyTaskData().useItemSwap, swapped ? credit + 1 : credit) << Stacks();
    Manager().Clear();
    // The amount is checked against fixed numbers, 1 or 2, so the second round needs two swaps
    // again. The credit is compared with its own reading and needs no reset.
    Database::SetSwapAmount(2);
  }
}

TEST_F(PowerUps, ASwapThatIsNotAllowedOrNotReleasedCostsNothingAndCanBeTriedAgain) {
  Play(Flower("0: {stack: R3}, 1: {point: 50}, 2: {glass: 1, stack: B2}"), kAllUnlocked);
  TakeUp("Swap");
  // In order: onto a point cell, onto a covered one, from a covered one, from an empty one, to a
  // point off the cells that could take the stack, and a short way from its own start.
  const std::pair<Vec2, Vec2> refused[] = {{CellPoint(0), CellPoint(1)},  {CellPoint(0), CellPoint(2)},
                                           {CellPoint(2), CellPoint(3)},  {CellPoint(3), CellPoint(0)},
                                           {CellPoint(0), Vec2(20, 100)}, {CellPoint(0), CellPoint(0) + Vec2(40, 0)}};
  for (const auto& [from, to] : refused) {
    Drag(*driver, from, to);
    driver->Wait(1);
    EXPECT_EQ(Stacks(), "R3 - B2 - - - -");
    // Stacks() would not show a stack left hanging in mid-air, so the top piece of the three,
    // index 2, must also be back at its resting place.
    EXPECT_LT(glm::distance(Cell(0).Peek()->GetNode().LocalPosition(), Cell(0).StackPosition(2)), 0.001f);
  }
  // An interruption takes the touch away before its release: the stack goes back from over the cell that would take it.
  Press(*driver, CellPoint(0));
  Move(*driver, CellPoint(6));
  driver->Pause(), driver->Resume();
  Release(*driver);
  driver->Wait(1);
  EXPECT_EQ(Stacks(), "R3 - B2 - - - -");
  // A popup that covers the board sends the stack back as well, so that a release under it swaps nothing unseen.
  const Ref<UINetworkConnection> offline = PopUp::Get<UINetworkConnection>();
  Press(*driver, CellPoint(0));
  Move(*driver, CellPoint(6));
  PopUp::Show(offline, UINetworkConnection::kLayer);
  // The popup gets two frames on screen before the touch is let go beneath it.
  driver->Step(2);
  Release(*driver);
  driver->Wait(1);
  EXPECT_EQ(Stacks(), "R3 - B2 - - - -");
  EXPECT_LT(glm::distance(Cell(0).Peek()->GetNode().LocalPosition(), Cell(0).StackPosition(2)), 0.001f);
  PopUp::Hide(offline);
  driver->Settle();
  EXPECT_EQ(Database::SwapAmount(), 2);
  // The swap has been in hand since the single TakeUp above, so this also shows that no refusal or
  // interruption put it away.
  Drag(*driver, CellPoint(0), CellPoint(6));
  Finish();
  EXPECT_EQ(Stacks(), "- - B2 - - - R3");
}

TEST_F(PowerUps, TheRefreshFillsEverySlotAndIgnoresADoubleTap) {
  Play(Flower("3: {stack: R3}"), kAllUnlocked);
  Deal({"R2", "", "B"});
  Tap(*driver, "Refresh");
  // The second tap comes before the first refresh has run out; the amount must still fall by one
  // only, from 2 to 1.
  Tap(*driver, "Refresh");
  Finish();
  // Slot 1 was dealt empty, so a first piece in it shows that the refresh fills gaps as well as
  // replacing stacks.
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(ColorsOf(Slot(slot).Entities()).at(0), HexColor::CYAN);
  EXPECT_EQ(Database::RefreshAmount(), 1);
  EXPECT_EQ(Database::PlayerDailyTaskData().useItemRefresh, 1);
  ExpectOrdinaryPlay();
}

TEST_F(PowerUps, CancellingAtAnyMomentLeavesOrdinaryPlay) {
  Play(Flower("3: {stack: R3}"), kAllUnlocked);
  for (const auto* powerUp : {"Hammer", "Swap"}) {
    for (const float seconds : {0.0f, 0.35f, 0.45f, 1.0f}) {
      SCOPED_TRACE(fmt::format("{} after {} s", powerUp, seconds));
      Tap(*driver, powerUp);
      driver->Wait(seconds);
      // With no wait the button itself is tapped again, which must put the power-up back just as
      // Cancel does.
      Tap(*driver, seconds == 0 ? powerUp : "Cancel");
      driver->Wait(0.2f);
      // A swap or hammer still listening after the cancel would react to this drag or tap and
      // change the amounts summed below, two of each.
      Drag(*driver, CellPoint(3), CellPoint(0), 3);
      TapAt(*driver, CellPoint(3));
      Finish();
      ExpectOrdinaryPlay();
    }
  }
  EXPECT_EQ(Database::HammerAmount() + Database::SwapAmount(), 4);
  Place("B2", 0);
  EXPECT_EQ(Stacks(), "B2 - - R3 - - -");
}

TEST_F(PowerUps, ALevelThatIsLoadedDuringAUseBeginsAfresh) {
  const std::string level = Flower("3: {stack: R3}");
  Play(level, kAllUnlocked);
  TakeUp("Hammer");
  TapAt(*driver, CellPoint(3));
  // Loads the level while the hammer is on its way; the blow must not reach the new board.
  Play(level, kAllUnlocked);
  Finish();
  TakeUp("Swap");
  Press(*driver, CellPoint(3));
  Move(*driver, CellPoint(0));
  Play(level, kAllUnlocked);
  // The touch began on the board that is gone, so its release must not move a stack on the new
  // one.
  Release(*driver);
  Finish();
  ExpectOrdinaryPlay();
  EXPECT_EQ(Stacks(), "- - - R3 - - -");
  EXPECT_EQ(Database::HammerAmount() + Database::SwapAmount(), 4);
}

TEST_F(PowerUps, OneThatHasRunOutIsSoldForCoinsAndInPacks) {
  const struct {
    const char* button;
    int (*amount)();
    void (*setAmount)(int);
    int price;
    int bigPack;
  } rows[] = {{"Hammer", Database::HammerAmount, Database::SetHammerAmount, 250, 10},
              {"Swap", Database::SwapAmount, Database::SetSwapAmount, 500, 5},
              {"Refresh", Database::RefreshAmount, Database::SetRefreshAmount, 100, 25}};
  Play(Flower("3: {stack: R3}"), kAllUnlocked);
  const auto claim = [this] {
    driver->Wait(3);
    Tap(*driver, "Claim");
    driver->Wait(4);
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.button);
    // The balance is exactly the price, so one purchase must bring it to 0.
    Database::SetCoin(row.price);
    row.setAmount(0);
    TakeUp(row.button);
    EXPECT_FALSE(PowerUpManager::Instance()->Current());
    Tap(*driver, std::to_string(row.price));
    claim();
    EXPECT_EQ(row.amount(), 1);
    EXPECT_EQ(Database::Coin(), 0);

    // Emptied again, both to open the sale and so that the pack's size can be read straight from
    // the amount, 10 for the hammer.
    row.setAmount(0);
    TakeUp(row.button);
    TapAt(*driver, FindWidget("BigPack")->node->Find("Price")->WorldRect().Center());
    Pay(*driver);
    claim();
    EXPECT_EQ(row.amount(), row.bigPack);
  }
  ExpectOrdinaryPlay();
}

TEST_F(PowerUps, WithNoneLeftTheButtonShowsAPlusUntilAGiftArrives) {
  options.record = {"hammer=0"};
  Play(Flower("3: {stack: R3}"), kAllUnlocked);
  // The node is held across the gift, which shows that the button in view is updated and not
  // merely built anew.
  const Ref<Node> button = FindWidget("Hammer")->node;
  EXPECT_TRUE(button->Find("Add")->ActiveSelf());
  HammerGift(1200).ClaimGift("test");
  EXPECT_FALSE(button->Find("Add")->ActiveSelf());
  EXPECT_TRUE(FindWidget("1,200"));
}

}  // namespace
}  // namespace zantrix
