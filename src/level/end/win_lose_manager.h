#pragma once

#include "framework/singleton.h"

namespace zantrix {

/// Ends the level.
class WinLoseManager : public SerializedSingleton<WinLoseManager> {
 public:
  static inline Event<> OnWin;
  static inline Event<> OnLose;

  FIELDS(WinLoseManager, (Component))
};

}  // namespace zantrix
