/*
 * Plays small boards to check cells that are covered, locked, opened by a video or act as a
 * portal. The tests deal a `Flower` of seven cells from a line of cell settings, act on it with
 * stacks, taps or direct removals, and then read layers, drawn models, goal counts or saved state.
 * The video test puts in a service of its own, whose callbacks it calls itself.
 */
#include <gmock/gmock.h>

#include "board/cells/covered_tiles.h"
#include "board/cells/locked_tiles.h"
#include "board/view/cover_models.h"
#include "drive/gestures.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "player/database.h"
#include "sdk/ads/ad_services.h"
#include "support/level_fixture.h"
#include "support/levels.h"

namespace zantrix {
namespace {

using testing::ElementsAre;

class SpecialCells : public LevelTest {
 protected:
  // The cast to a reference throws `std::bad_cast` for a cell of another type.
  static int Layers(int cell) { return dynamic_cast<CoveredTileEntity&>(Cell(cell)).Layers(); }
  // In the order of the listeners: for `kGoals` that is glass, roof, chain, wood, gem.
  static std::vector<int> Claimed() {
    std::vector<int> counts;
    for (const auto& goal : Manager().GetLevelRequirementManager().Listeners()) {
      counts.push_back(dynamic_cast<ICountRequirementData&>(*goal.listener).Claimed());
    }
    return counts;
  }
  static std::size_t Drawn(int cell, std::string_view mesh) {
    return std::ranges::count(Cell(cell).GetNode().GetAllInChildren<MeshRenderer>(), mesh,
                              [](const auto& renderer) { return renderer->GetMesh().ToText(); });
  }
};

constexpr auto kCovers =
    "0: {glass: 2, stack: V2}, 1: {roof: 3, stack: O}, 2: {chains: RB, stack: Y2}, 4: {wood: 2}, 5: {portal: 0}";
constexpr auto kGoals = "target: 1000\ngoals: {glass: 1, roof: 2, chain: 1, wood: 1, gem: 3}";

TEST_F(SpecialCells, ClearsWearCoversAwayAndCountForTheGoals) {
  Play(Flower(kCovers, kGoals));
  const auto layers = [] { return std::array{Layers(0), Layers(1), Layers(2), Layers(4)}; };
  const auto models = [] {
    return std::array{Drawn(0, "glass_shell"), Drawn(1, "roof"), Drawn(2, "chain_link"), Drawn(4, "plank")};
  };
  // Two shells per glass layer, one roof per roof layer, twelve links per chain and two planks per
  // wood layer.
  EXPECT_THAT(models(), ElementsAre(4, 3, 24, 4));

  Place("B10", 3);
  driver->Wait(1);
  // Blue takes one layer of glass, roof and wood and, of the red and blue chains, the blue one.
  EXPECT_THAT(layers(), ElementsAre(1, 2, 1, 1));
  EXPECT_THAT(models(), ElementsAre(2, 2, 12, 2));
  // The roof counts each layer, the others only when their last one goes, so glass, chain and wood
  // are still at 0.
  EXPECT_THAT(Claimed(), ElementsAre(0, 1, 0, 0, 1));
  EXPECT_FALSE(Cell(4).Available());

  Place("G10", 3);
  // Green matches no chain, so cell 2 keeps its red one while the last glass and wood go.
  EXPECT_THAT(layers(), ElementsAre(0, 1, 1, 0));
  EXPECT_THAT(Claimed(), ElementsAre(1, 2, 0, 1, 2));
  EXPECT_TRUE(Cell(4).Available());
  EXPECT_FALSE(Manager().GetLevelRequirementManager().IsMatchAllRequirements());

  Place("R10", 3);
  driver->Wait(1);
  EXPECT_THAT(models(), ElementsAre(0, 0, 0, 0));
  EXPECT_THAT(Claimed(), ElementsAre(1, 2, 1, 1, 3)) << "the third roof is beyond the goal";
  EXPECT_TRUE(Manager().GetLevelRequirementManager().IsMatchAllRequirements());
  EXPECT_EQ(Stacks(), "V2 O Y2 - - - -");
  EXPECT_FALSE(Cell(5).Available());
}

TEST_F(SpecialCells, APileOfPlanksShowsHowManyAreLeft) {
  Play(Flower("4: {wood: 6}"));
  const Node& count = *Cell(4).GetNode().Find("PlankCount");
  // Either way of hiding counts: an inactive node, or one shrunk to half size or less.
  const auto shown = [&] { return count.ActiveInTree() && count.LocalScale().x > 0.5f; };
  EXPECT_EQ(count.Get<Text>()->GetText(), "6");
  EXPECT_TRUE(shown());
  const float height = count.Position().y;

  Place("B10", 3);
  EXPECT_EQ(count.Get<Text>()->GetText(), "5");
  EXPECT_LT(count.Position().y, height) << "it rides on the pile";
  for (int plank = 0; plank < 5; ++plank) Cell(4).RemoveAllStack();
  driver->Wait(1);
  EXPECT_FALSE(shown());
}

TEST_F(SpecialCells, RemovalTakesOneLayerAndTheEndOfALevelTakesThemAll) {
  Play(Flower(kCovers, kGoals));
  for (const int cell : {0, 1, 2, 4}) Cell(cell).RemoveAllStack();
  driver->Wait(1);
  EXPECT_THAT((std::array{Layers(0), Layers(1), Layers(2), Layers(4)}), ElementsAre(1, 2, 1, 1));
  EXPECT_THAT(dynamic_cast<LockChainTileEntity&>(Cell(2)).GetChains(),
              ElementsAre(HexColor::NONE, HexColor::BLUE, HexColor::NONE));
  // The stacks under the covers are untouched: each call took a layer instead.
  EXPECT_EQ(Stacks(), "V2 O Y2 - - - -");

  Manager().SetStopCheckQueue(true);
  for (const int cell : {0, 2, 4}) dynamic_cast<ITweenDestroy&>(Cell(cell)).GetDestroyTween();
  driver->Wait(2);
  // Of the three stacks, only the one on cell 1 was left out of the destruction.
  EXPECT_EQ(Stacks(), "- O - - - - -");
  // The roof's 1 is from the removal above; there is no gem, since no stack was cleared.
  EXPECT_THAT(Claimed(), ElementsAre(1, 1, 1, 1, 0));
}

TEST_F(SpecialCells, APortalPaysItsCoinsAtOnce) {
  Play(Flower("0: {portal: 1}", "target: 1000\ngoals: {gem: 1}"));
  const int before = Database::Coin();
  Place("R10", 3);
  // No wait comes before this, so the coins must be booked as the clear happens, not when the
  // prize's animation ends.
  EXPECT_THAT(Database::Coin() - before, testing::AllOf(testing::Ge(10), testing::Le(20)));
  // This portal pays coins and no gem; with `portal: 0` in `kCovers`, each clear adds a gem.
  EXPECT_THAT(Claimed(), ElementsAre(0));
  driver->Wait(2);
  EXPECT_TRUE(std::ranges::none_of(Scenes::Roots(), [](Node* root) { return root->Name() == "Prize"; }));
}

TEST_F(SpecialCells, LocksOpenForTheirColourOrTheScore) {
  Play(Flower("0: {color: RED, point: 15}, 1: {point: 20}, 2: {point: 0}, 4: {point: 21}"));
  const auto open = [] {
    return std::array{Cell(0).Available(), Cell(1).Available(), Cell(2).Available(), Cell(4).Available()};
  };
  const auto number = [] { return Cell(0).GetNode().Find("Number")->Get<Text>()->GetText(); };
  EXPECT_THAT(open(), ElementsAre(false, false, true, false));

  Place("B10", 6);
  EXPECT_EQ(number(), "15");
  Place("R10", 6);
  // Ten red of the fifteen leave 5; the ten blue before them changed nothing.
  EXPECT_EQ(number(), "5");
  driver->Wait(1);
  // Ten blue and ten red make a score of 20, which opens the lock at 20 but not the one at 21.
  EXPECT_THAT(open(), ElementsAre(false, true, true, false));

  Place("R12", 6);
  driver->Wait(1);
  EXPECT_THAT(open(), ElementsAre(true, true, true, true));
  // The red pieces come to 10 + 12 = 22, but the claim stops at the 15 asked for.
  EXPECT_EQ(dynamic_cast<ColorTile::Saved&>(*Cell(0).ToSaved()).Claimed, 15);
}

/// Keeps the answers to the last request for the test to give.
struct HeldVideo : Object, IRewardedVideo {
  void Show(std::string placement, int, Callback onCompleted, Callback onFailed) override {
    asked.push_back(std::move(placement));
    complete = onCompleted;
    fail = onFailed;
  }

  std::vector<std::string> asked;
  Callback complete;
  Callback fail;
};

TEST_F(SpecialCells, AnAdvertisementCellOpensOnlyForAWatchedVideo) {
  Play(Flower("0: {ad: true}"));
  HeldVideo video;
  Service<IRewardedVideo>::Set(video);
  TapAt(*driver, CellPoint(0));
  video.fail();
  driver->Wait(3);
  EXPECT_FALSE(Cell(0).Available());

  TapAt(*driver, CellPoint(0));
  video.complete();
  EXPECT_TRUE(Cell(0).Available());
  TapAt(*driver, CellPoint(0));
  // Two requests for three taps: the last tap met an open cell.
  EXPECT_THAT(video.asked, ElementsAre("ads_tile", "ads_tile"));

  Manager().Save();
  Manager().LoadLevel(2);
  EXPECT_TRUE(Cell(0).Available()) << "it was saved while it opened";

  // Saved as the video is watched, with no pause to save it.
  Manager().Clear();
  Play(Flower("0: {ad: true}"));
  // Without this, the last check could pass on the cell that was saved open above.
  ASSERT_FALSE(Cell(0).Available());
  TapAt(*driver, CellPoint(0));
  video.complete();
  driver->CrashAndRestart();
  GoToLevel(*driver, 2);
  driver->Settle();
  EXPECT_TRUE(Cell(0).Available()) << "it was not saved as it opened";
}

TEST_F(SpecialCells, ALongChainHangsStraightDownFromItsLastPattern) {
  Play(Flower("0: {chains: R, stack: G5}, 6: {chains: R}"));
  const auto half = [](int cell) -> Node& { return *Cell(cell).GetNode().Find("Left1"); };
  const auto& links = half(0).Children();
  ASSERT_EQ(links.size(), 9);
  // Link 8 hangs 0.1 below link 4 with no sideways shift.
  EXPECT_LT(glm::distance(links[8]->LocalPosition(), links[4]->LocalPosition() - kUp * 0.1f), 1e-5);
  EXPECT_NEAR(links[8]->Position().y, 0, BoardHelper::kPieceHeight);
  EXPECT_EQ(half(0).GetInChildren<MeshRenderer>()->GetMaterial(), half(6).GetInChildren<MeshRenderer>()->GetMaterial());
}

}  // namespace
}  // namespace zantrix
