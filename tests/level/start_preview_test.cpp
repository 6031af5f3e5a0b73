/*
 * Loads a level and follows its start preview until StartLevelEvent reports completion. The first
 * test samples the popup while the goals are readable, then the moment the icons land, then the
 * total duration. The second runs the same start twice, to show that the layout does not drift
 * between levels.
 */
#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "level/goals/goal_counters.h"
#include "level/score/canvas_in_game.h"
#include "level/start/start_level_event.h"
#include "level/start/target_level_preview.h"
#include "support/level_fixture.h"
#include "support/levels.h"

namespace zantrix {
namespace {

using LevelStart = LevelTest;

TEST_F(LevelStart, ShowsTheLevelAndItsGoalsAndThenFliesThemToTheirCounters) {
  Play(Flower("0: {wood: 1}, 1: {wood: 1}, 2: {glass: 1, stack: R2}", "target: 120\ngoals: {glass: 1, wood: 2}"), 5);
  std::optional<double> over;
  StartLevelEvent::OnCompleteEvents.Subscribe(Owner::App(), [&] { over = Time::Now(); });
  // Taken before LoadLevel, so the measured span includes the opening pause.
  const double start = Time::Now();
  Manager().LoadLevel(5);

  driver->Wait(1);
  const Node& preview = PopUp::Get<TargetLevelPreview>()->GetNode();
  std::vector<std::string> texts;
  for (const auto& text : preview.GetAllInChildren<Text>()) texts.push_back(text->GetText());
  // A superset match, as the popup may hold other texts; "1" and "2" are the glass and wood
  // counts.
  EXPECT_THAT(texts, testing::IsSupersetOf({"LEVEL 5", "120", "1", "2"}));
  // The top bar's lower edge is still at or above the screen's upper edge, so the counters have
  // not slid in yet.
  EXPECT_GE(CanvasInGame::Instance()->GetNode().Find("Top")->WorldRect().min.y, Screen::Size().y);

  // The icons land just before the popup goes, and with it the group that holds them.
  const Node& group = *preview.Find("Targets");
  ASSERT_TRUE(driver->WaitUntil([&] { return !group.ActiveSelf(); }, 5));
  // Search::All, because the group that holds the icons is inactive by now.
  const auto icons = preview.GetAllInChildren<GoalRequirementVisual>(Search::All);
  const auto counters = CanvasInGame::Instance()->GetNode().GetAllInChildren<GoalCounter>();
  ASSERT_EQ(icons.size(), 2);
  ASSERT_EQ(counters.size(), 2);
  for (std::size_t goal = 0; goal < 2; ++goal) {
    EXPECT_LT(glm::distance(icons[goal]->GetNode().Position(), counters[goal]->GetNode().Find("Icon")->Position()), 1)
        << goal;
  }

  // The phases summed below come to 2.51 seconds, well inside this limit.
  ASSERT_TRUE(driver->WaitUntil([&] { return over.has_value(); }, 5));
  // A pause, the popup's entrance, the goals' pop, the time to read them, the swing and the flight.
  EXPECT_NEAR(*over - start, 0.25 + 0.25 + 0.35 + 0.9 + 0.6 + 0.16, 0.05);
  EXPECT_FALSE(preview.ActiveSelf());
}

TEST_F(LevelStart, ALoneScoreStandsInTheMiddleAgainAtTheNextLevel) {
  Play(Flower("", "target: 100"), 8);
  bool over = false;
  StartLevelEvent::OnCompleteEvents.Subscribe(Owner::App(), [&] { over = true; });
  for (int start = 0; start < 2; ++start) {
    // Without this reset the second pass would see the first start's flag and its final wait would
    // return at once.
    over = false;
    Manager().LoadLevel(8);
    driver->Wait(1.2);
    const Node& preview = PopUp::Get<TargetLevelPreview>()->GetNode();
    EXPECT_NEAR(preview.Find("Score")->WorldRect().Center().x, preview.Find("Panel")->WorldRect().Center().x, 1)
        << start;
    ASSERT_TRUE(driver->WaitUntil([&] { return over; }, 5));
  }
}

}  // namespace
}  // namespace zantrix
