#include "level/end/win_lose_manager.h"

#include <algorithm>

#include "board/cells/locked_tiles.h"
#include "board/level_manager.h"
#include "framework/audio/vibration.h"
#include "level/end/effect_chain.h"
#include "level/end/result_popups.h"
#include "level/end/win_lose_logger.h"
#include "level/score/target_bar.h"
#include "player/database.h"
#include "player/user_data_manager.h"

namespace zantrix {
namespace {

/// Takes a stack, or will as soon as its lock has opened and its hammered pieces have gone.
bool IsFree(const Ref<TileEntity>& cell) {
  if (cell->Available()) return true;
  if (!cell->Empty()) return false;
  if (const auto numbered = cell.As<NumberedTileEntity>(); numbered && numbered->IsOpening()) return true;
  const auto lockable = cell.As<ILockableTile>();
  const auto objective = cell.As<IObjective>();
  return cell->IsLock() && (!lockable || lockable->IsOpen()) && !(objective && objective->Alive());
}

}  // namespace

ScoreWinStrategy::ScoreWinStrategy() {
  MessageBus::Subscribe<LevelSignal>(this, [this](const LevelSignal&) {
    levelIsLoaded = true;
    isComplete = false;
    hexRequireAmount = LevelManager::Instance()->TotalHexRequired();
  });
}

bool ScoreWinStrategy::IsWin() const {
  return levelIsLoaded && TargetBar::CurrentScore() >= hexRequireAmount &&
         LevelManager::Instance()->GetLevelRequirementManager().IsMatchAllRequirements();
}

void ScoreWinStrategy::OnLevelCompleted() {
  if (std::exchange(isComplete, true)) return;
  Database::SetLevel(Database::Level() + 1);
  LevelManager::Instance()->Get<EffectChain>()->PlayEffect();
}

bool LoseStrategy::IsLoose() const {
  return std::ranges::none_of(LevelManager::CurrentBoard()->TileEntities(), IsFree);
}

void LoseStrategy::OnLooseGame() { PopUp::Show<LosePopUp>(); }

void WinLoseManager::OnCreate() {
  SerializedSingleton::OnCreate();
  winStrategy = std::make_unique<ScoreWinStrategy>();
  loseStrategy = std::make_unique<LoseStrategy>();
  MessageBus::Subscribe<BoardSignal>(this, [this](const BoardSignal&) { Judge(); });
}

void WinLoseManager::Judge() {
  if (winStrategy->IsWin()) {
    // A win and all that it pays are one save: the next level, the coins, the savings, the wheel's count and the tasks'
    // streak. The chain pays as it is built.
    UserDataManager::Instance().SaveAsOne([this] {
      WinLoseLogger::Instance().LogWin();
      // A won level is over, and would otherwise let the next one be started without a life. It is neither run nor
      // saved from here on.
      LevelManager::Instance()->Clear();
      winStrategy->OnLevelCompleted();
      OnWin.Raise();
    });
    Service<IVibration>::Impl().Success();
  } else if (loseStrategy->IsLoose()) {
    // A loss is one save too, dated as it is made: the pending loss, what it will cost and the tasks' streak.
    UserDataManager::Instance().SaveAsOne([this] {
      WinLoseLogger::Instance().LogLose();
      loseStrategy->OnLooseGame();
      OnLose.Raise();
    });
    Service<IVibration>::Impl().Failure();
  }
}

}  // namespace zantrix
