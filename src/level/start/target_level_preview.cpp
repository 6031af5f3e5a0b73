/*
 * Fills the preview panel from the loaded level and builds the tweens that move it. SetTarget
 * comes first, then the caller plays pop, swing and flight one after the other. Refresh undoes the
 * fades, moves and scaling when the popup is created or disabled, so that the next level starts
 * from the same look.
 */
#include "level/start/target_level_preview.h"

#include "board/level_manager.h"
#include "engine/core/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "level/goals/requirement_visual_creator.h"

namespace zantrix {
namespace {

constexpr float kDimAlpha = 0.45f;
/// The panel first swings away from the score bar by this part of the distance.
constexpr float kBackswing = 0.45f;

constexpr float kPopSeconds = 0.35f;
constexpr float kSwingSeconds = 0.6f;
constexpr float kFlightSeconds = 0.16f;

constexpr float kDimFade = 0.2f;
constexpr float kCountFade = 0.2f;
constexpr float kTitleFade = 0.3f;
constexpr float kCaptionFade = 0.4f;
constexpr float kPanelFade = 0.53f;

}  // namespace

void TargetLevelPreview::SetTarget(Node& scoreIcon) {
  const LevelManager& level = *LevelManager::Instance();
  targetGroup->SetActive(false);
  container->SetAnchoredPosition(containerPos);
  targetScore->SetText(std::to_string(level.TotalHexRequired()));
  levelText->SetText(fmt::format("LEVEL {}", level.CurrentLevelIndex()));
  movementTarget = scoreIcon;
  // Measured once, as later calls may find the interface hidden. On a screen 1920 high, an icon at
  // 1800 gives a depth of 120.
  if (!targetDepth) targetDepth = Screen::Size().y - scoreIcon.Position().y;
  goalRequirementVisuals = RequirementVisualCreator::Instance()->CreateRequirementVisuals<GoalRequirementVisual>(
      horizontalLayoutGroup->GetNode(), &IRequirementListener::GoalRequirementKey);
  // With neither a target nor goals the score icon stays, so the row is not empty.
  decor->SetActive(level.TotalHexRequired() > 0 || goalRequirementVisuals.empty());
}

void TargetLevelPreview::SetupTargetGroup() {
  // Starts tiny, so that DoPreview can pop it up to full size.
  targetGroup->SetLocalScale(smallScale);
  targetGroup->SetActive(true);
  horizontalLayoutGroup->SetEnabled(true);
  Layout::Rebuild(horizontalLayoutGroup->GetNode());
  // Read only after the rebuild, which puts the icon in its place for this level's goals.
  decorPlace = decor->LocalPosition();
}

Tween TargetLevelPreview::DoPreview() {
  return tween::Scale(targetGroup, 1, kPopSeconds).SetEase(Ease::OutBack).OnComplete(this, [this] {
    // The row stops laying out its children here, so it cannot pull the icons back while they fly.
    horizontalLayoutGroup->SetEnabled(false);
  });
}

Tween TargetLevelPreview::DoMove() {
  const Vec3 start = container->Position();
  // Found from the stored depth, since the interface is still sliding in and its icon is not yet
  // at rest.
  const float barHeight = Screen::Size().y - *targetDepth;
  // With the panel at 900 and the bar at 1800, this is 900 + 0.45 * (900 - 1800) = 495, so the
  // panel dips before it rises.
  const Vec3 back(start.x, start.y + kBackswing * (start.y - barHeight), 0);
  return Sequence()
      .Append(tween::Path(container, {back, {start.x, barHeight, 0}}, kSwingSeconds).SetEase(Ease::OutQuad))
      .Join(tween::Fade(popupBg, 0, kDimFade).SetEase(Ease::InSine))
      .Join(tween::Fade(levelText, 0, kTitleFade).SetEase(Ease::InQuad))
      .Join(FadeRequirementText(kCountFade))
      .Join(tween::Fade(goalText, 0, kCaptionFade).SetEase(Ease::InQuad))
      .Join(tween::Fade(bgImage, 0, kPanelFade).SetEase(Ease::InSine));
}

Tween TargetLevelPreview::FadeRequirementText(float duration) {
  Sequence fades;
  fades.Append(tween::Fade(targetScore, 0, duration).SetEase(Ease::InQuad));
  for (const auto& goal : goalRequirementVisuals) {
    // Goal visuals that are gone are skipped; the others fade together with the score.
    if (goal) fades.Join(goal->FadeRequirementText(duration));
  }
  return fades;
}

Tween TargetLevelPreview::MoveToTarget() {
  Sequence flights;
  flights.Append(tween::Move(decor, movementTarget->Position(), kFlightSeconds))
      .Join(tween::Scale(decor, smallScale, kFlightSeconds));
  for (const auto& goal : goalRequirementVisuals) {
    if (goal) flights.Join(goal->MoveToTarget(kFlightSeconds));
  }
  // The group disappears only after the flights, which all last equally long.
  return flights.AppendCallback(this, [this] { targetGroup->SetActive(false); });
}

void TargetLevelPreview::Refresh() {
  // The parts may have gone first, when the scene ends.
  if (!container) return;
  for (Graphic* part : std::initializer_list<Graphic*>{bgImage, targetScore, levelText, goalText}) part->SetAlpha(1);
  popupBg->SetAlpha(kDimAlpha);
  container->SetAnchoredPosition(containerPos);
  decor->SetLocalScale(1);
  // Empty until the row has been laid out once; until then the icon is left where it is.
  if (decorPlace) decor->SetLocalPosition(*decorPlace);
}

}  // namespace zantrix
