#pragma once

#include "engine/core/event.h"
#include "engine/reflect/fields.h"
#include "sdk/core/steps.h"

namespace varnok {

enum class ExecState { NotStarted, Processing, Succeed, Failed };

constexpr bool CanStart(ExecState state) { return state == ExecState::NotStarted || state == ExecState::Failed; }

/// A step of the SDK's start-up. Every registered class that lists this base is one, in the order of registration.
class IVInit {
 public:
  virtual ~IVInit() = default;
  virtual Steps Init() = 0;
};

/// The SDK's entry point.
class VarnokMain {
 public:
  static inline engine::Event<> OnInitComplete;

  /// Runs the start-up steps one after another, unless they are running or have succeeded. A step that fails on the
  /// way does not keep the others from running, nor the whole from succeeding.
  static void Init();

  /// On any thread.
  static ExecState InitState();
  static bool InitComplete() { return InitState() == ExecState::Succeed; }
};

}  // namespace varnok
