#pragma once

#include "framework/prelude.h"

namespace zantrix {

/// Keeps track of whether a level in progress is saved, and of whether a loss is pending.
///
/// A pending loss is kept in the player's record, so that a game killed on the lose screen still owes its life at the
/// next start, and so that a lost board never counts as a level in progress.
class LevelCacheSupervisor : public Component {
 public:
  /// While true, the player may enter the level without a life.
  static bool HasSave();
  static void SetHasSave(bool value);
  /// The flag holds something that is no number, as a damaged file may leave it. `HasSave` reads it as false.
  static bool FlagDamaged();
  /// The level is lost, and neither revived, retried nor paid for yet.
  static bool InLoseProgress();
  /// Ends a pending loss: it is revived or paid for. Ending one that is paid for with a life belongs in the same save
  /// as the life.
  static void SettleLoss();

 private:
  void OnCreate() override;
  void OnQuit() override { Leave(); }

  /// A lost level cannot be taken up again for free.
  static void Leave();

  FIELDS(LevelCacheSupervisor, (Component))
};

}  // namespace zantrix
