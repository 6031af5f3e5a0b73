/*
 * Drops stacks on a board and tests the run that follows, in which matching top colours pour
 * together, runs of ten or more clear, and whatever is uncovered or freed goes on pouring. A
 * BoardSignal marks the end of a run, and the fixture counts these in settled, which tests reset
 * before a move. The last test plays thousands of random drops and keeps its own account of the
 * pieces.
 */
#include "board/input/move_bounding_box.h"
#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "framework/widgets/block_ui.h"
#include "level/score/target_bar.h"
#include "support/level_fixture.h"
#include "support/levels.h"

namespace zantrix {
namespace {

class Merge : public LevelTest {
 protected:
  void SetUp() override {
    Start();
    MessageBus::Subscribe<BoardSignal>(Owner::App(), [this](const BoardSignal&) { ++settled; });
  }

  /// Every piece rests where its place in the stack says, and the count above it is right.
  static void ExpectTidyBoard() {
    for (const auto& cell : LevelManager::CurrentBoard()->TileEntities()) {
      for (int index = 0; const auto& piece : cell->HexEntities()) {
        const Node& node = piece->GetNode();
        ASSERT_LT(glm::distance(node.LocalPosition(), cell->StackPosition(index++)), 1e-3) << cell->ToString();
        // The product equals up only if the piece stands upright at a vertical world scale of 1. A
        // turn about the vertical axis is not noticed.
        ASSERT_LT(glm::distance(node.LocalRotation() * kUp * node.WorldScale(), kUp), 1e-3) << cell->ToString();
      }
      const Node& label = *cell->GetNode().Find("Count");
      const bool shown = !cell->Empty() && cell->ShouldShowCount();
      // The label is hidden by scaling it to 0, so the bool serves as the expected scale, 0 or 1.
      ASSERT_NEAR(label.LocalScale().x, shown, 1e-3) << cell->ToString();
      if (shown) {
        ASSERT_EQ(label.Get<Text>()->GetText(), std::to_string(cell->TopColorCount()));
      }
    }
  }

  int settled = 0;
};

TEST_F(Merge, PoursAndClearsFollowTheRulesAndTheirTieBreaks) {
  // Stacks are written bottom to top, and the drop goes to the middle cell 3. In the case of ten,
  // GR5 and BR5 both have two runs, so the dropped stack pulls and holds R10; that clears for 10
  // points, and the G beneath then pulls the G of cell 6 to make G2. In the last case R10 clears
  // and breaks the glass, which frees B4 to join B6 for another 10.
  const struct {
    const char* rule;
    const char* legend;
    const char* dropped;
    const char* result;
    int score;
  } cases[] = {
      {"nothing matches", "0: {stack: B}", "R2", "B - - R2 - - -", 0},
      {"equal runs: the dropped stack pulls", "0: {stack: BR}", "GR2", "B - - GR3 - - -", 0},
      {"fewer runs pull", "0: {stack: R}", "GR2", "R3 - - G - - -", 0},
      {"a tie goes by link order, not by index", "1: {stack: R}, 5: {stack: R2}", "GR", "- - - G - R4 -", 0},
      {"the fewest runs win over link order", "0: {stack: BR}, 6: {stack: R}", "YGR", "B - - YG - - R3", 0},
      {"a black top run is not counted", "0: {stack: K}", "K2", "- - - K3 - - -", 0},
      {"what a pour uncovers pours on", "0: {stack: BR}, 2: {stack: B}", "R", "B2 - - R2 - - -", 0},
      {"nine do not clear", "0: {stack: R5}", "G3R4", "R9 - - G3 - - -", 0},
      {"ten do, and what lay under them pours", "0: {stack: BR5}, 6: {stack: G}", "GR5", "B - - G2 - - -", 10},
      {"two stacks clear in one pass", "0: {stack: B12}", "R10", "- - - - - - -", 22},
      {"covers hold their stacks, but planks do not",
       "0: {glass: 1, stack: R}, 1: {roof: 1, stack: R}, 2: {chains: B, stack: R}, 4: {wood: 1, stack: R}", "R",
       "R R R R2 - - -", 0},
      {"a freed stack pours in the same run", "0: {glass: 1, stack: B4}", "B6R10", "- - - - - - -", 20},
  };
  for (const auto& [rule, legend, dropped, result, score] : cases) {
    SCOPED_TRACE(rule);
    Play(Flower(legend));
    settled = 0;
    Place(dropped, 3);
    EXPECT_EQ(Stacks(), result);
    EXPECT_EQ(TargetBar::CurrentScore(), score);
    EXPECT_EQ(settled, 1);
    ExpectTidyBoard();
  }
}

TEST_F(Merge, AClearScoresAtOnceAndStrikesItsNeighboursAtItsEnd) {
  Play(Flower("0: {wood: 1}"));
  double started = 0;
  double struck = 0;
  TileEntity::OnCompleteEat.Subscribe(
      Owner::App(), [&](TileEntity& cell, HexColor color, int left, int amount, float time) {
        started = Time::Now();
        EXPECT_EQ(std::tuple(cell.TileIndex(), color, left, amount), std::tuple(3, HexColor::RED, 2, 12));
        EXPECT_FLOAT_EQ(time, 1.4f);
        EXPECT_EQ(TargetBar::CurrentScore(), 12);
      });
  MessageBus::Subscribe<WoodSignal>(Owner::App(), [&](const WoodSignal&) { struck = Time::Now(); });
  Place("B2R12", 3);
  // The neighbours are struck 0.1 seconds before the 1.4 that the event reports as its length.
  EXPECT_NEAR(struck - started, 1.3, 0.03);
}

TEST_F(Merge, AStackDroppedDuringARunJoinsThatRun) {
  Play(Flower("0: {stack: R9}, 4: {stack: B}"));
  Deal({"R", "B2", "Y"});
  Drop(*driver, 0, 1);
  // R completes ten on cell 1 while B2 lands beside the B of cell 4. Both are resolved under one
  // signal, which is why settled is still 0 here and 1 at the end.
  Drop(*driver, 1, 6);
  EXPECT_EQ(settled, 0);
  driver->Settle();
  EXPECT_EQ(Stacks(), "- - - - - - B3");
  EXPECT_EQ(settled, 1);

  Manager().SetStopCheckQueue(true);
  Manager().QueueCheck(Cell(6));
  EXPECT_FALSE(Manager().IsLock());
}

TEST_F(Merge, LoadingALevelAbandonsTheRun) {
  Play(Flower("0: {stack: R9}"));
  for (const float seconds : {0.1f, 0.9f, 1.6f}) {
    Deal({"R", "B"});
    Drop(*driver, 0, 3);
    driver->Wait(seconds);
    // Queues a further check while the run is under way, so that loading has both a running and a
    // waiting check to drop.
    Manager().QueueCheck(Cell(0));
    // The move is saved from its release: forgotten, as by a retry, the level begins afresh.
    Manager().Clear();
    Manager().LoadLevel(2);
    EXPECT_FALSE(Manager().IsLock());
    driver->Wait(4);
    EXPECT_EQ(Stacks(), "R9 - - - - - -");
    EXPECT_EQ(TargetBar::CurrentScore(), 0);
    EXPECT_FALSE(Scenes::Find<BlockUIInGame>());
  }
  EXPECT_EQ(settled, 0);
}

TEST_F(Merge, ThousandsOfRandomDropsNeitherMakeNorLoseAPiece) {
  std::string endless(kEveryKindOfCell);
  // Raises the target far out of reach, so that clears during the drops do not win the level.
  Play(endless.replace(endless.find("400"), 3, "1000000"));
  Time::SetScale(20);

  using Tally = std::map<HexColor, int>;
  Tally expected;
  TileEntity::OnCompleteEat.Subscribe(
      Owner::App(), [&](TileEntity&, HexColor color, int, int amount, float) { expected[color] -= amount; });
  const auto onBoard = [] {
    Tally tally;
    for (const auto& cell : LevelManager::CurrentBoard()->TileEntities()) {
      for (const HexColor color : cell->Colors()) ++tally[color];
    }
    return tally;
  };
  // Takes the items by value, so filtering leaves the caller's list alone. Both not_fn and
  // erase_if accept member functions as the test through this wrapping.
  const auto those = [](auto items, auto test) {
    std::erase_if(items, std::not_fn(test));
    return items;
  };

  RandomStream chance(7);
  expected = onBoard();
  for (int drop = 0; drop < 2000; ++drop) {
    const auto free = those(LevelManager::CurrentBoard()->TileEntities(), &TileEntity::Available);
    // Reloads while one cell is still free, since a drop there could fill the board. The account
    // starts again from the new board, and the round counts as one of the 2000.
    if (free.size() < 2) {
      Manager().LoadLevel(2);
      driver->Settle();
      expected = onBoard();
      continue;
    }
    const auto filled = those(Manager().GetSpawnerEntity()->BoundingBoxes(), std::not_fn(&BoundingBox::Empty));
    BoundingBox& slot = *chance.Pick(filled);
    // The colours must be added before the move, which empties the slot. Clears are subtracted by
    // the subscription above.
    for (const HexColor color : ColorsOf(slot.Entities())) ++expected[color];
    settled = 0;
    MoveBoundingBox::CompleteMove(slot, *chance.Pick(free));
    driver->WaitUntil([] { return BoardActivity().empty(); });
    driver->Step();

    // A colour that has cleared entirely stays in the account with 0, but onBoard has no entry for
    // it, and the maps would then compare unequal.
    std::erase_if(expected, [](const auto& entry) { return entry.second == 0; });
    ASSERT_EQ(onBoard(), expected) << "drop " << drop;
    ASSERT_EQ(settled, 1) << "drop " << drop;
    ASSERT_TRUE(std::ranges::none_of(LevelManager::CurrentBoard()->TileEntities(), &TileEntity::IsEat));
    if (drop % 20 > 0) continue;
    ExpectTidyBoard();
    // Every twentieth drop, the pieces in the scene must equal those on the board plus those in
    // the tray, which exposes entities left behind by a pour or a clear.
    std::size_t held = 0;
    for (const auto& [color, count] : expected) held += count;
    for (const HexColors& stack : Manager().GetSpawnerEntity()->Colors()) held += stack.size();
    ASSERT_EQ(Scenes::FindAll<HexEntity>().size(), held);
  }
}

}  // namespace
}  // namespace zantrix
