/*
 * Spawns the goal entries for whichever display asks, binds each to its listener, and remembers
 * them for removal. A display picks its template by passing one of the listener's key methods.
 * Entries are removed when a loading transition begins or a level is signalled.
 */
#include "level/goals/requirement_visual_creator.h"

#include "board/level_manager.h"
#include "engine/assets/assets.h"
#include "engine/ui/layout.h"
#include "level/loading/loading.h"

namespace zantrix {

void RequirementVisualCreator::OnCreate() {
  SerializedSingleton::OnCreate();
  Loading::OnStartLoadScene.Subscribe(this, [this] { DestroyCache(); });
  // A level may be loaded without the overlay. Waking early, this hears of it before those who make the new entries.
  MessageBus::Subscribe<LevelSignal>(this, [this](const LevelSignal&) { DestroyCache(); });
}

std::vector<Node*> RequirementVisualCreator::CreateEntries(Node& parent, Key key) {
  std::vector<Node*> entries;
  for (const auto& goal : LevelManager::Instance()->GetLevelRequirementManager().Listeners()) {
    const Ref<Node> entry = Assets::Spawn(std::invoke(key, *goal.listener), &parent);
    visualObjects.push_back(entry);
    const auto visual = entry->Get<IRequirementVisualElement>();
    // Must come before `Show`, which draws nothing without a listener's data.
    visual->SetupListener(*goal.listener);
    visual->Show();
    entries.push_back(entry);
  }
  return entries;
}

void RequirementVisualCreator::DestroyCache() {
  // The list is emptied before anything is destroyed, so a repeated call, as happens within one
  // scene change, finds nothing left to do.
  for (const Ref<Node>& entry : std::exchange(visualObjects, {})) {
    if (entry) entry->DestroyNow();
  }
}

bool TargetRequirementBar::OnSignal(const LevelSignal&) {
  const auto counters = RequirementVisualCreator::Instance()->CreateRequirementVisuals(
      *group, &IRequirementListener::TargetRequirementKey);
  requirementBar->SetActive(!counters.empty());
  // Comes last, so that the layout takes in the new counters and the bar's visibility.
  Layout::Rebuild(*group);
  return true;
}

}  // namespace zantrix
