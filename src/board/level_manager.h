#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "board/board_resolver.h"
#include "board/signals.h"
#include "board/tray/spawner_entity.h"
#include "engine/core/time.h"
#include "framework/singleton.h"
#include "level/goals/level_requirement_manager.h"

namespace zantrix {

class GameViewManager;

/// Drives the level being played: loads it, fresh or as it was left, saves it, and has its board resolved.
class LevelManager : public SerializedSingleton<LevelManager> {
 public:
  /// The board of the scene's level; null when there is none.
  static Ref<BoardEntity> CurrentBoard() { return Instance() ? Instance()->boardEntity : nullptr; }

  /// Loads a level by its number, restoring it if it was left in progress.
  void LoadLevel(int levelIndex);
  /// `saved` is a level in progress that `CanTakeUp` allows, or null. Its run, if it has one left, begins at the cell
  /// `landed` when that would pour, as the run of a drop does in play.
  void LoadLevel(std::shared_ptr<Level> level, const Level::Saved* saved, std::optional<int> landed = std::nullopt);
  /// Stores the level in progress, with the coins that its board has earned so far, as one save. A level that is over,
  /// won or retried, is not in progress.
  /// `landed` is the cell that a drop has just put its stack on.
  void Save(const TileEntity* landed = nullptr);
  /// `Save`, unless the board is in the midst of a run: the board that the drop left was saved as it was released, and
  /// a start that takes it up runs it again whole, with all that it earns.
  void SaveAtRest();
  /// Forgets the level in progress, and neither runs nor saves its board until a level is loaded.
  void Clear();

  /// Has the board resolved, starting at a cell whose stack may now match its neighbours'.
  void QueueCheck(TileEntity& tileEntity);
  /// Stacks are pouring or clearing.
  bool IsLock() const { return resolver && resolver->Running(); }
  /// The chance of what the board's clears pay, which the saved board decides.
  RandomStream& Chance() { return resolver->Chance(); }
  /// Coins that a clear has earned: they are the player's in the save that keeps the board past that clear.
  void OweCoins(int coins) { owedCoins += coins; }
  int OwedCoins() const { return owedCoins; }
  /// Once set, requests are ignored until a level is loaded by its number.
  bool StopCheckQueue() const { return stopCheckQueue; }
  void SetStopCheckQueue(bool value) { stopCheckQueue = value; }

  // These are null before the first load, and while `LevelSignal` is heard.
  Ref<BoardEntity> GetBoardEntity() const { return boardEntity; }
  Ref<SpawnerEntity> GetSpawnerEntity() const { return spawnerEntity; }

  /// The goals of the current level; ready when `LevelSignal` is heard.
  LevelRequirementManager& GetLevelRequirementManager() { return levelRequirementManager; }
  Ref<GameViewManager> GetGameViewManager() const { return gameViewManager; }
  /// From 1.
  int CurrentLevelIndex() const { return currentLevelIndex; }
  /// The score target.
  int TotalHexRequired() const { return totalHexRequired; }
  /// When the board as it stands came to be: now, but for a board taken up that has not settled yet, which came to be
  /// when it was saved, so that a loss that it turns out to be is dated then.
  engine::Calendar::Instant BoardMoment() const { return takenUpFrom.value_or(engine::Calendar::Now()); }

 private:
  void OnCreate() override;
  void OnPause(bool paused) override;

  void Unload();
  /// Runs the board taken up once more, so that a full one is judged.
  void JudgeAgain();
  /// When the saved board came to be, if that was kept and lies between the install and now.
  std::optional<engine::Calendar::Instant> SavedMoment() const;
  void FillTray(const Level::Saved* saved);
  /// The board has settled: what it earned, the board itself and what the judges of the level make of it are one save.
  void Settled();
  /// Pays what the board has earned. Only inside the save of that board.
  void PayOwed();
  /// Runs `save` as one save with the record when the board owes coins or the level is not flagged in progress yet.
  void AsOneWithOwed(const std::function<void()>& save);
  std::string SaveKey() const { return levelPrefix + std::to_string(currentLevelIndex); }
  std::string MomentKey() const { return SaveKey() + "_moment"; }
  /// The cell that the drop saved with the board landed on, if the board was saved at a drop.
  std::string LandedKey() const { return SaveKey() + "_landed"; }
  std::optional<int> SavedLanding() const;
  /// The level in progress, if there is one. One that cannot be read is none, and the player is told of it.
  std::optional<Level::Saved> ReadSaved() const;

  Vec3 levelPosition;
  Ref<HexEntity> hexTemplate;
  std::unique_ptr<ICreator<SpawnerEntity>> spawnerCreator;
  Audio flipAudio;
  Ref<GameViewManager> gameViewManager;

  std::string levelPrefix;
  std::shared_ptr<Level> currentLevel;
  Ref<BoardEntity> boardEntity;
  Ref<SpawnerEntity> spawnerEntity;
  Ref<BoardResolver> resolver;
  LevelRequirementManager levelRequirementManager;
  int currentLevelIndex = 0;
  int totalHexRequired = 0;
  int owedCoins = 0;
  bool stopCheckQueue = false;
  /// When the board taken up was saved, until it has settled.
  std::optional<engine::Calendar::Instant> takenUpFrom;

  FIELDS(LevelManager, (Component), levelPosition, hexTemplate, spawnerCreator, flipAudio, gameViewManager)
};

}  // namespace zantrix
