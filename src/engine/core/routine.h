#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/callback.h"

namespace engine {

/// A function that waits across frames. Hand it to `StartRoutine`, or `co_await` it inside another routine.
///
/// Take parameters by value, and do not make a capturing lambda a routine: neither would outlive the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
        return self.promise().caller;
      }
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame) frame.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    frame.promise().caller = caller;
    return frame;
  }
  void await_resume() const {
    if (frame.promise().error) std::rethrow_exception(frame.promise().error);
  }

 private:
  friend class RoutineTask;
  explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

  std::coroutine_handle<promise_type> frame;
};

/// What a routine awaits: a condition, tested at once and then once a frame.
class [[nodiscard]] Wait {
 public:
  explicit Wait(std::function<bool()> isOver) : isOver(std::move(isOver)) {}

  bool await_ready() const { return isOver(); }
  void await_suspend(std::coroutine_handle<> waiting);
  void await_resume() const {}

 private:
  std::function<bool()> isOver;
};

inline Wait Until(std::function<bool()> condition) { return Wait(std::move(condition)); }
Wait NextFrame();
/// Waits in scaled time, and at least until the next frame.
Wait Seconds(float seconds);
Wait UnscaledSeconds(float seconds);

class RoutineTask;

/// A started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task(std::move(task)) {}

  bool Running() const;
  /// A routine that stops itself runs on to its next wait.
  void Stop();

 private:
  std::weak_ptr<RoutineTask> task;
};

/// Runs `routine` up to its first wait, and from then on until it ends or `owner` dies.
RoutineHandle StartRoutine(Owner owner, Routine routine);
void StopRoutines(Owner owner);

// For the frame loop.
void ResumeRoutines();
void DiscardEndedRoutines();

}  // namespace engine
