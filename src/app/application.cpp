/*
 * Prepares the engine's shared state from a program's options. The launch data and settings come
 * first, then the seed, the clock and the window's size, and the types are registered last, when
 * all of these are in place.
 */
#include "app/application.h"

#include <random>

#include "app/modules.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/device/settings.h"
#include "engine/reflect/types.h"

namespace zantrix {

Application::Application(const ApplicationOptions& options) {
  Global<Launch>() = options.launch;
  if (!options.settingsFile.empty()) Settings::Overlay(options.settingsFile);
  // Applied after the file, so that a single setting has the last word.
  for (const std::string& assignment : options.settings) {
    const auto [key, value] = SplitAssignment("--set", assignment);
    Settings::Set(key, value);
  }
  Random::Seed(options.seed ? *options.seed : std::random_device()());
  if (options.now) Calendar::Simulate(*options.now);
  Screen::SetWindowPixels(options.windowPixels);
  RegisterModules(Global<Types>());
}

std::pair<std::string, std::string> SplitAssignment(std::string_view option, std::string_view assignment) {
  // Only the first "=" splits: "a=b=c" gives "a" and "b=c", and "a=" gives an empty value.
  const std::size_t equals = assignment.find('=');
  if (equals == std::string_view::npos) throw DataError(fmt::format("{}: \"{}\" is not KEY=VALUE", option, assignment));
  return {std::string(assignment.substr(0, equals)), std::string(assignment.substr(equals + 1))};
}

}  // namespace zantrix
