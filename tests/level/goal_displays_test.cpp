/*
 * Loses the same level three times to check that the goal displays are rebuilt for each attempt
 * and do not pile up.
 */
#include "drive/gestures.h"
#include "level/end/result_popups.h"
#include "level/goals/goal_counters.h"
#include "level/score/canvas_in_game.h"
#include "level/start/target_level_preview.h"
#include "support/level_fixture.h"
#include "support/levels.h"

namespace zantrix {
namespace {

using GoalDisplays = LevelTest;

template <class Entry, class Place>
std::size_t EntriesIn() {
  // `template` is needed because the node's type depends on Place.
  return PopUp::Get<Place>()->GetNode().template GetAllInChildren<Entry>(Search::All).size();
}

TEST_F(GoalDisplays, AreMadeAfreshForEveryStartAndEveryLoss) {
  // Full once a stack lands in the middle, as the wood cell takes none.
  Play(Flower("0: {stack: R2}, 1: {stack: G2}, 2: {stack: B2}, 4: {stack: Y2}, 5: {stack: R2}, 6: {wood: 1}",
              "target: 1000\ngoals: {roof: 2, wood: 1}"));
  // Two goals give two entries in each display; entries left over from the attempt before would
  // make it 4 on the second.
  for (int attempt = 0; attempt < 3; ++attempt) {
    SCOPED_TRACE(attempt);
    EXPECT_EQ(CanvasInGame::Instance()->GetNode().GetAllInChildren<GoalCounter>().size(), 2);
    EXPECT_EQ((EntriesIn<GoalRequirementVisual, TargetLevelPreview>()), 2);
    Place("C2", 3);
    ASSERT_TRUE(Scenes::Find<LosePopUp>());
    EXPECT_EQ((EntriesIn<LoseRequirementVisual, LosePopUp>()), 2);
    TapAndSettle("Retry");
  }
}

}  // namespace
}  // namespace zantrix
