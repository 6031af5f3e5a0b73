/*
 * Registers the components that display goals, together with the strategies that link a preview
 * icon to its counter. The strategies are held through pointers to `ITargetMovementGoalStrategy`,
 * so the fields that hold them do not name the concrete classes listed here.
 */
#include "level/goals/module.h"

#include "engine/reflect/types.h"
#include "engine/ui/text.h"
#include "level/goals/goal_counters.h"
#include "level/goals/requirement_visual_creator.h"

namespace zantrix {

void RegisterGoalDisplays(Types& types) {
  types.Add<RequirementVisualCreator, TargetRequirementBar>();
  types.Add<GoalRequirementVisual, LoseRequirementVisual, WinRequirementVisual, RemainRequirementVisual>();
  types.Add<GemTargetRequirementVisual, GlassTargetRequirementVisual, LockChainTargetRequirementVisual,
            RoofTargetRequirementVisual, WoodTargetRequirementVisual>();
  types.Add<MonoTargetMovementGoal, GemGoalMovementTarget, LockChainGoalMovementTarget, RoofGoalMovementTarget,
            WoodGoalMovementTarget, ClassGoalMovementTarget>();
}

}  // namespace zantrix
