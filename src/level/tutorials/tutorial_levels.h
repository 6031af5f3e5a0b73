#pragma once

#include <memory>

#include "board/data/level.h"
#include "level/power_ups/unlocks.h"

namespace zantrix {

class BeginnerTutorial;
class HammerTutorial;
class RefreshTutorial;
class SwapStackTutorial;

/// A level that teaches something once its preview is over, unless it was restored in progress and its lesson only
/// fits a fresh board.
class TeachingLevel : public Level, public Object {
 public:
  void Initialize(bool hasCache) override;

 private:
  virtual void ShowTutorial() = 0;
  virtual bool TeachesWhenRestored() const { return false; }

  FIELDS(TeachingLevel, (Level))
};

/// Teaches the basic move.
class LevelTutorial : public TeachingLevel {
  void ShowTutorial() override;
  /// A learner who left midway has not finished the lesson, and the hints read the board as it stands.
  bool TeachesWhenRestored() const override { return true; }

  Ref<BeginnerTutorial> beginnerTutorial;

  FIELDS(LevelTutorial, (TeachingLevel), beginnerTutorial)
};

/// How a level teaches its power-up.
class IPowerUpLevelStrategy {
 public:
  virtual ~IPowerUpLevelStrategy() = default;
  virtual void ShowTutorial() = 0;
  virtual bool IsCompleteTutorial() const = 0;
  virtual void StartTutorial() = 0;

  FIELDS(IPowerUpLevelStrategy, ())
};

/// Starts a tutorial that has not been completed, announcing the power-up first if nothing has yet.
template <class Unlock>
class PowerUpLevelStrategy : public IPowerUpLevelStrategy, public Object {
 public:
  void ShowTutorial() override {
    if (IsCompleteTutorial()) return;
    if (unlockPowerUp.IsShow()) return StartTutorial();
    PowerUpUnlockPopUp::Announce(std::make_shared<const Unlock>(), this, [this] { StartTutorial(); });
  }

 private:
  Unlock unlockPowerUp;
};

class HammerLevelStrategy : public PowerUpLevelStrategy<HammerUnlock> {
  bool IsCompleteTutorial() const override;
  void StartTutorial() override;

  Ref<HammerTutorial> hammerTutorial;
  int targetIndex = 0;

  FIELDS(HammerLevelStrategy, (IPowerUpLevelStrategy), hammerTutorial, targetIndex)
};

class SwapStackLevelStrategy : public PowerUpLevelStrategy<SwapTileUnlock> {
  bool IsCompleteTutorial() const override;
  void StartTutorial() override;

  Ref<SwapStackTutorial> swapStackTutorial;
  int startIndex = 0;
  int endIndex = 0;

  FIELDS(SwapStackLevelStrategy, (IPowerUpLevelStrategy), swapStackTutorial, startIndex, endIndex)
};

class RefreshLevelStrategy : public PowerUpLevelStrategy<RefreshUnlock> {
  bool IsCompleteTutorial() const override;
  void StartTutorial() override;

  Ref<RefreshTutorial> refreshTutorial;

  FIELDS(RefreshLevelStrategy, (IPowerUpLevelStrategy), refreshTutorial)
};

/// Teaches a power-up.
class PowerUpLevel : public TeachingLevel {
  void ShowTutorial() override { strategy->ShowTutorial(); }

  std::shared_ptr<IPowerUpLevelStrategy> strategy;

  FIELDS(PowerUpLevel, (TeachingLevel), strategy)
};

}  // namespace zantrix
