#pragma once

#include <optional>
#include <thread>

#include "sdk/core/follow_actions.h"
#include "sdk/core/game_obj.h"

namespace varnok {

/// Knows the main thread, and runs one action that waits for it each frame.
class VThreadService : public IPioneerService {
 public:
  /// Starts the pump.
  static void Init();
  /// Empty before `Init`. On any thread.
  static std::optional<std::thread::id> MainThreadId();

  void OnPreContinue() override;

  FIELDS(VThreadService, (IPioneerService))
};

/// Brings work back to the main thread: invoked there it runs at once, and anywhere else it queues itself.
class MainThreadAction : public ChainAction {
 public:
  using ChainAction::ChainAction;
  void Invoke() override;
};

/// `MainThreadAction` with a result.
template <class T>
class MainThreadActionOf : public ChainActionOf<MainThreadAction, T> {
 public:
  using ChainActionOf<MainThreadAction, T>::ChainActionOf;

  /// Blocks a worker until the main thread has run it, and throws what it recorded. Empty when the main thread is not
  /// known yet, or is quitting.
  std::optional<T> TryInvoke() override {
    if (!VThreadService::MainThreadId()) return std::nullopt;
    this->Invoke();
    if (!this->Await([this] { return this->Done() || this->Exception(); })) return std::nullopt;
    if (const std::exception_ptr error = this->Exception()) std::rethrow_exception(error);
    return this->Result();
  }
};

}  // namespace varnok
