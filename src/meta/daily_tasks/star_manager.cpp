#include "meta/daily_tasks/star_manager.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/tween/tweens.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "meta/daily_tasks/chest_view.h"
#include "meta/daily_tasks/task_catalogue.h"
#include "meta/rewards/reward_display_utility.h"
#include "player/database.h"

namespace zantrix {
namespace {

constexpr int kChests = 3;
constexpr float kFillSeconds = 0.5f;

/// Where the packages for one, two and three chests at once begin. Each group is in the order of its first chest.
constexpr int kFirstPackage[kChests] = {0, 3, 5};
constexpr int kPackages = 6;

}  // namespace

void DailyTaskStarManager::OnCreate() {
  SerializedSingleton::OnCreate();
  if (rewardMilestone.size() != kChests || gift.size() != kPackages) {
    throw DataError("the star bar needs three thresholds and six gift packages");
  }
  for (int i = 0; i < kChests; ++i) chestView->Chest(i).Describe(rewardMilestone[i], gift[i].giftPackage);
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
  chestView->SetupChestView(OpenedChests());
  if (!wasFilling && stars == currentStar && ReachedChests() <= OpenedChests()) {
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
  const int reached = ReachedChests();
  const int opened = OpenedChests();
  if (reached > opened) ClaimReward(opened, reached);
  onClaimStar.Raise();
}

int DailyTaskStarManager::OpenedChests() const { return std::clamp(Database::DailyTaskRewardMilestone(), 0, kChests); }

int DailyTaskStarManager::ReachedChests() const {
  const int stars = DailyTaskDataManager::Star();
  return static_cast<int>(std::ranges::count_if(rewardMilestone, [stars](int needed) { return stars >= needed; }));
}

void DailyTaskStarManager::ClaimReward(int first, int end) {
  const GiftPackage& package = gift[kFirstPackage[end - first - 1] + first];
  Database::SetDailyTaskRewardMilestone(end);
  package.Claim();

  for (int chest = first; chest < end; ++chest) chestView->OnClaimReward(chest);
  chestAudio.Play();
  RewardDisplayUtility::Show(package);
}

}  // namespace zantrix
