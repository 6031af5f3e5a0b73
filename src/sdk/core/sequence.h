#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/routine.h"
#include "sdk/core/errors.h"
#include "sdk/core/steps.h"

namespace varnok {

/// An error of a sequence.
class SequenceException : public VSdkException {
 public:
  using VSdkException::VSdkException;
};

/// What a cancelled sequence records.
class SequenceCancelException : public SequenceException {
 public:
  explicit SequenceCancelException(const std::string& message = "Sequence stopped on request")
      : SequenceException(message) {}
};

/// Runs `Steps` and whatever they nest, one step of one of them per advance, and catches what they throw. A sequence
/// equals only itself. Main thread only.
class Sequence : public IStepper {
 public:
  Sequence() = default;
  Sequence(const Sequence&) = delete;

  /// False only when it was done already.
  bool MoveNext() override;
  /// What the outermost steps yielded last.
  const std::any& Current() const override { return current; }
  /// The next advance begins with a fresh `Enumerator`.
  void Reset() { enumerators.reset(); }

  bool Done() const { return Failed() || (enumerators && enumerators->empty()); }
  bool Failed() const { return exception != nullptr; }
  const std::exception_ptr& Exception() const { return exception; }

  void Cancel();
  /// Takes back a `Cancel`; no other error can be.
  bool TryContinue();
  /// Steps that last until someone else has advanced this sequence to its end.
  Steps Wait() const;

  /// An engine routine that advances a sequence once a frame, the first time at once.
  static engine::Routine Run(std::shared_ptr<Sequence> sequence);

 protected:
  virtual Steps Enumerator() = 0;
  /// Records the error, which ends the sequence.
  virtual void OnException(std::exception_ptr error) { exception = std::move(error); }

 private:
  void Advance();
  void Take(const std::any& value);

  std::optional<std::vector<std::shared_ptr<IStepper>>> enumerators;
  std::any current;
  std::exception_ptr exception;
};

/// A sequence whose steps yield values of one type.
template <class T>
class SequenceOf : public Sequence {
 public:
  /// `Current` as a `T`, or `T{}` when it is nothing. Throws the recorded error, or when the value does not convert.
  T Value() const {
    if (Failed()) std::rethrow_exception(Exception());
    if constexpr (std::is_same_v<T, std::any>) {
      return Current();
    } else {
      return Current().has_value() ? Convert<T, int, std::int64_t, float, double, bool, const char*>() : T{};
    }
  }

 private:
  template <class From, class... Others>
  T Convert() const {
    if constexpr (std::is_convertible_v<From, T>) {
      if (const From* value = std::any_cast<From>(&Current())) return static_cast<T>(*value);
    }
    if constexpr (sizeof...(Others) > 0) {
      return Convert<Others...>();
    } else {
      throw SequenceException("The current value is of another type");
    }
  }
};

/// A sequence around given steps. With a handler, errors go to it instead of ending the sequence: the steps that threw
/// end, and those around them go on.
template <class T>
class SeqWrap : public SequenceOf<T> {
 public:
  explicit SeqWrap(Steps enumerator, std::function<void(std::exception_ptr)> ifDropOut = {})
      : enumerator(std::move(enumerator)), ifDropOut(std::move(ifDropOut)) {}

 private:
  Steps Enumerator() override { return enumerator; }
  void OnException(std::exception_ptr error) override { ifDropOut ? ifDropOut(error) : Sequence::OnException(error); }

  const Steps enumerator;
  const std::function<void(std::exception_ptr)> ifDropOut;
};

using SequenceWrap = SeqWrap<std::any>;

}  // namespace varnok
