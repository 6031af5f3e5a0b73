#include "meta/daily_tasks/task_list_board.h"

#include <algorithm>
#include <utility>

#include "engine/core/instantiate.h"
#include "engine/ui/scroll_view.h"
#include "meta/daily_tasks/star_manager.h"
#include "meta/daily_tasks/task_element.h"
#include "meta/daily_tasks/task_popups.h"
#include "meta/daily_tasks/task_progress.h"
#include "meta/time/countdown.h"
#include "player/user_data_manager.h"

namespace zantrix {
namespace {

std::vector<TaskData> SortTask(std::vector<TaskData> tasks) {
  std::ranges::stable_sort(tasks, {}, &TaskData::Status);
  return tasks;
}

/// The popup stands still, so that a flight can aim, and the tutorial does not hide it.
bool IsInView() { return !PopUp::InTransition() && !Scenes::Find<DailyTaskTutorialPopup>(); }

void FillStarBar() {
  if (const Ref<DailyTaskStarManager> stars = DailyTaskStarManager::Instance()) stars->SetUp(DailyTaskData::MAX_STAR);
}

}  // namespace

void TaskListBoard::OnEnable() {
  countdown->RegistryExpireTime({this, [this] { OnNextDay(); }});
  LoadData();
  Show();
}

void TaskListBoard::OnDisable() {
  countdown->UnRegistryExpireTime(this);
  // Closed before the stars could fly: the chests that they reach are still due.
  if (!claimed.empty()) FillStarBar();
  ResetBoard();
}

void TaskListBoard::OnNextDay() {
  DailyTaskManager::CheckNewDay();
  ResetBoard();
  LoadData();
  Show();
}

void TaskListBoard::LoadData() {
  const std::vector<TaskData> tasks = SortTask(DailyTaskDataManager::GetAllTask());
  while (items.size() < tasks.size()) items.emplace_back(Instantiate(*itemTemplate, itemHolder));
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    items[i]->Setup(tasks[i]);
    items[i]->GetNode().SetActive(true);
  }
}

void TaskListBoard::Show() {
  // The stars of every finished task and the chests that they reach are one save, made as the list opens. Their
  // flight and the chests' opening are shown after.
  Rows claims;
  UserDataManager::Instance().SaveAsOne([&] {
    for (const Ref<TaskElement>& row : items) {
      if (row->CheckAndClaimStar()) claims.push_back(row);
    }
    if (const TaskChests& chests = DailyTaskDataManager::Chests(); chests.AnyOwed()) chests.PayOwed();
  });
  claimed.insert(claimed.end(), claims.begin(), claims.end());
  StartRoutine(ShowClaims());
}

Routine TaskListBoard::ShowClaims() {
  co_await Until(IsInView);
  const Rows rows = std::exchange(claimed, {});
  const Sequence flights;
  for (const Ref<TaskElement>& row : rows) flights.Insert(0, row->ShowClaim(*starHolder, *starBar));
  for (const Ref<TaskElement>& row : rows) flights.AppendCallback(this, [this, row] { MoveToBottom(row); });
  flights.OnComplete(this, FillStarBar);
  collection = flights;
}

void TaskListBoard::MoveToBottom(Ref<TaskElement> row) {
  // The list may have been loaded again since the stars set off, and the row given another task.
  if (!row->IsClaimed()) return;
  std::erase(items, row);
  items.push_back(row);
  row->GetNode().SetAsLastSibling();
}

void TaskListBoard::ResetBoard() {
  StopRoutines();
  claimed.clear();
  scrollRect->SetNormalizedPosition(1);
  for (const Ref<TaskElement>& row : items) row->GetNode().SetActive(false);
}

}  // namespace zantrix
