/*
 * Fills a task row from its data and builds the animation that follows a claim. `Setup` stores its
 * own copy of the task first, because the tick and the progress bar are both worked out from that
 * copy. `ShowClaim` changes no record: the stars were stored by `CheckAndClaimStar` before it.
 */
#include "meta/daily_tasks/task_element.h"

#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/widgets/simple_slider.h"
#include "meta/rewards/reward_effectors.h"

namespace zantrix {

void TaskElement::Setup(const TaskData& task) {
  taskData = task;
  description->SetText(task.description);
  starText->SetText(std::to_string(task.star));
  icon->SetSprite(task.sprite ? task.sprite : DailyTaskDataManager::GetTaskIcon(task.taskType));
  completeTick->SetActive(IsClaimed());
  UpdateProgress();
}

void TaskElement::UpdateProgress() {
  // The count is not capped for the text: 7 uses towards a goal of 5 show as 7 beside 5.
  const int progress = taskData.condition->Progress();
  progressBar->SetMinValue(0);
  progressBar->SetMaxValue(static_cast<float>(taskData.Goal()));
  progressBar->SetValue(static_cast<float>(progress));
  progressGoal->SetText(std::to_string(taskData.Goal()));
  progressText->SetText(std::to_string(progress));
}

Tween TaskElement::ShowClaim(Node& starHolder, Node& target) {
  constexpr float kTickSeconds = 0.3f;
  constexpr float kRestSeconds = 0.4f;
  StarRewardEffector::SetTarget(target);
  completeTick->SetActive(true);
  return Sequence()
      .Append(StarRewardEffector().DoEffect(*starTransform, starHolder))
      .Append(tween::Scale(completeTick, Axis::X, 1, kTickSeconds).From(0.0f).SetEase(Ease::OutBack))
      .AppendInterval(kRestSeconds);
}

void DailyTaskElement::SetUp(int stars, int current, int required, Handler<int> callback) {
  starGift = stars;
  currentRequired = current;
  amountRequired = required;
  // A row can be set up again, and without this one tap would call the old callback as well as the
  // new.
  receivedStars->onClick.Unsubscribe(this);
  receivedStars->onClick.Subscribe(this, [this, callback] { callback(starGift); });
}

}  // namespace zantrix
