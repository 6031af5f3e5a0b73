/*
 * Places two groups of three R hexagons on a level with target 20. Play counts compared with their
 * starting values show that the first placement ticks and the second, which reaches 20, also
 * chimes.
 */
#include "engine/audio/speaker.h"
#include "level/score/target_bar.h"
#include "support/level_fixture.h"
#include "support/levels.h"

namespace zantrix {
namespace {

using ScoreBar = LevelTest;

TEST_F(ScoreBar, EachHexagonThatLandsTicksAndTheOneThatFillsTheBarChimesOnce) {
  Play(Flower("0: {stack: R4}", "target: 20"));
  const auto played = [](const char* clip) { return Speaker::TimesPlayed(clip); };
  // Read before the first placement, so that earlier plays cancel out.
  const int ticks = played("Sfx/goal_tick");
  const int chimes = played("Sfx/goal_done");

  Place("R6", 3);
  driver->Wait(3);
  EXPECT_EQ(TargetBar::CurrentScore(), 10);
  EXPECT_EQ(played("Sfx/goal_tick"), ticks + 1);
  EXPECT_EQ(played("Sfx/goal_done"), chimes);

  Place("R10", 3);
  driver->Wait(3);
  EXPECT_EQ(TargetBar::CurrentScore(), 20);
  EXPECT_EQ(played("Sfx/goal_tick"), ticks + 2);
  EXPECT_EQ(played("Sfx/goal_done"), chimes + 1);
}

}  // namespace
}  // namespace zantrix
