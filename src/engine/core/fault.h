#pragma once

#include <exception>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace engine {

/// Authored, stored or received data that cannot be used. The message says where and why.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Programming errors that the frame loop caught and survived. Any fault fails a test.
class Faults {
 public:
  static void Report(std::string_view what);
  /// Reports `why` data cannot be used, which each of its users meets: the log shows it once, with the first `where`.
  static void ReportData(std::string_view where, std::string_view why);
  static int Count();
  /// Returns the count and starts it again from zero.
  static int Take();
};

/// While one lives on a thread, what a hook or callback throws there is no fault but goes on, through `Guarded` and the
/// engine's calls of hooks, to the code around: a change that is kept whole or not at all is then undone whole, where a
/// fault would leave the half that came before the throw to be kept with the rest.
class WholeOrNothing {
 public:
  WholeOrNothing() { ++Depth(); }
  ~WholeOrNothing() { --Depth(); }
  WholeOrNothing(const WholeOrNothing&) = delete;
  WholeOrNothing& operator=(const WholeOrNothing&) = delete;

  static bool UnderWay() { return Depth() > 0; }

 private:
  static int& Depth() {
    thread_local int depth = 0;
    return depth;
  }
};

/// Runs a hook or callback; what it throws becomes a fault, unless a `WholeOrNothing` is under way.
template <class Action>
void Guarded(Action&& action) {
  if (WholeOrNothing::UnderWay()) return std::forward<Action>(action)();
  try {
    std::forward<Action>(action)();
  } catch (const DataError& error) {
    Faults::ReportData("", error.what());
  } catch (const std::exception& error) {
    Faults::Report(error.what());
  }
}

}  // namespace engine
