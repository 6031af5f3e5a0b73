#pragma once

#include <functional>

namespace engine {

/// The run's worker threads. A job must not touch nodes, components, events or anything else with an `Owner`.
class Workers {
 public:
  /// On any thread. What the job throws is a fault.
  static void Run(std::function<void()> job);

  /// A job that waits for the main thread gives up when this turns true.
  static bool Stopping();
  /// Closes the network, drops the jobs that have not begun and waits for the rest. The engine does so as it shuts
  /// down; a shutdown hook that needs the workers gone may do it sooner.
  static void Stop();
};

}  // namespace engine
