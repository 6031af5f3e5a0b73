/*
 * Keeps the real score apart from the shown one, so that the bar can count up after the score has
 * already risen. SetTargetScore starts a level, and UpdateScoreUI moves currentScore towards
 * score.
 */
#include "level/score/target_bar.h"

#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "framework/widgets/simple_slider.h"
#include "meta/rewards/effect_utility.h"

namespace zantrix {

int TargetBar::CurrentScore() { return Instance() ? Instance()->score : 0; }

void TargetBar::OnCreate() {
  SerializedSingleton::OnCreate();
  slider->SetValue(slider->MinValue());
  scoreText->SetText("");
}

void TargetBar::OnDisable() {
  currentTween.Kill();
  tween::Kill(GetNode());
}

void TargetBar::SetTargetScore(int target) {
  currentTween.Kill();
  hexScoreBar->SetActive(target > 0);
  score = 0;
  targetScore = target;
  slider->SetMinValue(0);
  slider->SetMaxValue(target);
  UpdateScoreText(0);
}

void TargetBar::UpdateScoreText(int shown) {
  shown = std::min(shown, targetScore);
  scoreText->SetText(fmt::format("{}/{}", shown, targetScore));
  slider->SetValue(shown);
}

void TargetBar::UpdateScoreUI(float speed) {
  // Each step records what it shows, so a count that is cut short goes on from there.
  const auto show = [this](int count) { UpdateScoreText(currentScore = count); };
  currentTween.Kill();
  // From 10 to 30 at 0.05 s a point takes 1 s. With no difference, or a score below the shown one,
  // the bar jumps there at once.
  if (const float seconds = (score - currentScore) * speed; seconds > 0) {
    currentTween = tween::Count(this, currentScore, score, seconds, show).SetEase(Ease::Linear);
  } else {
    show(score);
  }
  EffectUtility::ZoomInOut(GetNode(), zoomScale);
  OnUpdateScore.Raise(score);
}

}  // namespace zantrix
