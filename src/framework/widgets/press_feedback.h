#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/pointer_handlers.h"
#include "framework/audio/sound.h"
#include "framework/prelude.h"
#include "framework/widgets/tween_effect.h"

namespace zantrix {

/// Shrinks a button while it is pressed.
class AutoScaleTransition : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  void OnPointerDown(const PointerEvent&) override { ScaleTo(end); }
  void OnPointerUp(const PointerEvent&) override { ScaleTo(start); }

 private:
  void OnCreate() override;
  void OnDisable() override;
  void ScaleTo(Vec3 scale);

  /// By default its own node.
  Ref<Node> scaleTarget;
  float duration = 0.2f;
  Vec3 start{1};
  Vec3 end{0.95f};

  FIELDS(AutoScaleTransition, (Component), scaleTarget, duration, start, end)
};

/// Sinks a button's raised face onto its base while it is pressed.
class AutoShrugTransition : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  void OnPointerDown(const PointerEvent&) override { Travel(anchorPositionBottom); }
  void OnPointerUp(const PointerEvent&) override { Travel(anchorPositionTop); }

 protected:
  void OnCreate() override;
  void OnDisable() override;
  /// Moves the face at the speed that covers the whole way in `transitionTime`.
  Tween Travel(Vec2 to);

  float transitionTime = 0.1f;
  Ref<Node> top;
  Ref<Node> bottom;

  Vec2 anchorPositionTop;
  Vec2 anchorPositionBottom;

  FIELDS(AutoShrugTransition, (Component), transitionTime, top, bottom)
};

/// A sinking button that also hops by itself every few seconds.
class JumpTransition : public AutoShrugTransition {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine Idle();

  float gapTime = 3;
  float idleTimeDown = 0.3f;
  float idleTimeUp = 0.5f;
  Curve idleCurveUp = Ease::OutBack;

  /// Held, or on its way back.
  bool onTransition = false;
  RoutineHandle idle;

  FIELDS(JumpTransition, (AutoShrugTransition), gapTime, idleTimeDown, idleTimeUp, idleCurveUp)
};

/// Answers a tap on a control that is locked: it shakes and sounds a refusal, so that the player knows the tap was
/// heard.
class LockedFeedback : public Component, public IClickHandler {
 public:
  void OnClick() override;

 private:
  void OnDisable() override;

  Ref<VibrateEffect> shake;
  Audio refusedAudio;

  FIELDS(LockedFeedback, (Component), shake, refusedAudio)
};

}  // namespace zantrix
