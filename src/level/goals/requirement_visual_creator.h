#pragma once

#include <string>
#include <vector>

#include "framework/singleton.h"
#include "level/goals/requirement_listeners.h"
#include "level/goals/requirement_visuals.h"

namespace zantrix {

/// Makes the entries that show the level's goals, and takes them all down when the level is left.
class RequirementVisualCreator : public SerializedSingleton<RequirementVisualCreator> {
 public:
  /// Which of a goal's four templates to use.
  using Key = std::string (IRequirementListener::*)() const;

  /// One entry for each goal, in the level's order.
  template <class T = IRequirementVisualElement>
  std::vector<Ref<T>> CreateRequirementVisuals(Node& parent, Key key) {
    std::vector<Ref<T>> entries;
    for (Node* entry : CreateEntries(parent, key)) entries.push_back(entry->Get<T>());
    return entries;
  }

  void DestroyCache();

 private:
  void OnCreate() override;
  std::vector<Node*> CreateEntries(Node& parent, Key key);

  std::vector<Ref<Node>> visualObjects;

  FIELDS(RequirementVisualCreator, (Component))
};

/// The row of goal counters beside the score bar.
class TargetRequirementBar : public MonoSubscriber<LevelSignal> {
  bool OnSignal(const LevelSignal& signal) override;

  Ref<Node> group;
  /// Shown only when the level has goals.
  Ref<Node> requirementBar;

  FIELDS(TargetRequirementBar, (Component), group, requirementBar)
};

}  // namespace zantrix
