/*
 * Feeds signals to LevelRequirementManager through the message bus and reads back what each goal
 * has counted. Goal and Progress build the goals and their saved states, and Claimed looks a goal
 * up by its place in the level. Managers that took part in broadcasts are disposed of at the end,
 * because a disposed one no longer counts.
 */
#include "level/goals/level_requirement_manager.h"
#include "support/fixtures.h"

namespace zantrix {
namespace {

using Goals = SceneTest;

template <class T>
std::shared_ptr<T> Goal(int count) {
  auto goal = std::make_shared<T>();
  goal->count = count;
  return goal;
}

template <class T>
std::shared_ptr<CountRequirement::Saved> Progress(int claimed) {
  auto saved = std::make_shared<CountRequirement::Saved>();
  saved->requirementType = T().Kind();
  saved->claimed = claimed;
  return saved;
}

int Claimed(const LevelRequirementManager& goals, std::size_t index) {
  // A listener that does not count makes the cast throw std::bad_cast, and a wrong index makes
  // `at` throw.
  return dynamic_cast<const ICountRequirementData&>(*goals.Listeners().at(index).listener).Claimed();
}

TEST_F(Goals, CountTheirOwnSignalsUpToWhatTheyAskFor) {
  struct Case {
    int count;
    std::vector<int> signals;
    int claimed;
    bool met;
  };
  // A goal of 0 is met from the start and stays at 0. Four signals against 3 stop at 3, and a
  // single signal of 5 against 2 is cut to 2.
  for (const auto& [count, signals, claimed, met] :
       {Case{0, {1, 1}, 0, true}, Case{3, {1, 1}, 2, false}, Case{3, {1, 1, 1, 1}, 3, true}, Case{2, {5}, 2, true}}) {
    LevelRequirementManager goals({Goal<RoofCountRequirement>(count)});
    for (const int signal : signals) {
      MessageBus::Broadcast(RoofSignal{{.count = signal}});
      // Wood signals must leave the roof goal untouched.
      MessageBus::Broadcast(WoodSignal{{.count = signal}});
    }
    EXPECT_EQ(Claimed(goals, 0), claimed) << count;
    EXPECT_EQ(goals.IsMatchAllRequirements(), met) << count;
    goals.Dispose();
  }
}

TEST_F(Goals, AreMetAllTogetherAndStopCountingWhenDisposed) {
  EXPECT_TRUE(LevelRequirementManager().IsMatchAllRequirements());
  EXPECT_TRUE(LevelRequirementManager().ToSaved().empty());

  LevelRequirementManager goals({Goal<GemCountRequirement>(1), Goal<LockChainCountRequirement>(1)});
  MessageBus::Broadcast(GemSignal{});
  EXPECT_FALSE(goals.IsMatchAllRequirements());
  goals.Dispose();
  MessageBus::Broadcast(LockChainSignal{});
  EXPECT_EQ(Claimed(goals, 1), 0);
}

TEST_F(Goals, ComeBackAsTheyWereLeftInTheLevelsOrder) {
  LevelRequirementManager goals({Goal<GlassTileCountRequirement>(2), Goal<WoodTileCountRequirement>(3)});
  // A level may have been made easier, or have lost a goal, since it was saved.
  goals.Load({Progress<WoodTileCountRequirement>(5), Progress<RoofCountRequirement>(1),
              Progress<GlassTileCountRequirement>(1)});
  EXPECT_EQ(Claimed(goals, 0), 1);
  EXPECT_EQ(Claimed(goals, 1), 5);
  EXPECT_FALSE(goals.IsMatchAllRequirements());

  const SavedRequirements saved = goals.ToSaved();
  ASSERT_EQ(saved.size(), 2);
  EXPECT_EQ(saved[0]->requirementType, GlassTileCountRequirement().Kind());
  EXPECT_EQ(saved[1]->requirementType, WoodTileCountRequirement().Kind());
  EXPECT_EQ(dynamic_cast<const CountRequirement::Saved&>(*saved[1]).claimed, 5);
  goals.Dispose();
}

TEST_F(Goals, ALevelWithTwoOfAKindIsRefused) {
  EXPECT_THROW(LevelRequirementManager({Goal<WoodTileCountRequirement>(1), Goal<WoodTileCountRequirement>(2)}),
               DataError);
}

}  // namespace
}  // namespace zantrix
