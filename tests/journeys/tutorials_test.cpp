/*
 * Plays the game's lessons by touch and checks what they show, allow, spend and record as learnt.
 * A test sets the flags, options and record it needs before the driver exists, since these shape
 * the start; it then enters a level, follows the lesson step by step and reads widgets, scenes,
 * the record and the preferences. What was shown or learnt carries over from level to level while
 * the same driver lives, so the order in which levels are entered matters. Resetting the driver
 * makes the next entry start the game anew. The cases cover the first level's hints, the three
 * power-up lessons, and the popups about cells.
 */
#include <span>

#include <gtest/gtest.h>

#include "drive/gestures.h"
#include "drive/lessons.h"
#include "drive/widgets.h"
#include "engine/audio/speaker.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/device/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/ribbon.h"
#include "engine/ui/image.h"
#include "framework/widgets/block_ui.h"
#include "level/power_ups/power_up_buttons.h"
#include "level/power_ups/power_up_manager.h"
#include "level/power_ups/unlocks.h"
#include "level/score/canvas_in_game.h"
#include "level/score/target_bar.h"
#include "level/start/start_level_event.h"
#include "level/tutorials/beginner_tutorial.h"
#include "level/tutorials/cell_tutorials.h"
#include "level/tutorials/power_up_tutorials.h"
#include "player/database.h"
#include "support/level_fixture.h"
#include "support/levels.h"

namespace zantrix {
namespace {

// The fixture clears both flags, so by default a test's player is still owed every announcement
// and explanation. A test that wants one kind out of its way sets that flag back to true before
// its first start.
class Tutorials : public LevelTest {
 protected:
  Tutorials() {
    cellsExplained = false;
    powerUpsAnnounced = false;
  }
  /// Goes to a built-in level.
  void Enter(int level) {
    // Starts the game only when none is running, so a second call goes on with the same record,
    // and changed options take effect only after the driver was reset.
    if (!driver) Start();
    GoToLevel(*driver, level);
    driver->Settle();
    driver->Wait(0.5f);
  }
  /// The hammer is announced at its own level, ahead of the swap's.
  void ComeThroughTheHammersLevel() {
    // The start comes first because the preference is written into the running game; Enter then
    // finds a driver and does not start another. Without the mark, level 6 would announce the
    // hammer before the swap.
    Start();
    Preferences::SetBool("HammerHasShown", true);
  }
  // Follows steps until there is none left to follow, which takes in the claiming of an
  // announcement as well as the lesson after it. The loop sets no limit of its own.
  void FollowAll() {
    while (FollowLesson(*driver)) {
    }
  }
};

TEST_F(Tutorials, TheFirstLevelsHintsLeadToAClearAndThenEnd) {
  Enter(1);
  EXPECT_TRUE(FindWidget("Drag a stack next to\none of the same color"));
  ASSERT_TRUE(FollowLesson(*driver));
  ASSERT_TRUE(FollowLesson(*driver));
  driver->Wait(2);
  EXPECT_GE(TargetBar::CurrentScore(), 10);
  // Counts from 2 for the two steps already followed above.
  int hints = 2;
  while (FollowLesson(*driver)) ++hints;
  EXPECT_GE(hints, 4);
  EXPECT_LE(hints, BeginnerTutorial::kMaxHints);
}

TEST_F(Tutorials, AHintComesBackWhenItsStackIsPutBackOrMissesTheBoard) {
  Enter(1);
  const Ref<BeginnerTutorial> tutorial = Scenes::Find<BeginnerTutorial>();
  ASSERT_TRUE(tutorial->Shown());
  // The pair is copied out now, because Shown() is empty while the stack is held and is compared
  // with this copy once the hint returns.
  const auto [slot, cell] = *tutorial->Shown();
  const auto& slots = LevelManager::Instance()->GetSpawnerEntity()->BoundingBoxes();
  // The hint names its slot as an object, whereas SlotPoint wants an index, so the slot's place
  // among the spawner's boxes is looked up.
  const int index = static_cast<int>(std::ranges::find(slots, slot) - slots.begin());
  const Vec2 home = SlotPoint(index);
  // Put back where it was taken, and dropped on a stack's cell, which sends it home.
  for (const Vec2& end : {home, CellPoint(0)}) {
    Press(*driver, home);
    Move(*driver, (home + end) / 2.0f);
    Move(*driver, end);
    EXPECT_FALSE(tutorial->Shown());
    Release(*driver);
    driver->Wait(1.5f);
    ASSERT_TRUE(tutorial->Shown());
    EXPECT_EQ(tutorial->Shown()->slot, slot);
    EXPECT_EQ(tutorial->Shown()->cell, cell);
  }
  // Guards the second case above: had cell 0 been free, the drop there would have been a proper
  // move and not a miss.
  ASSERT_FALSE(LevelManager::CurrentBoard()->TileEntities()[0]->Empty());
  // The stack must come home whole, with none of its three pieces left on the board.
  EXPECT_EQ(slot->Entities().size(), 3u);
}

TEST_F(Tutorials, AHintStaysOnItsCellWhenTheBoardIsTurned) {
  Enter(1);
  const Ref<BeginnerTutorial> tutorial = Scenes::Find<BeginnerTutorial>();
  const Node& cell = tutorial->Shown().value().cell->GetNode();
  const Vec3 before = cell.Position();
  // A drag that begins on a cell, not on a waiting stack, turns the board.
  Press(*driver, CellPoint(0));
  Move(*driver, SlotPoint(1));
  driver->Wait(1);
  Release(*driver);
  driver->Wait(1);
  // Proves that the cell really moved. If the board had stayed still, the marker would match it
  // without having followed anything.
  ASSERT_GT(glm::distance(cell.Position(), before), 0.5f);
  EXPECT_LT(glm::distance(tutorial->GetNode().Find("Marker")->Position(), cell.Position()), 0.02f);
}

TEST_F(Tutorials, TheHandAndItsArcStayOnTheScreenAtEveryShape) {
  // The hand's picture lies turned inside its rectangle, whose corners reach a little past the picture.
  constexpr float kCornerSlack = 24;
  for (const IVec2& pixels : {IVec2(540, 960), IVec2(540, 1260), IVec2(720, 960)}) {
    SCOPED_TRACE(pixels.y);
    options.application.windowPixels = pixels;
    // The window's size is read at a start, so the game of the previous shape has to go before
    // Enter will start one with the new size.
    driver.reset();
    Enter(1);
    const Ref<BeginnerTutorial> tutorial = Scenes::Find<BeginnerTutorial>();
    const Node& guide = *tutorial->GetNode().Find("Guide");
    const Rect screen{Vec2(0), Screen::Size()};
    // Widens the screen by 24 on every side, for the hand's corners only; the arc's points must
    // lie within the screen itself.
    const Rect roomy{screen.min - kCornerSlack, screen.max + kCornerSlack};
    int hints = 0;
    // Checks the hint in view before following it. The loop's condition follows the step first and
    // then asks whether the tutorial still exists, because the next round would reach into its
    // nodes.
    do {
      ++hints;
      // Takes 200 frames four at a time, so 50 moments of the hand's movement are looked at for
      // each hint.
      for (int frame = 0; frame < 200; frame += 4) {
        driver->Step(4);
        const Camera& camera = *Camera::Main();
        for (const Vec3& point : tutorial->GetNode().Find("Line")->Get<LineRenderer>()->Points()) {
          ASSERT_TRUE(screen.Contains(camera.WorldToScreen(point))) << hints;
        }
        for (const auto& image : guide.GetAllInChildren<Image>()) {
          const Rect rect = image->GetNode().LocalRect();
          // All four corners are needed: once the picture is turned, its extremes on the screen
          // may come from any of them.
          for (const Vec2& corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
            ASSERT_TRUE(roomy.Contains(camera.WorldToScreen(image->GetNode().ToWorld(Vec3(corner, 0))))) << hints;
          }
        }
      }
    } while (FollowLesson(*driver) && tutorial);
    EXPECT_GE(hints, 4);
  }
}

TEST_F(Tutorials, ThePowerUpButtonsKeepAwayUntilTheLastCaptionOfTheFirstLevelIsRead) {
  Enter(1);
  ASSERT_TRUE(FindWidget("Drag a stack next to\none of the same color"));
  EXPECT_FALSE(FindWidget("Hammer"));
  const Ref<BeginnerTutorial> tutorial = Scenes::Find<BeginnerTutorial>();
  // True while any caption is active. The loop below asks this after the step was followed, so it
  // judges the state which that step led to.
  const auto reading = [&] {
    return std::ranges::any_of(tutorial->GetNode().Find("Captions")->Children(),
                               [](const Node* caption) { return caption->ActiveSelf(); });
  };
  // The first caption is already up, hence the 1. Three followed steps each bring another, making
  // 4, and the step after that leaves none, which ends the loop and lets the hammer's button
  // appear.
  int captions = 1;
  while (FollowLesson(*driver) && reading()) {
    ++captions;
    EXPECT_FALSE(FindWidget("Hammer")) << captions;
  }
  EXPECT_EQ(captions, 4);
  EXPECT_TRUE(FindWidget("Hammer"));
}

TEST_F(Tutorials, TheFirstLevelHasOneTutorialAfterARetryAndKeepsTeachingOnceRestored) {
  Enter(1);
  // Entering the same level again stands for the retry, which must not leave a second tutorial
  // beside the first.
  Enter(1);
  EXPECT_EQ(Scenes::FindAll<BeginnerTutorial>().size(), 1);
  ASSERT_TRUE(FollowLesson(*driver));
  driver->Settle();
  const std::string board = Stacks();
  driver->Restart();
  driver->Settle();
  Enter(1);
  EXPECT_EQ(Stacks(), board);
  ASSERT_EQ(Scenes::FindAll<BeginnerTutorial>().size(), 1);
  EXPECT_TRUE(Scenes::Find<BeginnerTutorial>()->Shown());
  EXPECT_TRUE(FollowLesson(*driver));
}

TEST_F(Tutorials, AHintPointsBesideTheMostMatchingStacks) {
  // Cells 4 and 5 are the ones given no stack. Red, on 1 and 6, is sent to 4, and yellow, on 2 and
  // 3, to 5. Blue is only on 0 and gets no cell, while green, which is nowhere on the board, still
  // gets an available one.
  Play(Flower("0: {stack: B}, 1: {stack: R}, 2: {stack: Y}, 3: {stack: Y}, 6: {stack: R}"));
  const BoardEntity& board = *LevelManager::CurrentBoard();
  EXPECT_EQ(BeginnerTutorial::GetTargetTile(board, HexColor::RED)->TileIndex(), 4);
  EXPECT_EQ(BeginnerTutorial::GetTargetTile(board, HexColor::YELLOW)->TileIndex(), 5);
  EXPECT_FALSE(BeginnerTutorial::GetTargetTile(board, HexColor::BLUE));
  EXPECT_TRUE(BeginnerTutorial::GetTargetTile(board, HexColor::GREEN)->Available());
}

TEST_F(Tutorials, EachPowerUpIsAnnouncedAndTaughtOnce) {
  const struct {
    int level;
    const char* name;
    bool (*learnt)();
    int (*amount)();
  } lessons[] = {{3, "HAMMER", Database::HammerTutorialIsComplete, Database::HammerAmount},
                 {6, "SWAP", Database::SwapTutorialIsComplete, Database::SwapAmount},
                 {8, "REFRESH", Database::RefreshTutorialIsComplete, Database::RefreshAmount}};
  // The levels rise within one game, so by the time the swap's level is entered the hammer's
  // announcement is already behind the player, and each level has just its own to show.
  for (const auto& lesson : lessons) {
    SCOPED_TRACE(lesson.name);
    Enter(lesson.level);
    EXPECT_TRUE(FindWidget(lesson.name));
    EXPECT_FALSE(lesson.learnt());
    FollowAll();
    EXPECT_TRUE(lesson.learnt());
    EXPECT_EQ(lesson.amount(), 1);
    Drop(*driver, 0, 0);
    driver->Settle();
    // The same level once more, now with the lesson learnt: there must be nothing to follow.
    Enter(lesson.level);
    EXPECT_FALSE(FollowLesson(*driver));
  }
}

TEST_F(Tutorials, NoFrameEndsWithALessonsPowerUpSpentAndTheLessonNotLearnt) {
  // A game killed at the end of such a frame would have spent the use and still teach it, at the cost of another.
  const struct {
    int level;
    bool (*learnt)();
    int (*amount)();
  } lessons[] = {{3, Database::HammerTutorialIsComplete, Database::HammerAmount},
                 {6, Database::SwapTutorialIsComplete, Database::SwapAmount},
                 {8, Database::RefreshTutorialIsComplete, Database::RefreshAmount}};
  for (const auto& lesson : lessons) {
    SCOPED_TRACE(lesson.level);
    Enter(lesson.level);
    const int held = lesson.amount();
    int spentUnlearnt = 0;
    // Adds one for each frame that ends with a use gone and the lesson unlearnt. If the amount
    // fell from 2 to 1 in one frame and the lesson was marked in the next, the count would be 1.
    driver->Options().afterFrame = [&](auto) { spentUnlearnt += lesson.amount() < held && !lesson.learnt(); };
    FollowAll();
    // The hook refers to variables of this round of the loop, and the driver outlives them, so it
    // has to be taken off before the round ends.
    driver->Options().afterFrame = nullptr;
    EXPECT_EQ(lesson.amount(), held - 1);
    EXPECT_TRUE(lesson.learnt());
    EXPECT_EQ(spentUnlearnt, 0);
    Drop(*driver, 0, 0);
    driver->Settle();
  }
}

/// The level of each power-up's lesson, and the record's fields of that power-up.
struct Lesson {
  int level;
  bool (*learnt)();
  int (*amount)();
  void (*setAmount)(int);
};
// The order matters twice: levels rise, as one game is played through them, and the refresh stands
// last so that a test can leave it out by taking the first two.
constexpr Lesson kLessons[] = {
    {3, Database::HammerTutorialIsComplete, Database::HammerAmount, Database::SetHammerAmount},
    {6, Database::SwapTutorialIsComplete, Database::SwapAmount, Database::SetSwapAmount},
    {8, Database::RefreshTutorialIsComplete, Database::RefreshAmount, Database::SetRefreshAmount}};

TEST_F(Tutorials, ALessonEndsWithItsUseThoughMoreOfThePowerUpCameWhileItWaited) {
  // As when a pack is bought from the pause menu while the announcement is up.
  for (const Lesson& lesson : kLessons) {
    SCOPED_TRACE(lesson.level);
    Enter(lesson.level);
    ASSERT_TRUE(Scenes::Find<PowerUpTutorial>());
    // The end of a lesson cannot be told from the amount falling below what it was at the start:
    // with 2 at first and 4 added, the use leaves 5, which is still more than 2.
    lesson.setAmount(lesson.amount() + 4);
    const int held = lesson.amount();
    FollowAll();
    EXPECT_FALSE(Scenes::Find<PowerUpTutorial>());
    EXPECT_TRUE(lesson.learnt());
    EXPECT_EQ(lesson.amount(), held - 1);
    Drop(*driver, 0, 0);
    driver->Settle();
  }
}

TEST_F(Tutorials, ALessonEndsWithItsUseThoughMoreOfThePowerUpCameAfterItsButtonWasTapped) {
  // As when a payment is delivered late, or a gift arrives, while the lesson guides the use.
  // The refresh is used at the tap on its button, with no wait for a target.
  const std::span lessons(kLessons, 2);
  for (const Lesson& lesson : lessons) {
    SCOPED_TRACE(lesson.level);
    Enter(lesson.level);
    // Follows steps until the lesson is there and no longer waits for its button, which is the
    // moment between the tap and the choice of a target. The bound of four steps turns a lesson
    // that never gets there into a failure instead of an endless loop.
    for (int step = 0; !Scenes::Find<PowerUpTutorial>() || Scenes::Find<PowerUpTutorial>()->AwaitedButton(); ++step) {
      ASSERT_LT(step, 4) << "the lesson never asked for its use";
      ASSERT_TRUE(FollowLesson(*driver, false));
    }
    lesson.setAmount(lesson.amount() + 4);
    const int held = lesson.amount();
    FollowAll();
    EXPECT_FALSE(Scenes::Find<PowerUpTutorial>());
    EXPECT_TRUE(lesson.learnt());
    EXPECT_EQ(lesson.amount(), held - 1);
    EXPECT_FALSE(BlockUIInGame::Instance()->Held()) << "the lesson's block is left over the interface";
    Drop(*driver, 0, 0);
    driver->Settle();
  }
}

TEST_F(Tutorials, TheHammerTutorialAllowsOnlyItsOwnStack) {
  Enter(3);
  FollowLesson(*driver);
  const std::string before = Stacks();
  const Vec2 button = FindWidget("Hammer")->rect.Center();
  TapAt(*driver, button);
  // A second tap straight after the first must not take the lesson back to its button.
  TapAt(*driver, button);
  driver->Wait(1);
  const Ref<HammerTutorial> tutorial = Scenes::Find<HammerTutorial>();
  const Node& hand = *tutorial->GetNode().Find("ClickHand");
  // The count of plays runs on through the game, so the refused tap is measured against its value
  // beforehand.
  const int hints = Speaker::TimesPlayed("Sfx/hint");
  // A tap on another stack is refused, and the hand swells once with a soft sound to point the player back.
  TapAt(*driver, CellPoint(3));
  driver->Wait(0.12f);
  // Looked at 0.12 seconds after the tap, in the middle of the swell; a second later the scale
  // must be back at 1.
  EXPECT_GT(hand.LocalScale().x, 1.3f);
  EXPECT_EQ(Speaker::TimesPlayed("Sfx/hint"), hints + 1);
  driver->Wait(1);
  EXPECT_FLOAT_EQ(hand.LocalScale().x, 1);
  EXPECT_TRUE(hand.ActiveSelf());
  EXPECT_EQ(Stacks(), before);
  // Taken before the lesson is finished, since the tutorial that names the target goes away with
  // it.
  const Ref<TileEntity> target = tutorial->Target();
  FollowAll();
  EXPECT_TRUE(target->Empty());
  EXPECT_EQ(FindWidget("Hammer")->text, "1");
}

TEST_F(Tutorials, TheSwapTutorialAllowsOnlyItsOwnExchangeWhichClearsBothColours) {
  ComeThroughTheHammersLevel();
  Enter(6);
  // The first step claims the announcement and the second taps the button, after which the lesson
  // waits for the exchange.
  FollowLesson(*driver);
  FollowLesson(*driver);
  driver->Wait(1);
  const std::string before = Stacks();
  const Ref<SwapStackTutorial> tutorial = Scenes::Find<SwapStackTutorial>();
  const Ref<Node> hand = tutorial->GetNode().Find("MoveHand");
  // Starts from a right stack but ends on a wrong cell. The hand hides at first, then returns to
  // show the move again, with the stacks as they were.
  Drag(*driver, CellPoint(tutorial->First()->TileIndex()), CellPoint(0));
  EXPECT_FALSE(hand->ActiveSelf());
  driver->Wait(1);
  EXPECT_TRUE(hand->ActiveSelf());
  EXPECT_EQ(Stacks(), before);
  FollowAll();
  driver->Wait(2);
  EXPECT_EQ(TargetBar::CurrentScore(), 20);
}

TEST_F(Tutorials, TheSwapTutorialTakesItsExchangeFromEitherEnd) {
  ComeThroughTheHammersLevel();
  Enter(6);
  FollowLesson(*driver);
  FollowLesson(*driver);
  driver->Wait(1);
  const Ref<SwapStackTutorial> tutorial = Scenes::Find<SwapStackTutorial>();
  const int first = tutorial->First()->TileIndex();
  const int last = tutorial->Last()->TileIndex();
  const std::string before = Stacks();
  // Starting from the far end does not loosen the rule: an exchange with cell 0 is still refused,
  // and the one with the first stack is then taken.
  Drag(*driver, CellPoint(last), CellPoint(0));
  driver->Wait(1);
  EXPECT_EQ(Stacks(), before);
  Drag(*driver, CellPoint(last), CellPoint(first));
  driver->Settle();
  EXPECT_FALSE(tutorial);
  EXPECT_TRUE(Database::SwapTutorialIsComplete());
  driver->Wait(5);
  EXPECT_EQ(TargetBar::CurrentScore(), 20);
}

TEST_F(Tutorials, TheButtonToTapFollowsTheRealOneWhereverItGoes) {
  Enter(3);
  FollowLesson(*driver);
  // The lesson shows a button of its own in place of the real one, so the two positions are
  // compared both while the interface is hidden and after it has returned.
  const Ref<PowerUpBase> copy = Scenes::Find<HammerTutorial>()->AwaitedButton();
  const Ref<DestroyAllStackInTile> real = PowerUpManager::Instance()->GetNode().GetInChildren<DestroyAllStackInTile>();
  ASSERT_TRUE(copy && real);
  // The power-ups go away and come back, as they do around a banner; a lesson that began meanwhile must follow them.
  Scenes::Find<CanvasInGame>()->HideDefaultUI();
  driver->Wait(1);
  EXPECT_EQ(copy->GetNode().Position(), real->GetNode().Position());
  Scenes::Find<CanvasInGame>()->ShowDefaultUI();
  driver->Wait(1);
  EXPECT_EQ(copy->GetNode().Position(), real->GetNode().Position());
  const Vec2 button(copy->GetNode().Position());
  TapAt(*driver, button);
  TapAt(*driver, button);
  driver->Wait(0.5f);
  EXPECT_FALSE(Scenes::Find<HammerTutorial>()->AwaitedButton()) << "the tap on the button began the lesson";
}

TEST_F(Tutorials, APlayerWithNoHammerIsNotHeldByItsTutorial) {
  // With no hammer to use, the lesson must give way to the offer to buy one, and it stays unlearnt
  // because no use was made.
  options.record = {"hammer=0"};
  Enter(3);
  FollowAll();
  EXPECT_FALSE(Scenes::Find<PowerUpTutorial>());
  EXPECT_EQ(PopUp::ShownNames(), std::vector<std::string>{"UIBuyBooster"});
  EXPECT_FALSE(Database::HammerTutorialIsComplete());
}

TEST_F(Tutorials, MissedAnnouncementsComeOneALevelInOrder) {
  for (const auto* name : {"HAMMER", "SWAP", "REFRESH"}) {
    // Level 9 lies past all three lessons' levels, so all are owed at once. Each new start of it
    // brings the next one, and the fourth start brings none.
    Play(Flower(""), 9);
    driver->Wait(0.5f);
    EXPECT_TRUE(FindWidget(name)) << name;
    FollowAll();
  }
  Play(Flower(""), 9);
  EXPECT_FALSE(FollowLesson(*driver));
}

/// The popups with which a level begins that are shown now, back to front.
std::vector<std::string> LevelStartPopUps() {
  std::vector<std::string> names = PopUp::ShownNames();
  std::erase_if(names, [](const std::string& name) {
    return name != "TargetLevelPreview" && name != "PowerUpUnlockPopUp" && name != "ObjectiveTutorialPopup";
  });
  return names;
}

TEST_F(Tutorials, WhatALevelStartOwesComesOnePopupAtATimeAndInOrder) {
  // A player far ahead, as after an account was taken over from the server, who has been shown nothing yet.
  Start();
  // Read from the configuration, so that the test looks for whatever text the popup is really
  // given.
  const std::string wood = TutorialConfig::LoadDefault().Get("TUT_WOOD_TILE")->instruction;
  // A start gives one missed power-up announcement at most, the earliest, and then what the level
  // itself brings. So level 8 shows HAMMER and REFRESH but leaves SWAP for later. The last field
  // is the preference that marks the last popup of the row as shown.
  const struct {
    int level;
    std::vector<std::string> shown;
    const char* taught;
  } cases[] = {{6, {"HAMMER", "SWAP"}, "SwapTileHasShown"},
               {8, {"HAMMER", "REFRESH"}, "RefreshHasShown"},
               {11, {"HAMMER", wood}, "TUT_WOOD_TILE"}};
  for (const auto& start : cases) {
    SCOPED_TRACE(start.level);
    if (!driver) Start();
    GoToLevel(*driver, start.level);
    bool together = false;
    for (const std::string& text : start.shown) {
      ASSERT_TRUE(driver->WaitUntil(
          [&] {
            // Gathered at every poll, as two popups might be up together only briefly while one
            // takes over from the other.
            together |= LevelStartPopUps().size() > 1;
            return FindWidget(text).has_value();
          },
          10))
          << text;
      // The mark must appear with its own popup and no sooner. On level 6, SwapTileHasShown is
      // absent while HAMMER is up and present once SWAP is.
      EXPECT_EQ(Preferences::Has(start.taught), text == start.shown.back()) << "marked shown before it was";
      // Three seconds without a touch: the next popup has to wait for the claim, not for time to
      // pass.
      driver->Wait(3);
      EXPECT_TRUE(FindWidget(text)) << "replaced before it was claimed";
      ASSERT_TRUE(FollowLesson(*driver));
    }
    FollowAll();
    EXPECT_FALSE(together);
    EXPECT_TRUE(Preferences::GetBool("HammerHasShown"));
    // The next case needs a player who has been shown nothing, so it gets a new start.
    driver.reset();
  }
}

TEST_F(Tutorials, ALevelLeftWithItsAnnouncementOpenTakesItAwayForTheNextPreview) {
  Enter(12);
  ASSERT_TRUE(FindWidget("HAMMER"));
  // Leaves the level with the announcement unclaimed. It counts as shown all the same, which is
  // why the next level goes on to SWAP.
  GoToLevel(*driver, 13);
  ASSERT_TRUE(driver->WaitUntil([] { return std::ranges::count(PopUp::ShownNames(), "TargetLevelPreview") > 0; }));
  driver->Wait(0.5f);
  EXPECT_EQ(LevelStartPopUps(), std::vector<std::string>{"TargetLevelPreview"});
  driver->Settle();
  EXPECT_TRUE(FindWidget("SWAP"));
}

TEST_F(Tutorials, EachKindOfCellIsExplainedOnceAndOneALevel) {
  // One board holds every kind, and the kinds stand here in the order in which they are explained,
  // one at each start.
  for (const auto* kind : {"ROOF", "WOOD", "GLASS", "LOCK_CHAIN", "PORTAL"}) {
    Play(kEveryKindOfCell);
    // Long enough for a whole loop of the demonstration.
    driver->Wait(7);
    EXPECT_TRUE(FindWidget(TutorialConfig::LoadDefault().Get(fmt::format("TUT_{}_TILE", kind))->instruction)) << kind;
    FollowAll();
  }
  Play(kEveryKindOfCell);
  driver->Wait(3);
  EXPECT_FALSE(FollowLesson(*driver));
}

TEST_F(Tutorials, ACellIsExplainedOnlyOnceTheLevelsPreviewIsOver) {
  cellsExplained = true;
  Play(Flower("0: {wood: 1}"));
  // The first start passed without an explanation because of the flag. Removing the mark makes the
  // wood owed again for the load below, whose preview is then timed.
  Preferences::Delete("TUT_WOOD_TILE");
  std::optional<double> over;
  // Subscribed before the level is loaded, so the end of its preview cannot be missed. An empty
  // value later means that the popup came while the preview was still on.
  StartLevelEvent::OnCompleteEvents.Subscribe(Owner::App(), [&] { over = Time::Now(); });
  Manager().LoadLevel(2);
  ASSERT_TRUE(
      driver->WaitUntil([] { return std::ranges::count(PopUp::ShownNames(), "ObjectiveTutorialPopup") > 0; }, 10));
  ASSERT_TRUE(over) << "explained during the preview";
  EXPECT_NEAR(Time::Now() - *over, TutorialConfig::LoadDefault().delayShowPopup, 0.1);
}

TEST_F(Tutorials, ACellIsExplainedOnlyOnceNoOtherPopupIsUp) {
  // Level 9 would otherwise open with a power-up's announcement, which would get in the way of the
  // tap on the hammer.
  powerUpsAnnounced = true;
  options.record = {"hammer=0"};
  Play(Flower("0: {wood: 1}"), 9);
  // Before the explanation's delay is over, the player asks for more hammers.
  Tap(*driver, "Hammer");
  // Waits a second beyond the explanation's delay, so that its absence shows it was held back by
  // the open popup and was not merely still to come.
  driver->Wait(TutorialConfig::LoadDefault().delayShowPopup + 1);
  ASSERT_EQ(PopUp::ShownNames(), std::vector<std::string>{"UIBuyBooster"});
  Tap(*driver, "Close");
  ASSERT_TRUE(
      driver->WaitUntil([] { return std::ranges::count(PopUp::ShownNames(), "ObjectiveTutorialPopup") > 0; }, 10));
  EXPECT_EQ(PopUp::ShownNames(), std::vector<std::string>{"ObjectiveTutorialPopup"});
}

}  // namespace
}  // namespace zantrix
