#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>

#include "sdk/core/shared.h"

namespace varnok {

/// Background work: `std::make_shared<UnitAction>(function)->Schedule()`.
///
/// Each frame one scheduled action leaves the queue, for a worker thread if it is ready and for the back of the queue
/// if not, so waiting costs no thread. An action records its error instead of throwing. Safe on any thread.
class VAction : public std::enable_shared_from_this<VAction> {
 public:
  virtual ~VAction() = default;

  /// Starts the pump.
  static void InitVAction();

  virtual std::exception_ptr Exception() const = 0;
  virtual bool Done() const = 0;
  /// Only for an action that a `shared_ptr` owns. Scheduled twice, it runs twice.
  void Schedule();
  /// Takes it out of the queue once. An action that wraps another is cancelled for good.
  virtual void Cancel();
  /// Runs it now, on this thread, ready or not.
  virtual void Invoke() = 0;
  virtual bool CanInvoke() const = 0;
  virtual bool Cancelled() const { return false; }
};

/// An action that another may wrap.
class ContinuableAction : public VAction {};

/// The result of an action that has one.
template <class T>
class IResult {
 public:
  virtual ~IResult() = default;
  virtual T Result() const = 0;
};

/// An action that does the work itself.
class StartAction : public ContinuableAction {
 public:
  std::exception_ptr Exception() const override { return exception.Get(); }
  bool Done() const override { return isDone; }
  bool CanInvoke() const override { return true; }

 protected:
  void MarkDone() { isDone = true; }
  void Record(std::exception_ptr error) { exception.Set(std::move(error)); }
  /// Done when `work` returns; what it throws is recorded instead.
  void Attempt(const std::function<void()>& work);

 private:
  std::atomic<bool> isDone = false;
  Shared<std::exception_ptr> exception;
};

/// A start action with a result.
template <class T>
class StartActionOf : public StartAction, public IResult<T> {
 public:
  T Result() const override { return result.Get(); }
  T InvokeAndGet() {
    Invoke();
    return Result();
  }

 protected:
  Shared<T> result;
};

/// Runs a function.
class UnitAction : public StartAction {
 public:
  explicit UnitAction(std::function<void()> action) : action(std::move(action)) {}
  void Invoke() override { Attempt(action); }

 private:
  const std::function<void()> action;
};

/// Runs a function and keeps what it returns.
template <class T>
class UnitActionOf : public StartActionOf<T> {
 public:
  explicit UnitActionOf(std::function<T()> action) : action(std::move(action)) {}
  void Invoke() override {
    this->Attempt([this] { this->result.Set(action()); });
  }

 private:
  const std::function<T()> action;
};

}  // namespace varnok
