#pragma once

#include <memory>

#include "framework/prelude.h"

namespace zantrix {

/// How a goal's icon in the preview finds its counter: both hold a strategy of the same class.
class ITargetMovementGoalStrategy {
 public:
  virtual ~ITargetMovementGoalStrategy() = default;

  virtual Ref<Node> Target() const = 0;
  virtual void SetTarget(Ref<Node> target) = 0;
};

/// One target for all strategies of the class `Kind`.
template <class Kind>
class GoalMovementTarget : public ITargetMovementGoalStrategy {
 public:
  Ref<Node> Target() const override { return Global<Slot>().target; }
  void SetTarget(Ref<Node> target) override { Global<Slot>().target = target; }

 private:
  struct Slot {
    Ref<Node> target;
  };
};

struct GemGoalMovementTarget : GoalMovementTarget<GemGoalMovementTarget> {
  FIELDS(GemGoalMovementTarget, (ITargetMovementGoalStrategy))
};

struct LockChainGoalMovementTarget : GoalMovementTarget<LockChainGoalMovementTarget> {
  FIELDS(LockChainGoalMovementTarget, (ITargetMovementGoalStrategy))
};

struct RoofGoalMovementTarget : GoalMovementTarget<RoofGoalMovementTarget> {
  FIELDS(RoofGoalMovementTarget, (ITargetMovementGoalStrategy))
};

struct WoodGoalMovementTarget : GoalMovementTarget<WoodGoalMovementTarget> {
  FIELDS(WoodGoalMovementTarget, (ITargetMovementGoalStrategy))
};

/// For the glass goal.
struct ClassGoalMovementTarget : GoalMovementTarget<ClassGoalMovementTarget> {
  FIELDS(ClassGoalMovementTarget, (ITargetMovementGoalStrategy))
};

/// Makes its node the place where the icons of one kind of goal land.
class MonoTargetMovementGoal : public Component {
  void OnEnable() override {
    Log::Info("Set target {}", GetNode().Name());
    strategy->SetTarget(GetNode());
  }

  std::unique_ptr<ITargetMovementGoalStrategy> strategy;

  FIELDS(MonoTargetMovementGoal, (Component), strategy)
};

}  // namespace zantrix
