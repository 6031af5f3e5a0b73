/*
 * Starts a level's lesson once the start events complete. `TeachingLevel` does the waiting and
 * calls `ShowTutorial`, which either creates the beginner's tutorial or, through a strategy,
 * checks the completion flag and creates the tutorial of one power-up.
 */
#include "level/tutorials/tutorial_levels.h"

#include "engine/core/instantiate.h"
#include "level/start/start_level_event.h"
#include "level/tutorials/beginner_tutorial.h"
#include "level/tutorials/power_up_tutorials.h"
#include "player/database.h"

namespace zantrix {

void TeachingLevel::Initialize(bool hasCache) {
  Level::Initialize(hasCache);
  if (hasCache && !TeachesWhenRestored()) return;
  StartLevelEvent::OnCompleteEvents.Subscribe(this, [this] {
    // Makes the subscription fire once, so a later completion does not start a second lesson.
    StartLevelEvent::OnCompleteEvents.Unsubscribe(this);
    ShowTutorial();
  });
}

void LevelTutorial::ShowTutorial() { Instantiate(*beginnerTutorial).Initialize(); }

bool HammerLevelStrategy::IsCompleteTutorial() const { return Database::HammerTutorialIsComplete(); }
void HammerLevelStrategy::StartTutorial() { Instantiate(*hammerTutorial).Setup(targetIndex); }

bool SwapStackLevelStrategy::IsCompleteTutorial() const { return Database::SwapTutorialIsComplete(); }
void SwapStackLevelStrategy::StartTutorial() { Instantiate(*swapStackTutorial).SetUp(startIndex, endIndex); }

bool RefreshLevelStrategy::IsCompleteTutorial() const { return Database::RefreshTutorialIsComplete(); }
// Needs no setup call, unlike the other two, since a refresh has no target cell.
void RefreshLevelStrategy::StartTutorial() { Instantiate(*refreshTutorial); }

}  // namespace zantrix
