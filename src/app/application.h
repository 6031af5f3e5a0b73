#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/device/launch.h"
#include "framework/prelude.h"

namespace zantrix {

inline constexpr auto kFirstScene = "Init";

struct ApplicationOptions {
  Launch launch;
  /// Laid over assets/settings.yaml, when given.
  std::filesystem::path settingsFile;
  /// Single settings, each "key=value".
  std::vector<std::string> settings;
  IVec2 windowPixels{540, 960};
  /// Drawn from the system when absent.
  std::optional<std::uint64_t> seed;
  /// Starts a simulated calendar here in place of the system clock.
  std::optional<Calendar::Instant> now;
};

/// An engine with the game's settings and modules in it, ready for `Start`. The window, the scripted player and the
/// tests all run one. A faulty setting throws `DataError`.
class Application : public Engine {
 public:
  explicit Application(const ApplicationOptions& options);
};

/// Splits the "key=value" given to a command-line option. Throws `DataError`, naming the option, without the "=".
std::pair<std::string, std::string> SplitAssignment(std::string_view option, std::string_view assignment);

}  // namespace zantrix
