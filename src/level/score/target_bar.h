#pragma once

#include "engine/tween/tween.h"
#include "framework/singleton.h"

namespace engine {
class Text;
}  // namespace engine

namespace zantrix {

class SimpleSlider;

/// Holds the level's score, the number of pieces cleared, and shows it against the target.
class TargetBar : public SerializedSingleton<TargetBar> {
 public:
  /// The bar starts to count up to this score.
  static inline Event<int> OnUpdateScore;

  /// The score of the scene's bar; 0 without one.
  static int CurrentScore();

  /// Never more than the target. It rises when a clear starts; what the bar shows follows later.
  int Score() const { return score; }
  int RemainScore() const { return targetScore - score; }

  /// Also sets the score back to 0.
  void SetTargetScore(int target);
  void AddScore(int add) { score = std::min(score + add, targetScore); }
  void UpdateScoreText(int shown);
  /// Pulses, and counts up to the score at `speed` seconds a point.
  void UpdateScoreUI(float speed);

 private:
  void OnCreate() override;
  void OnDisable() override;

  Ref<Text> scoreText;
  Ref<SimpleSlider> slider;
  /// The whole bar, which a level without a target hides.
  Ref<Node> hexScoreBar;
  float zoomScale = 1.14f;

  int score = 0;
  int currentScore = 0;
  int targetScore = 0;
  Tween currentTween;

  FIELDS(TargetBar, (Component), scoreText, slider, hexScoreBar, zoomScale)
};

}  // namespace zantrix
