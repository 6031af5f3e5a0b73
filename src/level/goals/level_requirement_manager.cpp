/*
 * Builds one listener for each goal of a level and passes saving, loading, disposal and the check
 * for completion on to them. The goal's kind is the key throughout: it rules out duplicates and
 * pairs saved progress with its listener.
 */
#include "level/goals/level_requirement_manager.h"

namespace zantrix {
namespace {

/// The first of the listeners that counts goals of this kind.
template <class Listener, class... Others>
std::unique_ptr<IRequirementListener> MakeListener(const RequirementData& goal) {
  // Compares exact types, so a class derived from a listed requirement would not match.
  if (typeid(goal) == typeid(typename Listener::Requirement)) return std::make_unique<Listener>();
  // The recursion must stop at compile time, because `MakeListener` cannot be instantiated without
  // a listener. A goal that matches none ends at the throw.
  if constexpr (sizeof...(Others) > 0) return MakeListener<Others...>(goal);
  throw DataError("nothing counts the goal " + goal.Kind());
}

}  // namespace

LevelRequirementManager::LevelRequirementManager(const Requirements& requirements) {
  for (const auto& goal : requirements) {
    if (Find(goal->Kind())) throw DataError("the level has two of the goal " + goal->Kind());
    auto listener =
        MakeListener<GemCountRequirementListener, GlassCountRequirementListener, LockChainCountRequirementListener,
                     RoofCountRequirementListener, WoodCountRequirementListener>(*goal);
    listener->Initialize(*goal);
    // The listener has already subscribed by its own address. Moving the pointer, or growing the
    // vector, leaves that address unchanged.
    listeners.push_back({goal->Kind(), std::move(listener)});
  }
}

bool LevelRequirementManager::IsMatchAllRequirements() const {
  // With no goals this is true.
  return std::ranges::all_of(listeners, [](const Goal& goal) { return goal.listener->MatchRequirement(); });
}

void LevelRequirementManager::Load(const SavedRequirements& saved) {
  for (const auto& progress : saved) {
    if (IRequirementListener* listener = Find(progress->requirementType)) listener->Load(*progress);
  }
}

SavedRequirements LevelRequirementManager::ToSaved() const {
  SavedRequirements saved;
  for (const Goal& goal : listeners) saved.push_back(goal.listener->ToSaved());
  return saved;
}

void LevelRequirementManager::Dispose() {
  for (const Goal& goal : listeners) goal.listener->Dispose();
}

IRequirementListener* LevelRequirementManager::Find(const std::string& kind) const {
  const auto goal = std::ranges::find(listeners, kind, &Goal::kind);
  return goal == listeners.end() ? nullptr : goal->listener.get();
}

}  // namespace zantrix
