/*
 * Opens the daily tasks and keeps a badge with the number of tasks ready to claim. A click,
 * enabling and the countdown's end each check for a new day before anything is read. The end of a
 * star bar fill only recounts, as `DailyTaskStarManager` has checked the day just before it raises
 * the event.
 */
#include "meta/daily_tasks/task_button.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "meta/daily_tasks/star_manager.h"
#include "meta/daily_tasks/task_catalogue.h"
#include "meta/daily_tasks/task_popups.h"
#include "meta/daily_tasks/task_progress.h"
#include "meta/time/countdown.h"

namespace zantrix {

void DailyTaskButton::OnClick() {
  // Before the popup's bar and list wake and read the day.
  DailyTaskManager::CheckNewDay();
  PopUp::Show<DailyTaskPopup>();
}

void DailyTaskNotification::OnCreate() {
  countdown->RegistryExpireTime({this, [this] { OnNextDay(); }});
  DailyTaskStarManager::onClaimStar.Subscribe(this, [this] { Recount(); });
}

void DailyTaskNotification::OnNextDay() {
  DailyTaskManager::CheckNewDay();
  Recount();
}

void DailyTaskNotification::Recount() {
  // `Status` is worked out afresh for each task, so a claimed one drops out at the next count.
  const auto waiting = std::ranges::count(DailyTaskDataManager::GetAllTask(), TaskStatus::Claimable, &TaskData::Status);
  finishTaskText->SetText(std::to_string(waiting));
  finishTaskBase->SetActive(waiting > 0);
}

}  // namespace zantrix
