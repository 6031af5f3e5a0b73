#include "engine/core/routine.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/global.h"
#include "engine/core/time.h"

namespace engine {

/// A started routine, together with those nested in it.
class RoutineTask {
 public:
  RoutineTask(Owner owner, Routine root) : owner(owner), root(std::move(root)), innermost(this->root.frame) {}

  bool Running() const { return !stopped && owner.IsAlive(); }
  bool BelongsTo(Owner other) const { return owner == other; }
  void Stop() { stopped = true; }

  void WaitFor(std::coroutine_handle<> waiting, std::function<bool()> condition) {
    innermost = waiting;
    isOver = std::move(condition);
  }

  void ResumeIfReady();

 private:
  Owner owner;
  Routine root;
  std::coroutine_handle<> innermost;
  std::function<bool()> isOver;
  bool stopped = false;
};

namespace {

struct Scheduler {
  std::vector<std::shared_ptr<RoutineTask>> tasks;
  RoutineTask* current = nullptr;
};

Wait UntilClockAdvances(double (*clock)(), float seconds) {
  // Keeps a wait of a whole number of frames from losing one to rounding.
  constexpr double kSlack = 1e-5;
  return Wait([clock, end = clock() + seconds - kSlack, frame = Time::Frame()] {
    return Time::Frame() > frame && clock() >= end;
  });
}

}  // namespace

void RoutineTask::ResumeIfReady() {
  RoutineTask*& current = Global<Scheduler>().current;
  RoutineTask* const outer = std::exchange(current, this);
  try {
    if (Running() && (!isOver || isOver())) innermost.resume();
    if (root.frame.done()) {
      Stop();
      root.await_resume();
    }
  } catch (const std::exception& error) {
    Stop();
    current = outer;
    // Inside a change that is kept whole or not at all, the throw goes on, so that the change is undone whole.
    if (WholeOrNothing::UnderWay()) throw;
    Faults::Report(error.what());
    return;
  }
  current = outer;
}

void Wait::await_suspend(std::coroutine_handle<> waiting) {
  Global<Scheduler>().current->WaitFor(waiting, std::move(isOver));
}

Wait NextFrame() { return Seconds(0); }

Wait Seconds(float seconds) { return UntilClockAdvances(&Time::Now, seconds); }

Wait UnscaledSeconds(float seconds) { return UntilClockAdvances(&Time::UnscaledNow, seconds); }

bool RoutineHandle::Running() const {
  const auto live = task.lock();
  return live && live->Running();
}

void RoutineHandle::Stop() {
  if (const auto live = task.lock()) live->Stop();
}

RoutineHandle StartRoutine(Owner owner, Routine routine) {
  const auto task = std::make_shared<RoutineTask>(owner, std::move(routine));
  Global<Scheduler>().tasks.push_back(task);
  task->ResumeIfReady();
  return RoutineHandle(task);
}

void StopRoutines(Owner owner) {
  for (const auto& task : Global<Scheduler>().tasks) {
    if (task->BelongsTo(owner)) task->Stop();
  }
}

void ResumeRoutines() {
  const auto& tasks = Global<Scheduler>().tasks;
  // By index, since a routine may start others; those have had their turn already.
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
    if (tasks[i]->Running()) tasks[i]->ResumeIfReady();
  }
}

void DiscardEndedRoutines() {
  auto& tasks = Global<Scheduler>().tasks;
  const auto hasEnded = [](const auto& task) { return !task->Running(); };
  // The destructors of a routine's locals may start or stop routines, so they run only once the list is whole again.
  std::vector<std::shared_ptr<RoutineTask>> ended;
  std::ranges::copy_if(tasks, std::back_inserter(ended), hasEnded);
  std::erase_if(tasks, hasEnded);
}

}  // namespace engine
