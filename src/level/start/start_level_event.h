#pragma once

#include "board/signals.h"
#include "engine/tween/tween.h"

namespace zantrix {

class TargetLevelPreview;

/// Shows the preview with which every level begins.
class StartLevelEvent : public MonoSubscriber<LevelSignal> {
 public:
  /// The preview is over and play can begin.
  static inline Event<> OnCompleteEvents;

  /// Whether a preview is under way in the scene.
  static bool Previewing();

 private:
  void OnEnable() override { shown = this; }
  void OnDisable() override {
    if (shown == this) shown = nullptr;
  }
  bool OnSignal(const LevelSignal& signal) override;
  Routine Preview(Ref<TargetLevelPreview> popUp);
  Tween Step(Tween next) { return step = std::move(next); }

  /// The icon of the score bar.
  Ref<Node> decorScoreBar;

  RoutineHandle preview;
  /// What the preview waits for, which another level's cuts short.
  Tween step;
  bool previewing = false;
  /// The one in the scene, known without a search, since the ad break asks on every frame.
  static inline StartLevelEvent* shown = nullptr;

  FIELDS(StartLevelEvent, (Component), decorScoreBar)
};

}  // namespace zantrix
