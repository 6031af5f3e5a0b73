#include <algorithm>
#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/killed_game.h"

namespace zantrix {
namespace {

using engine::Json;

/// Points of each sequence at which the game is killed, spread evenly from its start to its end.
constexpr int kPoints = 16;

/// Monday, which is day 83055 of the day numbers that the daily rewards and tasks store.
const std::vector<std::string> kOptions = {"--seed", "1", "--now", "2027-01-04T09:00:00Z"};
const std::vector<std::string> kFirstStart = {"settle"};
/// The reward popup that a grant has opened, claimed, and its gifts flown to their counters.
const std::vector<std::string> kTakeReward = {"settle", "tap Claim", "wait 3"};

std::vector<std::string> Then(std::vector<std::string> steps, const std::vector<std::string>& more) {
  steps.insert(steps.end(), more.begin(), more.end());
  return steps;
}

/// The rewards and purchases outside a level, each from the tap that starts it to its gifts landing.
std::vector<KillSequence> Sequences() {
  return {
      {.name = "DailyReward",
       .options = kOptions,
       .preset = {"--record", "level=30", "--record", "coin=0"},
       .prepare = kFirstStart,
       .lead = {"settle", "tap Daily", "settle"},
       .steps = Then({"tap Collect"}, kTakeReward)},
      {.name = "DailyRewardByVideo",
       .options = kOptions,
       .preset = {"--record", "level=30", "--record", "coin=0", "--record", "dailyRewardDay=83055", "--record",
                  "dailyRewardMilestone=2"},
       .prepare = kFirstStart,
       // Until a video is ready.
       .lead = {"settle", "tap Daily", "settle", "wait 5"},
       .steps = Then({"tap Collect", "wait 8"}, kTakeReward)},
      {.name = "WheelSpin",
       .options = kOptions,
       .preset = {"--record", "level=30", "--record", "winCount=5"},
       .prepare = kFirstStart,
       .lead = {"settle", "tap Wheel", "settle"},
       .steps = Then({"tap SPIN", "wait 9"}, kTakeReward)},
      {.name = "TaskStarAndChest",
       .options = kOptions,
       .preset = {"--record", "level=30", "--record", "dailyTaskDay=83055", "--record",
                  R"(playerDailyTaskData={"resultStreak":[1,1,1,1,1]})"},
       .prepare = kFirstStart,
       .lead = {"settle"},
       // The first opening explains itself before the stars fly.
       .steps = Then({"tap Tasks", "settle", "tap Back"}, kTakeReward)},
      {.name = "PowerUpForCoins",
       .options = kOptions,
       // A level that introduces no cell, whose explanation would open over the reward popup.
       .preset = {"--record", "level=52", "--record", "coin=1000", "--record", "hammer=0"},
       .prepare = kFirstStart,
       // The hammer is shown as new, and its lesson opens its offers, since there are none left.
       .lead = {"settle", "tap PLAY", "settle", "tap Claim", "settle", "tap Hammer", "settle"},
       .steps = Then({"tap 250"}, kTakeReward)},
      {.name = "Pack",
       .options = kOptions,
       .preset = {"--record", "level=45"},
       .prepare = kFirstStart,
       .lead = {"settle", "tap ShopTab", "settle"},
       .steps = Then({"tap $4.99", "settle", "tap Pay"}, kTakeReward)},
      {.name = "BundlePart",
       .options = kOptions,
       .preset = {"--record", "level=45"},
       .prepare = kFirstStart,
       .lead = {"settle", "tap SuperHexBundleButton", "settle"},
       .steps = Then({"tap $1.99", "settle", "tap Pay"}, kTakeReward)},
  };
}

/// Each sequence is prepared and measured once, when its first point runs.
const KillBench& Bench(std::size_t sequence) {
  static std::vector<std::unique_ptr<KillBench>> benches(Sequences().size());
  if (!benches[sequence]) benches[sequence] = std::make_unique<KillBench>(Sequences()[sequence]);
  return *benches[sequence];
}

struct Point {
  std::size_t sequence = 0;
  int index = 0;

  friend void PrintTo(const Point& point, std::ostream* out) {
    *out << Sequences()[point.sequence].name << " " << point.index;
  }
};

class KilledMeta : public testing::TestWithParam<Point> {};

// A kill at any frame, with a pause first or without, leaves the player holding what a player who closed the game at
// that frame holds, at the next start and at the one after. Each sequence grants one reward or purchase, which such a
// player has whole or not at all: what was cut short is finished as the game comes back, or was never begun.
TEST_P(KilledMeta, HoldsWhatAClosedGameHoldsAndAllOrNothingOfTheGrant) {
  const KillBench& bench = Bench(GetParam().sequence);
  const long frame = bench.Point(GetParam().index, kPoints);
  SCOPED_TRACE(testing::Message() << "killed at frame " << frame << " of " << bench.Length());
  const AfterCut closed = bench.Cut(frame, Ending::closed);
  const Json held = Holdings(closed.first.at("record"));
  EXPECT_EQ(Holdings(closed.second.at("record")), held);

  const Json before = Holdings(bench.Cut(0, Ending::closed).first.at("record"));
  const Json after = Holdings(bench.Cut(bench.Length(), Ending::closed).first.at("record"));
  EXPECT_TRUE(held == before || held == after)
      << held.dump() << "\nbefore: " << before.dump() << "\nafter: " << after.dump();

  for (const Ending ending : {Ending::killed, Ending::pausedAndKilled}) {
    SCOPED_TRACE(ending == Ending::killed ? "killed" : "paused and killed");
    const AfterCut killed = bench.Cut(frame, ending);
    EXPECT_EQ(Holdings(killed.first.at("record")), held);
    EXPECT_EQ(Holdings(killed.second.at("record")), held);
    // None kept twice, and none lost but what the stop that a killed game never heard would have logged.
    EXPECT_TRUE(std::ranges::includes(closed.analytics, killed.analytics))
        << testing::PrintToString(killed.analytics) << " beside " << testing::PrintToString(closed.analytics);
    EXPECT_THAT(LostAnalytics(closed, killed),
                testing::IsSubsetOf(ending == Ending::killed ? LoggedAtAStop() : std::vector<std::string>()));
  }
}

std::vector<Point> Points() {
  std::vector<Point> points;
  for (std::size_t sequence = 0; sequence < Sequences().size(); ++sequence) {
    for (int i = 0; i < kPoints; ++i) points.push_back({sequence, i});
  }
  return points;
}

INSTANTIATE_TEST_SUITE_P(Sequences, KilledMeta, testing::ValuesIn(Points()),
                         [](const testing::TestParamInfo<Point>& point) {
                           return Sequences()[point.param.sequence].name + "_" + std::to_string(point.param.index);
                         });

}  // namespace
}  // namespace zantrix
