/*
 * Runs levels in the real game under a fixed seed, date and settings, and records how the score
 * stands after each move. `Play` relaunches the game when needed, lets `Show` load a fresh scene
 * and the level, then hands the driver to the bot. The driver is kept from game to game, so `Show`
 * sets the level number, the random seed and the save state anew each time.
 */
#include "levels/arena.h"

#include <algorithm>

#include "board/data/level_file.h"
#include "board/level_manager.h"
#include "board/sources/level_cache_supervisor.h"
#include "board/sources/level_sources.h"
#include "drive/bot.h"
#include "engine/core/random.h"
#include "engine/device/preferences.h"
#include "level/score/target_bar.h"
#include "level/tutorials/tutorial_levels.h"
#include "player/database.h"

namespace zantrix::levels {
namespace {

/// Together these make two seconds of play a frame, which is longer than any pour.
constexpr float kLongFrame = 1.0f / 3;
constexpr float kTimeScale = 6;
/// Analytics that no server takes pile up.
constexpr int kGamesPerLaunch = 30;

// Holds a view and not a copy, so the text has to outlive it. The number asked for only labels the
// text and does not choose it.
class LevelFromText : public Object, public ILevelAsset {
 public:
  explicit LevelFromText(std::string_view text) : text(text) {}
  std::shared_ptr<Level> Load(int level) override { return ParseLevel(text, fmt::format("level {}", level)); }

 private:
  std::string_view text;
};

/// A fixed day, and ports at which nothing listens.
DriverOptions ArenaOptions(bool longFrames) {
  using namespace std::chrono;
  return {.application = {.settings = {"server.port=9", "config.url=http://127.0.0.1:9",
                                       "analytics.url=http://127.0.0.1:9", "sandbox.ads=none"},
                          .seed = 1,
                          .now = sys_days(January / 4 / 2027) + hours(9)},
          .waitingFrame = longFrames ? kLongFrame : Driver::kFrame};
}

}  // namespace

// A binary search, so `progress` must never fall; the zeros from before the goals were met come
// first. With 0, 0, 40, 90 and a target of 50 it finds index 3, which makes 4 moves.
std::optional<int> Game::MovesToWin(int target) const {
  const auto reached = std::ranges::lower_bound(progress, target);
  return reached == progress.end() ? std::nullopt : std::optional<int>(reached - progress.begin() + 1);
}

Arena::Arena(bool longFrames) : longFrames(longFrames) { Launch(); }

void Arena::Launch() {
  driver.reset();
  driver.emplace(ArenaOptions(longFrames)).Settle();
  for (const auto* kind : {"GLASS", "LOCK_CHAIN", "ROOF", "WOOD", "PORTAL"}) {
    Preferences::SetInt(fmt::format("TUT_{}_TILE", kind), 1);
  }
  gamesSinceLaunch = 0;
}

void Arena::Show(int number, const std::string& text, std::uint64_t seed) {
  // A fresh scene ends whatever the last verdict set going.
  Database::SetLevel(number);
  Scenes::Load("InGame");
  driver->Step();
  Time::SetScale(longFrames ? kTimeScale : 1);
  // Seeded after the scene has loaded, so that random numbers drawn on the way do not shift those
  // of the level.
  Random::Seed(seed);
  LevelFromText source(text);
  Service<ILevelAsset>::Set(source);
  // Every game begins afresh, whatever the last one left in progress.
  LevelCacheSupervisor::SetHasSave(false);
  LevelManager::Instance()->LoadLevel(number);
}

Game Arena::Play(int number, const std::string& text, std::uint64_t seed, Player player) {
  // Only a new player is taught.
  const bool teaches = std::dynamic_pointer_cast<TeachingLevel>(LevelFromText(text).Load(number)) != nullptr;
  // Thirty games share a launch and the next one starts another; a lesson does so at once, which
  // also restarts the count.
  if (teaches || gamesSinceLaunch == kGamesPerLaunch) Launch();
  ++gamesSinceLaunch;
  Show(number, text, seed);

  Game game;
  BotOptions bot{.dragFrames = 1, .mostMoves = kMostMoves};
  bot.afterMove = [&] {
    const bool goalsMet = LevelManager::Instance()->GetLevelRequirementManager().IsMatchAllRequirements();
    game.progress.push_back(goalsMet ? TargetBar::CurrentScore() : 0);
  };
  if (player == Player::RandomDrops) {
    // A stream of its own, kept in the closure from move to move, makes the random picks
    // repeatable for a seed.
    bot.choose = [chance = RandomStream(seed)]() mutable {
      const std::vector<DropChoice> drops = PossibleDrops();
      return drops.empty() ? std::nullopt : std::optional(chance.Pick(drops));
    };
  }
  game.won = Autoplay(*driver, bot).won;
  return game;
}

}  // namespace zantrix::levels
