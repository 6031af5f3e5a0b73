/*
 * Reads the command line and plays the game in a window; an exception becomes a logged error and a
 * failing exit code.
 */
#include <CLI/CLI.hpp>

#include "app/command_line.h"
#include "app/window_loop.h"

int main(int argc, char** argv) {
  using namespace zantrix;
  ApplicationOptions options{.launch = {.scripted = false}};
  CLI::App cli("Zantrix: stack the hexagons, match their colours and clear the board.");
  DeclareApplicationOptions(cli, options);
  // Returns from `main` on a faulty option or a request for help, before any window opens.
  CLI11_PARSE(cli, argc, argv);
  try {
    RunInWindow(std::move(options));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return EXIT_FAILURE;
  }
}
