#pragma once

#include <CLI/CLI.hpp>

#include "app/application.h"

namespace zantrix {

/// The options of every program that runs the game. A faulty one is reported in a single line.
inline void DeclareApplicationOptions(CLI::App& cli, ApplicationOptions& options) {
  cli.failure_message(
      [](const CLI::App*, const CLI::Error& error) { return fmt::format("error: {}\n", error.what()); });
  cli.add_option("--data-dir", options.launch.dataFolder, "The persistent data folder");
  cli.add_option("--settings", options.settingsFile, "A file laid over the settings");
  cli.add_option("--set", options.settings, "A setting, as KEY=VALUE")->allow_extra_args(false);
  cli.add_flag_callback(
      "--verbose", [] { Log::SetVerbose(true); }, "Shows the whole log");
}

}  // namespace zantrix
