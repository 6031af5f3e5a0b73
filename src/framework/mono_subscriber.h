#pragma once

#include "framework/prelude.h"

namespace zantrix {

/// A component that hears one kind of signal on the message bus from its creation on, and stops with its death. An
/// override of `OnCreate` calls this one.
template <class Signal>
class MonoSubscriber : public Component {
 protected:
  void OnCreate() override {
    MessageBus::Subscribe<Signal>(this, [this](const Signal& signal) { return OnSignal(signal); });
  }

  /// Returns whether it handled the signal.
  virtual bool OnSignal(const Signal& signal) = 0;
};

}  // namespace zantrix
