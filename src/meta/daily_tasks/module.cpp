/*
 * Registers the daily task types in four groups: the task conditions, the data and task managers
 * with `TestTask`, the views of the board and star bar, and the button, badge and popups. Headers
 * such as `button.h` and `countdown.h` complete types that `chest_view.h` and `task_button.h` only
 * forward-declare.
 */
#include "meta/daily_tasks/module.h"

#include "engine/reflect/types.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/widgets/simple_slider.h"
#include "meta/daily_tasks/chest_view.h"
#include "meta/daily_tasks/star_manager.h"
#include "meta/daily_tasks/task_button.h"
#include "meta/daily_tasks/task_element.h"
#include "meta/daily_tasks/task_list_board.h"
#include "meta/daily_tasks/task_popups.h"
#include "meta/gifts/gift_view.h"
#include "meta/time/countdown.h"

namespace zantrix {

void RegisterDailyTasks(Types& types) {
  types.Add<UseItemCondition, WinCondition, WinStreakCondition>();
  types.Add<PlayerDailyTaskDataManager, DailyTaskManager, TestTask>();
  types.Add<TaskListBoard, TaskElement, DailyTaskElement, DailyTaskStarManager, ChestView, ChestViewElement>();
  types.Add<DailyTaskButton, DailyTaskNotification, DailyTaskPopup, DailyTaskTutorialPopup>();
}

}  // namespace zantrix
