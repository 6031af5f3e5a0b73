#pragma once

#include <any>
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace varnok {

/// Something that is advanced one step at a time, and yields a value at each.
class IStepper {
 public:
  virtual ~IStepper() = default;

  /// False when it has ended instead of yielding.
  virtual bool MoveNext() = 0;
  virtual const std::any& Current() const = 0;
};

/// `co_yield kNextStep` yields nothing.
inline constexpr struct NextStep {
} kNextStep;

/// A function that a `Sequence` runs step by step. It may `co_yield` `kNextStep`, a value, an `engine::Wait`, or other
/// `Steps` or a shared `IStepper`, which then run in its place until they end.
///
/// Take parameters by value, and do not make a capturing lambda one: neither would outlive the first step.
class [[nodiscard]] Steps {
 public:
  struct promise_type;

  Steps() = default;
  explicit Steps(std::shared_ptr<IStepper> stepper) : stepper(std::move(stepper)) {}

  const std::shared_ptr<IStepper>& Stepper() const { return stepper; }

 private:
  std::shared_ptr<IStepper> stepper;
};

struct Steps::promise_type {
  Steps get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }

  template <class Value>
  std::suspend_always yield_value(Value value) {
    if constexpr (std::is_same_v<Value, NextStep>) {
      current.reset();
    } else if constexpr (std::is_convertible_v<Value, std::shared_ptr<IStepper>>) {
      current = Steps(std::move(value));
    } else {
      current = std::move(value);
    }
    return {};
  }

  std::any current;
  std::exception_ptr error;
};

}  // namespace varnok
