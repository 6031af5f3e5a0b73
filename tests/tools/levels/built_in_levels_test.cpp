/*
 * Holds the whole set of built-in levels to its rules. The first tests load every level and
 * compare it with the ones before it, for shape, contents, new kinds of cell and recurring goals.
 * Difficulty is checked twice: against the stored measurements, which is quick, and by letting the
 * bot play. How many levels the bot plays, and whether a level is tuned again, depends on whether
 * the build is optimised.
 */
#include <set>

#include <gmock/gmock.h>

#include "board/sources/level_sources.h"
#include "levels/audit.h"
#include "levels/measurement.h"
#include "levels/project_files.h"
#include "levels/tuner.h"
#include "player/constants.h"
#include "support/fixtures.h"

namespace zantrix::levels {
namespace {

constexpr int kLevels = BuildConstant::MAX_LEVEL;
#ifdef __OPTIMIZE__
// GCC and Clang define `__OPTIMIZE__` when they optimise.
constexpr bool kOptimised = true;
#else
constexpr bool kOptimised = false;
#endif

using BuiltInLevels = SceneTest;

std::shared_ptr<Level> Load(int number) { return LoadLevelAssetFromAddress().Load(number); }

// A set, so ten cells of wood count as one kind. A level with only plain cells gives an empty set.
std::set<Kind> SpecialKinds(const Level& level) {
  std::set<Kind> kinds;
  for (const auto& tile : level.map->Tiles) kinds.insert(KindOf(*tile));
  kinds.erase(Kind::plain);
  return kinds;
}

TEST_F(BuiltInLevels, AreSoundAndVaried) {
  std::vector<Silhouette> shapes;
  std::set<std::string> contents;
  std::set<std::size_t> colorCounts;
  int withStacks = 0;
  for (int number = 1; number <= kLevels; ++number) {
    SCOPED_TRACE(number);
    const auto level = Load(number);
    EXPECT_THAT(Flaws(*level), testing::IsEmpty());
    EXPECT_THAT(level->map->Size(), testing::AllOf(testing::Ge(10), testing::Le(37)));
    shapes.push_back(SilhouetteOf(*level->map));
    // Compares this level's shape, just added, with the one before. Level 1 has none before it,
    // and the first half of the condition keeps the index from going below zero.
    EXPECT_TRUE(number == 1 || shapes[number - 1] != shapes[number - 2]);
    colorCounts.insert(level->spawn->colors.size());
    withStacks += level->saved != nullptr;
    const std::string text = ReadFile(LevelFile(number));
    // Takes the text from "board:" up to "colors:" and fails when an earlier level had the same.
    // Two levels that differ only outside that stretch therefore count as duplicates.
    EXPECT_TRUE(contents.insert(text.substr(text.find("board:"), text.find("colors:") - text.find("board:"))).second);
  }
  EXPECT_GE(std::set(shapes.begin(), shapes.end()).size(), 40u);
  // The set is sorted, so this demands that each of these counts occurs and no other does.
  EXPECT_THAT(colorCounts, testing::ElementsAre(3, 4, 5, 6, 7, 8));
  EXPECT_GT(withStacks, kLevels * 3 / 4);
  EXPECT_THAT(Flaws(*LoadLevelForRecording().Load(1)), testing::IsEmpty());
}

TEST_F(BuiltInLevels, BringInEachSpecialCellAloneAndKeepEveryGoalComing) {
  constexpr int kLongestAbsence = 15;
  std::map<Kind, int> arrivals;
  std::map<std::string, int> goalLastSeen;
  for (int number = 1; number <= kLevels; ++number) {
    SCOPED_TRACE(number);
    const auto level = Load(number);
    const std::set<Kind> kinds = SpecialKinds(*level);
    for (const Kind kind : kinds) {
      // `emplace` succeeds only for a kind not met before, so `arrivals` keeps the first level of
      // each. That level may hold no other special kind and has to be among the first 45.
      if (arrivals.emplace(kind, number).second) EXPECT_TRUE(kinds.size() == 1 && number <= 45);
    }
    for (const auto& goal : level->requirements) goalLastSeen[goal->Kind()] = number;
    // A goal is tracked from its first appearance on. One last seen in level 20 may be missing up
    // to level 35, and has to be back in level 36.
    for (const auto& [goal, seen] : goalLastSeen) ASSERT_LE(number - seen, kLongestAbsence) << goal;
  }
  EXPECT_EQ(arrivals, Plan::Read().arrivals);
  EXPECT_EQ(arrivals.size(), 8u);
  EXPECT_EQ(goalLastSeen.size(), 5u);
}

/// Guards against committing a run of scripts/levels that went wrong.
TEST_F(BuiltInLevels, WereMeasuredToRiseInWaves) {
  const std::vector<Measurement> levels = Measurement::ReadAll();
  ASSERT_EQ(std::ssize(levels), kLevels);
  // The share of games won over the levels from `first` to `last`, all games pooled. The member
  // pointer chooses whose wins are counted, the bot's or those of random play.
  const auto rate = [&](int Measurement::*wins, int first, int last, int step = 1) {
    float won = 0;
    float played = 0;
    for (int number = first; number <= last; number += step, played += Measurement::kGames) {
      won += levels[number - 1].*wins;
    }
    return won / played;
  };
  const auto bot = &Measurement::botWins;
  EXPECT_GE(rate(bot, 1, 50), 0.75f);
  EXPECT_NEAR(rate(bot, 51, kLevels), 0.65f, 0.15f);
  EXPECT_LT(rate(bot, 301, kLevels), rate(bot, 51, 150));
  // Levels 20, 30, 40 and so on are the crests: together they must be won less often than the
  // levels right after them, by more than 0.25. Rates of 0.45 and 0.75 pass, 0.55 and 0.75 do not.
  EXPECT_LT(rate(bot, 20, kLevels, 10) + 0.25f, rate(bot, 21, kLevels, 10));
  EXPECT_LT(rate(&Measurement::randomWins, 50, kLevels), 0.2f);
  for (const Measurement& level : levels) {
    SCOPED_TRACE(level.ToCsv());
    // With equal bounds, `rate` covers a single level.
    EXPECT_GE(rate(bot, level.level, level.level), level.level <= 10 ? 0.95f : 0.2f);
    EXPECT_LE(level.medianMoves, 120);
    if (level.level <= 10) EXPECT_TRUE(level.fewestMoves >= 8 && level.mostMoves <= 30);
  }
}

/// The parameter is the first level of a share of them. A build that is not optimised plays only a sample.
class EveryLevel : public testing::TestWithParam<int> {
 public:
  static constexpr int kShares = 8;
};

TEST_P(EveryLevel, IsWonByTheBot) {
  constexpr int kSeeds = 30;
  constexpr int kSampleStep = 199;
  Arena arena;
  // Optimised, share 3 plays levels 3, 11, 19 and so on, and the eight shares together cover each
  // level once. Otherwise it plays 3, 202 and so on.
  for (int number = GetParam(); number <= kLevels; number += kOptimised ? kShares : kSampleStep) {
    const std::string text = ReadFile(LevelFile(number));
    // Stops at the first seed that wins. Thirty losses leave `seed` at 31, which fails the check
    // below.
    int seed = 1;
    while (seed <= kSeeds && !arena.Play(number, text, seed).won) ++seed;
    EXPECT_LE(seed, kSeeds) << "level " << number;
  }
}

// `Range` leaves out its end, so the parameters are 1 to 8.
INSTANTIATE_TEST_SUITE_P(BuiltInLevels, EveryLevel, testing::Range(1, EveryLevel::kShares + 1));

TEST(LevelArena, AGameDependsNeitherOnTheLengthOfFramesNorOnEarlierGames) {
  const std::string text = ReadFile(Assets::File("Data/RecordingLevel/level 1.asset"));
  const Game atNormalSpeed = Arena(false).Play(20, text, 1);
  // Makes sure the game is long enough for the comparisons to mean something.
  ASSERT_GT(atNormalSpeed.progress.size(), 30u);
  Arena arena;
  // Shows that the comparison can tell two games apart, and gives the arena an earlier game that
  // could leave traces in the next.
  EXPECT_NE(arena.Play(20, text, 2), atNormalSpeed);
  EXPECT_EQ(arena.Play(20, text, 1), atNormalSpeed);
}

// It plays dozens of games, which only an optimised build does in good time.
#ifdef __OPTIMIZE__
TEST(LevelTuner, MakesTheCommittedLevelAgain) {
  constexpr int kNumber = 20;
  Arena arena;
  // Compares whole texts, so tuning has to be repeatable down to the character.
  EXPECT_EQ(Tune(arena, Plan::Read().Briefs().at(kNumber)).text, ReadFile(LevelFile(kNumber)))
      << "the rules, the bot or the plan have changed: run scripts/levels";
}
#endif

}  // namespace
}  // namespace zantrix::levels
