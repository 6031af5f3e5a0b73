/*
 * Keeps the progress of a counted goal: `Take` sets the amount required, signals raise the amount
 * claimed, and a save carries only the kind and the claimed amount.
 */
#include "level/goals/requirement_listeners.h"

#include "engine/reflect/type.h"

namespace zantrix {

std::shared_ptr<RequirementData::Saved> CountListener::ToSaved() const {
  auto saved = std::make_shared<CountRequirement::Saved>();
  saved->requirementType = kind;
  saved->claimed = claimed;
  return saved;
}

void CountListener::Load(const RequirementData::Saved& saved) {
  // Progress of another type leaves the count as it was.
  if (const auto* progress = dynamic_cast<const CountRequirement::Saved*>(&saved)) claimed = progress->claimed;
}

void CountListener::Take(const CountRequirement& goal) {
  Log::Info("LISTENER INITIALIZE : {}", TypeName(typeid(*this)));
  kind = goal.Kind();
  requiredCount = goal.count;
}

void CountListener::OnSignal(const CountSignalBase& signal) {
  if (!logPrefix.empty()) Log::Info("{} {}", logPrefix, signal.count);
  // Stops at the goal: with 8 of 10 claimed, a signal of 5 gives 10, not 13.
  if (claimed < requiredCount) claimed = std::min(claimed + signal.count, requiredCount);
}

std::string CountListener::Key(std::string_view role) const { return fmt::format("Goals/{0}/{0}{1}", name, role); }

}  // namespace zantrix
