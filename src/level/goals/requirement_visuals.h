#pragma once

#include <memory>

#include "engine/tween/tween.h"
#include "framework/prelude.h"
#include "level/goals/goal_movement_targets.h"

namespace engine {
class Text;
}  // namespace engine

namespace zantrix {

class ICountRequirementData;
class IRequirementListener;

/// One goal as it is drawn somewhere.
class IRequirementVisualElement {
 public:
  virtual ~IRequirementVisualElement() = default;

  virtual Node& Transform() const = 0;
  virtual void SetupListener(IRequirementListener& listener) = 0;
  virtual void Show() = 0;
};

/// The entry of a counted goal. It shows nothing once its level has gone.
class CountRequirementVisual : public Component, public IRequirementVisualElement {
 public:
  Node& Transform() const final { return GetNode(); }
  void SetupListener(IRequirementListener& listener) final;
  void Show() final;

 private:
  virtual void ShowCount(int /*required*/, int /*claimed*/) {}

  Ref<ICountRequirementData> requirementData;

  FIELDS(CountRequirementVisual, (Component))
};

/// A goal with the count that it asks for.
class RemainRequirementVisual : public CountRequirementVisual {
 protected:
  Ref<Text> countText;

 private:
  void ShowCount(int required, int claimed) override;

  FIELDS(RemainRequirementVisual, (CountRequirementVisual), countText)
};

/// A goal in the preview of a level, from where it flies to its counter.
class GoalRequirementVisual : public RemainRequirementVisual {
 public:
  Tween MoveToTarget(float duration);
  Tween FadeRequirementText(float duration);

 private:
  std::unique_ptr<ITargetMovementGoalStrategy> strategy;

  FIELDS(GoalRequirementVisual, (RemainRequirementVisual), strategy)
};

/// A goal in the lose popup, marked as met or missed.
class LoseRequirementVisual : public CountRequirementVisual {
  void ShowCount(int required, int claimed) override;

  Ref<Node> fail;
  Ref<Node> done;

  FIELDS(LoseRequirementVisual, (CountRequirementVisual), fail, done)
};

/// A goal in the win popup, where all are met.
class WinRequirementVisual : public CountRequirementVisual {
  FIELDS(WinRequirementVisual, (CountRequirementVisual))
};

}  // namespace zantrix
