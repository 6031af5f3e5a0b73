/*
 * Builds the scale tweens that pop things in and out. Both forms of `Hide` share one shrink and
 * differ in its end: a plain node is deactivated, while a presenter is released.
 */
#include "meta/rewards/presenter.h"

#include "engine/tween/tweens.h"

namespace zantrix {
namespace {

Tween Shrink(Node& node, float duration, float targetScale) {
  // `InBack` first pulls the other way, so the node swells a little before it shrinks.
  return tween::Scale(node, targetScale, duration).SetEase(Ease::InBack);
}

}  // namespace

Tween PresentUtility::Show(Node& node, float duration, float targetScale) {
  constexpr float kSeedScale = 0.02f;
  node.SetActive(true);
  return tween::Scale(node, targetScale, duration).From(kSeedScale).SetEase(Ease::OutBack);
}

Tween PresentUtility::Show(IPresenter& presenter, float duration, float targetScale) {
  return Show(presenter.Transform(), duration, targetScale);
}

Tween PresentUtility::Hide(Node& node, float duration, float targetScale) {
  return Shrink(node, duration, targetScale).OnComplete(node, [&node] { node.SetActive(false); });
}

Tween PresentUtility::Hide(IPresenter& presenter, float duration, float targetScale) {
  Node& node = presenter.Transform();
  return Shrink(node, duration, targetScale).OnComplete(node, [&presenter] { presenter.Release(); });
}

}  // namespace zantrix
