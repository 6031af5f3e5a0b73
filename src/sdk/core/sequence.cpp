/*
 * Runs nested steps from a stack, with the steps from `Enumerator` at the bottom. Each `MoveNext`
 * advances the top entry; a yielded `Steps` or engine wait is pushed, and an entry that has ended
 * is popped, so the one below resumes on the next advance. A `std::exception` from a step goes to
 * the virtual `OnException`.
 */
#include "sdk/core/sequence.h"

#include "sdk/core/sequences.h"

namespace varnok {

bool Sequence::MoveNext() {
  if (Done()) return false;
  if (!enumerators) enumerators = {{Enumerator().Stepper()}};
  try {
    Advance();
  } catch (const std::exception&) {
    OnException(std::current_exception());
  }
  return true;
}

void Sequence::Advance() {
  // A copy, since a step may reset this very sequence.
  const std::shared_ptr<IStepper> top = enumerators->back();
  const bool yielded = top && top->MoveNext();
  // A reset dropped the stack, so there is nothing to push to or pop.
  if (!enumerators) return;
  if (yielded) {
    // A nested sequence runs what its own steps yield.
    if (!dynamic_cast<const Sequence*>(top.get())) Take(top->Current());
    return;
  }
  enumerators->pop_back();
  // A nested sequence catches its own errors, so its failure surfaces here, after the pop, and a
  // handler that swallows it lets the outer steps go on.
  const auto* nested = dynamic_cast<const Sequence*>(top.get());
  if (nested && nested->Failed()) OnException(nested->Exception());
}

void Sequence::Take(const std::any& value) {
  if (enumerators->size() == 1) current = value;
  if (const auto* steps = std::any_cast<Steps>(&value)) {
    enumerators->push_back(steps->Stepper());
  } else if (const auto* wait = std::any_cast<engine::Wait>(&value)) {
    enumerators->push_back(std::make_shared<YieldInstructionSequence>(*wait));
  }
}

void Sequence::Cancel() {
  if (!Done()) OnException(std::make_exception_ptr(SequenceCancelException()));
}

bool Sequence::TryContinue() {
  try {
    if (exception) std::rethrow_exception(exception);
  } catch (const SequenceCancelException&) {
    exception = nullptr;
    return true;
  } catch (const std::exception&) {
  }
  return false;
}

Steps Sequence::Wait() const {
  while (!Done()) co_yield kNextStep;
}

engine::Routine Sequence::Run(std::shared_ptr<Sequence> sequence) {
  while (sequence->MoveNext()) co_await engine::NextFrame();
}

}  // namespace varnok
