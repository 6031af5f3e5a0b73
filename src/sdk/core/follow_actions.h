#pragma once

#include <chrono>
#include <concepts>
#include <cstdint>
#include <optional>

#include "sdk/core/action.h"

// Actions that wrap another. Their times are those of `VTime`.

namespace varnok {

using TimeSpan = std::chrono::duration<double, std::milli>;

/// What such an action is given to wrap: a start or chain action, or a function.
struct Wrapped {
  template <std::derived_from<ContinuableAction> Action>
  Wrapped(std::shared_ptr<Action> action) : action(std::move(action)) {}
  template <std::invocable Function>
  Wrapped(Function function) {
    using Result = std::invoke_result_t<Function>;
    using Unit = std::conditional_t<std::is_void_v<Result>, UnitAction, UnitActionOf<Result>>;
    action = std::make_shared<Unit>(std::move(function));
  }

  std::shared_ptr<ContinuableAction> action;
};

/// Passes everything to the action that it wraps, until it is cancelled.
template <class Role>
class FollowAction : public Role {
 public:
  explicit FollowAction(Wrapped base) : baseAction(std::move(base.action)) {}

  std::exception_ptr Exception() const override { return baseAction->Exception(); }
  bool Done() const override { return baseAction->Done(); }
  bool CanInvoke() const override { return baseAction->CanInvoke(); }
  bool Cancelled() const override { return cancel || baseAction->Cancelled(); }
  void Invoke() override {
    if (!Cancelled()) baseAction->Invoke();
  }
  void Cancel() override {
    cancel = true;
    Role::Cancel();
  }

 protected:
  const std::shared_ptr<ContinuableAction> baseAction;

 private:
  std::atomic<bool> cancel = false;
};

/// Adds a condition to an action, and may be wrapped in turn.
class ChainAction : public FollowAction<ContinuableAction> {
 public:
  using FollowAction::FollowAction;
  void Cancel() override;

 protected:
  /// Blocks a worker until `condition` holds. False when the action is cancelled or the game quits first.
  bool Await(const std::function<bool()>& condition) const;
};

/// Ready some time after it was made.
class DelayAction : public ChainAction {
 public:
  DelayAction(Wrapped base, TimeSpan delayTime);
  bool CanInvoke() const override;

 private:
  const std::int64_t createTime;
  const TimeSpan delayTime;
};

/// Ready once the SDK's start-up has succeeded.
class WaitInit : public ChainAction {
 public:
  using ChainAction::ChainAction;
  bool CanInvoke() const override;
};

/// A chain action around an action with a result.
template <class Chain, class T>
class ChainActionOf : public Chain, public IResult<T> {
 public:
  using Chain::Chain;

  /// Throws `std::bad_cast` when the wrapped action has no result of this type.
  T Result() const override { return dynamic_cast<const IResult<T>&>(*this->baseAction).Result(); }
  /// Runs it on this thread if it is ready.
  virtual std::optional<T> TryInvoke() {
    if (this->Cancelled() || !this->CanInvoke()) return std::nullopt;
    this->Invoke();
    return Result();
  }
};

template <class T>
using DelayActionOf = ChainActionOf<DelayAction, T>;

/// `WaitInit` with a result.
template <class T>
class WaitInitOf : public ChainActionOf<WaitInit, T> {
 public:
  using ChainActionOf<WaitInit, T>::ChainActionOf;

  /// Blocks until it is ready, which on the main thread would be never: the start-up runs there.
  T InvokeAndGet() {
    if (this->Await([this] { return this->CanInvoke(); })) this->Invoke();
    return this->Result();
  }
};

/// Runs an action again and again, the first time at once. Nothing can wrap it.
class EndAction : public FollowAction<VAction> {
 public:
  EndAction(Wrapped base, TimeSpan period);
  bool CanInvoke() const override;
  TimeSpan Period() const { return period; }

 protected:
  void ScheduleNext();

 private:
  const TimeSpan period;
  std::atomic<std::int64_t> invokableTime;
};

/// Counts its period from the end of each run, so that runs never overlap.
class RepeatAction : public EndAction {
 public:
  using EndAction::EndAction;
  void Invoke() override;
};

/// Counts its period from the start of each run.
class ScheduleAction : public EndAction {
 public:
  using EndAction::EndAction;
  void Invoke() override;
};

}  // namespace varnok
