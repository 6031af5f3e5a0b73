#pragma once

#include "framework/prelude.h"

namespace zantrix {

/// Keeps track of whether a level in progress is saved, and of whether a loss is pending.
class LevelCacheSupervisor : public Component {
 public:
  /// While true, the player may enter the level without a life.
  static bool HasSave();
  static void SetHasSave(bool value);
  /// The level is lost, and neither revived nor retried yet.
  static bool InLoseProgress();

 private:
  void OnCreate() override;
  void OnQuit() override { Leave(); }

  /// A lost level cannot be taken up again for free.
  static void Leave();

  FIELDS(LevelCacheSupervisor, (Component))
};

}  // namespace zantrix
