#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/event.h"
#include "engine/reflect/type_of.h"

namespace varnok {

enum class ExecState;

/// The base of the remote-configuration records, and the door to them. Safe on any thread.
///
/// A record's field names are the remote keys, and its initial values the defaults. The values of the last successful
/// fetch apply from the first frame of a run; one that is missing or does not convert leaves the default.
class VarnokConfig {
 public:
  /// Raised on the main thread after a successful fetch.
  static inline engine::Event<> OnUpdateFromNet;

  /// Cheap enough for every frame. The record lasts for the run and never changes: after a fetch there is a new one.
  template <class T>
  static const T& Instance() {
    static_assert(std::is_base_of_v<VarnokConfig, T>);
    return *static_cast<const T*>(
        Cached(engine::RecordOf<T>(), []() -> std::shared_ptr<void> { return std::make_shared<T>(); }));
  }

  /// The name of the A-B test that this device takes part in.
  static std::optional<std::string> RunningAbTesting();
  /// The values that belong to that test, as in "daily:2_shop:b".
  static std::string AbTestingString();

  /// The state of this run's fetch.
  static ExecState UpdateFromNet();
  static void SetUpdateFromNet(ExecState state);

 private:
  static const void* Cached(const engine::RecordType& type, std::shared_ptr<void> (*create)());
};

}  // namespace varnok
