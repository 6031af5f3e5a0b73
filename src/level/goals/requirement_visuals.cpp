/*
 * Draws a counted goal from its listener's live figures: `Show` fetches them and each display's
 * `ShowCount` decides what to make of them. The preview entry can also fly to its counter.
 */
#include "level/goals/requirement_visuals.h"

#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "level/goals/requirement_listeners.h"
#include "meta/rewards/effect_utility.h"

namespace zantrix {

void CountRequirementVisual::SetupListener(IRequirementListener& listener) {
  // Goes through `CountListener` because that class is the `Object`; the interface the displays
  // read is not one.
  requirementData = Ref<CountListener>(dynamic_cast<CountListener*>(&listener)).As<ICountRequirementData>();
}

void CountRequirementVisual::Show() {
  if (requirementData) ShowCount(requirementData->RequiredCount(), requirementData->Claimed());
}

// Shows the full goal, whatever has been claimed.
void RemainRequirementVisual::ShowCount(int required, int) { countText->SetText(std::to_string(required)); }

Tween GoalRequirementVisual::MoveToTarget(float duration) {
  constexpr float kArrivalScale = 0.05f;
  const Ref<Node> target = strategy->Target();
  // Without a registered counter the icon stays put and the caller gets an empty tween.
  if (!target) return {};
  return Sequence()
      .Append(tween::Move(GetNode(), target->Position(), duration))
      .Join(tween::Scale(GetNode(), kArrivalScale, duration))
      .AppendCallback(target, [target] { EffectUtility::BlinkImpactEffect(*target); });
}

Tween GoalRequirementVisual::FadeRequirementText(float duration) {
  return tween::Fade(countText, 0, duration).SetEase(Ease::InQuad);
}

void LoseRequirementVisual::ShowCount(int required, int claimed) {
  fail->SetActive(claimed < required);
  done->SetActive(claimed >= required);
}

}  // namespace zantrix
