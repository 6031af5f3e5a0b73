#pragma once

#include <algorithm>
#include <chrono>

#include "engine/core/time.h"
#include "framework/prelude.h"

namespace zantrix {

/// Reports how levels end. A log that fails never holds up the game.
class WinLoseLogger : public Object {
 public:
  static WinLoseLogger& Instance() { return Global<WinLoseLogger>(); }

  WinLoseLogger();

  /// To be called before the player's level is raised.
  void LogWin() const;
  /// Also counts the loss against the level.
  void LogLose() const;

 private:
  /// None rather than less, when the device's clock has been set back during the level.
  std::chrono::duration<double> Duration() const {
    return std::max<std::chrono::duration<double>>(Calendar::Now() - startTime, {});
  }

  Calendar::Instant startTime;
};

}  // namespace zantrix
