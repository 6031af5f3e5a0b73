#include "meta/daily_tasks/task_button.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "meta/daily_tasks/star_manager.h"
#include "meta/daily_tasks/task_catalogue.h"
#include "meta/daily_tasks/task_popups.h"
#include "meta/time/countdown.h"

namespace zantrix {

void DailyTaskButton::OnClick() { PopUp::Show<DailyTaskPopup>(); }

void DailyTaskNotification::OnCreate() {
  countdown->RegistryExpireTime({this, [this] { Recount(); }});
  DailyTaskStarManager::onClaimStar.Subscribe(this, [this] { Recount(); });
}

void DailyTaskNotification::Recount() {
  const auto waiting = std::ranges::count(DailyTaskDataManager::GetAllTask(), TaskStatus::Claimable, &TaskData::Status);
  finishTaskText->SetText(std::to_string(waiting));
  finishTaskBase->SetActive(waiting > 0);
}

}  // namespace zantrix
