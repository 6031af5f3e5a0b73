#include "meta/daily_tasks/star_manager.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "meta/daily_tasks/chest_view.h"
#include "meta/daily_tasks/task_catalogue.h"
#include "meta/daily_tasks/task_progress.h"
#include "meta/rewards/reward_display_utility.h"

namespace zantrix {
namespace {

constexpr float kFillSeconds = 0.5f;

}  // namespace

void DailyTaskStarManager::OnCreate() {
  SerializedSingleton::OnCreate();
  const TaskChests& chests = DailyTaskDataManager::Chests();
  for (int i = 0; i < TaskChests::kCount; ++i) {
    chestView->Chest(i).Describe(chests.rewardMilestone[i], chests.gift[i].giftPackage);
  }
  currentStar = DailyTaskDataManager::Star();
}

void DailyTaskStarManager::Redraw() {
  // Stars only fall when the day changes, and the bar does not run backwards for that.
  ShowNumber(std::min(currentStar, DailyTaskDataManager::Star()));
  slider->SetMaxValue(DailyTaskData::MAX_STAR);
  slider->SetValue(static_cast<float>(currentStar));
  SetUp(DailyTaskData::MAX_STAR);
}

void DailyTaskStarManager::SetUp(int maxStar) {
  const int stars = DailyTaskDataManager::Star();
  const bool wasFilling = fill.Active();
  fill.Kill();
  slider->SetMaxValue(static_cast<float>(maxStar));
  // Chests paid as their stars were claimed still open before the player's eyes.
  const std::optional<TaskChests::Unshown> unshown = TaskChests::Unopened();
  chestView->SetupChestView(unshown ? std::min(unshown->first, TaskChests::Opened()) : TaskChests::Opened());
  if (!wasFilling && stars == currentStar && !DailyTaskDataManager::Chests().AnyOwed() && !unshown) {
    slider->SetValue(static_cast<float>(stars));
    return;
  }

  const auto showBar = [this](float value) { slider->SetValue(value); };
  fill = Sequence(this)
             .Append(tween::Value(this, slider->Value(), static_cast<float>(stars), kFillSeconds, showBar)
                         .SetEase(Ease::OutBack))
             .Join(tween::Count(this, currentStar, stars, kFillSeconds, [this](int value) { ShowNumber(value); }))
             .OnComplete(this, [this] { CompleteFill(); });
}

void DailyTaskStarManager::OnNextDay() {
  chestView->OnNextDay();
  Redraw();
}

void DailyTaskStarManager::ShowNumber(int stars) {
  currentStar = stars;
  starNum->SetText(std::to_string(stars));
}

void DailyTaskStarManager::CompleteFill() {
  DailyTaskManager::CheckNewDay();
  // Stars set without a claim, by an older build or a test, are paid here.
  const TaskChests& chests = DailyTaskDataManager::Chests();
  if (chests.AnyOwed()) chests.PayOwed();
  if (const std::optional<TaskChests::Unshown> unshown = TaskChests::Unopened()) ShowOpening(*unshown);
  onClaimStar.Raise();
}

void DailyTaskStarManager::ShowOpening(TaskChests::Unshown chests) {
  TaskChests::Shown();
  // The day may have been reset since they were paid, and the bar with it.
  for (int chest = chests.first; chest < std::min(chests.end, TaskChests::Opened()); ++chest) {
    chestView->OnClaimReward(chest);
  }
  chestAudio.Play();
  RewardDisplayUtility::Show(DailyTaskDataManager::Chests().Package(chests));
}

}  // namespace zantrix
