/*
 * Fills the result popups from the level's score and goals. The win popup is filled by an explicit
 * call, while the score text and the lose popup refresh themselves each time they are enabled.
 */
#include "level/end/result_popups.h"

#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "level/end/revive_controller.h"
#include "level/goals/requirement_visual_creator.h"
#include "level/score/target_bar.h"

namespace zantrix {

void WinPopUp::Initialize() {
  const auto entries = RequirementVisualCreator::Instance()->CreateRequirementVisuals(
      *resultTransform, &IRequirementListener::WinRequirementKey);
  hexStandalone->SetActive(entries.empty());
  hexWithRequirements->SetActive(!entries.empty());
  Layout::Rebuild(*resultTransform);
}

void ResultScore::OnEnable() { Get<Text>()->SetText(std::to_string(TargetBar::CurrentScore())); }

void LosePopUp::OnEnable() {
  // The lose popup can be enabled again after a revive, so the entries of the last loss go first.
  // The exchange empties the member before the loop, so no destroyed entry stays listed if the
  // method returns early below.
  for (const auto& entry : std::exchange(loseRequirementVisuals, {})) {
    if (entry) entry->Transform().DestroyNow();
  }
  if (!TargetBar::Instance()) return;
  remainScore->SetText(std::to_string(TargetBar::Instance()->RemainScore()));
  loseRequirementVisuals = RequirementVisualCreator::Instance()->CreateRequirementVisuals(
      *resultGroup, &IRequirementListener::LoseRequirementKey);
  Layout::Rebuild(*resultGroup);

  const bool canRevive = ReviveController::CanRevive();
  reviveOffer->SetActive(canRevive);
  noRevive->SetActive(!canRevive);
}

}  // namespace zantrix
