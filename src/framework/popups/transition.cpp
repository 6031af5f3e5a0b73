/*
 * Builds the tweens that the authored transitions describe. A control picks the transitions whose
 * tag equals the requested moment and joins their tweens into one sequence.
 */
#include "framework/popups/transition.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"

namespace zantrix {
namespace {

Curve EaseOrCurve(Ease ease, const Curve& curve) { return ease == Ease::Unset ? curve : Curve(ease); }

}  // namespace

Tween AlphaTransition::Get() { return tween::Fade(*GetNode().Get<CanvasGroup>(), to, duration).From(from); }

Tween AutoScale::Get() { return tween::Scale(GetNode(), to, duration).StartAt(from).SetEase(EaseOrCurve(ease, curve)); }

Tween MoveRectTransition::Get() {
  // It may be asked before its node has ever been active.
  FixTarget();
  return tween::AnchorMove(GetNode(), target, duration).SetEase(EaseOrCurve(ease, curve));
}

void MoveRectTransition::FixTarget() {
  // Only the first call reads the position. A later one, made once the node has moved away, would
  // take the displaced spot for its home.
  if (isBackMovement && !std::exchange(targetFixed, true)) target = GetNode().AnchoredPosition();
}

Sequence TransitionControl::Get(PlayOn playOn) {
  Collect();
  Sequence together;
  for (const Ref<ITransition>& transition : *transitions) {
    // Joined tweens run side by side, so durations of 0.2 and 0.5 seconds make a sequence of 0.5.
    if (transition && transition->Tag() == playOn) together.Join(transition->Get());
  }
  return together;
}

void TransitionControl::Collect() {
  if (!transitions) transitions = GetNode().GetAllInChildren<ITransition>(Search::All);
}

Tween Transition::Get(const Node& node, PlayOn playOn) { return Get(node.Get<TransitionControl>(), playOn); }

Tween Transition::Get(Ref<TransitionControl> control, PlayOn playOn) {
  return control ? control->Get(playOn) : Tween();
}

}  // namespace zantrix
