#pragma once

#include <memory>

#include "board/signals.h"
#include "framework/singleton.h"

namespace zantrix {

class IWinStrategy {
 public:
  virtual ~IWinStrategy() = default;

  virtual bool IsWin() const = 0;
  virtual void OnLevelCompleted() = 0;
};

class ILoseStrategy {
 public:
  virtual ~ILoseStrategy() = default;

  virtual bool IsLoose() const = 0;
  virtual void OnLooseGame() = 0;
};

/// A level is won when its score target and all its goals are met.
class ScoreWinStrategy : public Object, public IWinStrategy {
 public:
  ScoreWinStrategy();

  bool IsWin() const override;
  /// Raises the player's level and celebrates, once for each level that is loaded.
  void OnLevelCompleted() override;

 private:
  bool levelIsLoaded = false;
  int hexRequireAmount = 0;
  bool isComplete = false;
};

/// A level is lost when no cell can take a stack, now or as soon as it has finished opening.
class LoseStrategy : public ILoseStrategy {
 public:
  bool IsLoose() const override;
  void OnLooseGame() override;
};

/// Judges the board whenever it has settled.
class WinLoseManager : public SerializedSingleton<WinLoseManager> {
 public:
  /// The player's level has been raised already.
  static inline Event<> OnWin;
  static inline Event<> OnLose;

  /// A win comes first: the last clear may leave the board full.
  void Judge();

 private:
  void OnCreate() override;

  std::unique_ptr<IWinStrategy> winStrategy;
  std::unique_ptr<ILoseStrategy> loseStrategy;

  FIELDS(WinLoseManager, (Component))
};

}  // namespace zantrix
