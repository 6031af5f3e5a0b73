#pragma once

#include "board/signals.h"

namespace zantrix {

/// Shows the preview with which every level begins.
class StartLevelEvent : public MonoSubscriber<LevelSignal> {
 public:
  /// The preview is over and play can begin.
  static inline Event<> OnCompleteEvents;

 private:
  bool OnSignal(const LevelSignal& signal) override;

  FIELDS(StartLevelEvent, (Component))
};

}  // namespace zantrix
