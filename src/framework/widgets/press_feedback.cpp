/*
 * Answers presses by scaling, sinking or shaking a node. A new press motion first kills the tweens
 * on its target, so that two never pull it at once, and disabling puts the target back at rest.
 */
#include "framework/widgets/press_feedback.h"

#include "engine/tween/tweens.h"

namespace zantrix {

void AutoScaleTransition::OnCreate() {
  if (!scaleTarget) scaleTarget = GetNode();
}

void AutoScaleTransition::OnDisable() {
  tween::Kill(scaleTarget);
  if (scaleTarget) scaleTarget->SetLocalScale(start);
}

void AutoScaleTransition::ScaleTo(Vec3 scale) {
  tween::Kill(scaleTarget);
  tween::Scale(scaleTarget, scale, duration);
}

void AutoShrugTransition::OnCreate() {
  anchorPositionTop = top->AnchoredPosition();
  anchorPositionBottom = bottom->AnchoredPosition();
}

void AutoShrugTransition::OnDisable() {
  tween::Kill(top);
  if (top) top->SetAnchoredPosition(anchorPositionTop);
}

Tween AutoShrugTransition::Travel(Vec2 to) {
  tween::Kill(top);
  const float wholeWay = glm::distance(anchorPositionTop, anchorPositionBottom);
  // A face stopped 5 units short on a way of 10 gets half the time, 0.05 of 0.1 seconds. Rest
  // positions that coincide give 0 instead of a division by zero.
  const float share = wholeWay > 0 ? glm::distance(top->AnchoredPosition(), to) / wholeWay : 0;
  return tween::AnchorMove(top, to, transitionTime * share).SetEase(Ease::Linear);
}

void JumpTransition::OnPointerDown(const PointerEvent& /*event*/) {
  onTransition = true;
  Travel(anchorPositionBottom);
}

void JumpTransition::OnPointerUp(const PointerEvent& /*event*/) {
  Travel(anchorPositionTop).OnComplete(this, [this] { onTransition = false; });
}

void JumpTransition::OnEnable() { idle = StartRoutine(Idle()); }

void JumpTransition::OnDisable() {
  AutoShrugTransition::OnDisable();
  idle.Stop();
  // The base has killed the return tween that would clear this flag. Left true, it would make Idle
  // skip its hops after the next enable.
  onTransition = false;
}

Routine JumpTransition::Idle() {
  while (true) {
    co_await Seconds(gapTime);
    // A press at the end of the pause costs this hop, and a whole new gap is waited out.
    if (onTransition) continue;
    co_await Sequence(top)
        .Append(tween::AnchorMove(top, anchorPositionBottom, idleTimeDown).SetEase(Ease::OutExpo))
        .Append(tween::AnchorMove(top, anchorPositionTop, idleTimeUp).SetEase(idleCurveUp));
  }
}

void LockedFeedback::OnClick() {
  refusedAudio.Play();
  if (!shake) return;
  // A shake still running is finished first, so that the next does not start from a node in
  // mid-swing.
  tween::Complete(shake->GetNode());
  shake->GetTween();
}

void LockedFeedback::OnDisable() {
  if (shake) tween::Complete(shake->GetNode());
}

}  // namespace zantrix
