#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/data/level.h"
#include "level/goals/requirement_listeners.h"

namespace zantrix {

/// The goals of the level being played. They count from its construction until `Dispose` or its end.
class LevelRequirementManager {
 public:
  struct Goal {
    /// As `RequirementData::Kind` gives it.
    std::string kind;
    std::unique_ptr<IRequirementListener> listener;
  };

  /// Throws for a goal of an unknown kind, and for two of one kind.
  explicit LevelRequirementManager(const Requirements& requirements = {});

  /// In the level's order.
  const std::vector<Goal>& Listeners() const { return listeners; }
  bool IsMatchAllRequirements() const;

  /// Progress towards a goal that the level does not have is skipped.
  void Load(const SavedRequirements& saved);
  SavedRequirements ToSaved() const;
  void Dispose();

 private:
  IRequirementListener* Find(const std::string& kind) const;

  std::vector<Goal> listeners;
};

}  // namespace zantrix
