#include "drive/bot.h"

#include <algorithm>

#include "board/cells/locked_tiles.h"
#include "board/level_manager.h"
#include "board/sources/level_cache_supervisor.h"
#include "drive/board.h"
#include "drive/lessons.h"
#include "level/end/win_lose_manager.h"

namespace zantrix {
namespace {

/// An advertisement break, say, holds the board for a while.
constexpr float kRetrySeconds = 1;
constexpr int kMostRetries = 15;

bool AnyLockIsOpening() {
  return std::ranges::any_of(LevelManager::CurrentBoard()->TileEntities(), [](const Ref<TileEntity>& cell) {
    const auto locked = cell.As<NumberedTileEntity>();
    return locked && locked->IsOpening();
  });
}

/// One game of the bot's.
class Game : public Object {
 public:
  Game(Driver& driver, const BotOptions& options) : driver(driver), options(options) {
    WinLoseManager::OnLose.Subscribe(this, [this] { lost = true; });
  }

  Outcome Play() {
    driver.Settle();
    if (!LevelManager::CurrentBoard()) throw DriveError("no level is loaded");
    // A won level is over and forgotten, whereas a lost one waits on its popup for a revive.
    if (Won()) throw DriveError("no level is in play: the one on the board is won");
    lost |= LevelCacheSupervisor::InLoseProgress() && PossibleDrops().empty();
    while (!Over() && moves < options.mostMoves) {
      if (!FollowLesson(driver, false)) TryToMove();
    }
    return {.won = Won(), .moves = moves};
  }

 private:
  static bool Won() { return LevelManager::Instance()->StopCheckQueue(); }
  bool Over() const { return lost || Won(); }

  void TryToMove() {
    try {
      Move();
      retries = 0;
    } catch (const DriveError&) {
      if (++retries > kMostRetries) throw;
      driver.Wait(kRetrySeconds);
    }
  }

  void Move() {
    const std::optional<DropChoice> drop = options.choose();
    if (!drop) throw DriveError("no move is possible, yet the level goes on");
    Drop(driver, drop->slot, drop->cell, options.dragFrames);
    ++moves;
    // Were it to move while a lock opens, its choice would depend on the length of the frames.
    driver.WaitUntil([this] { return Over() || (BoardActivity().empty() && !AnyLockIsOpening()); });
    if (options.afterMove) options.afterMove();
  }

  Driver& driver;
  const BotOptions& options;
  int moves = 0;
  int retries = 0;
  bool lost = false;
};

}  // namespace

Outcome Autoplay(Driver& driver, const BotOptions& options) { return Game(driver, options).Play(); }

}  // namespace zantrix
