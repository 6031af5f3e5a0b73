/*
 * Runs the scripted player as a process that reads commands from standard input until it ends.
 * Commit counting begins before the driver exists, so commits made while the game starts are
 * counted too. A failed command does not stop the loop, but it does turn the exit status into a
 * failure.
 */
#include <cstdio>
#include <ctime>
#include <iostream>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "app/command_line.h"
#include "drive/commands.h"
#include "drive/commits.h"
#include "engine/reflect/json.h"
#include "platform/ascii.h"

namespace zantrix {
namespace {

constexpr int kLargestSide = 8192;

Calendar::Instant ParseInstant(const std::string& text) {
  std::tm fields{};
  const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &fields);
  // strptime returns null on a mismatch and otherwise the place where it stopped, so trailing text
  // such as the "x" in "09:00:00Zx" has to be caught by the second test.
  if (!end || *end) throw CLI::ValidationError("--now", "write it as 2027-01-04T09:00:00Z");
  // timegm reads the fields as UTC, whatever the time zone of the machine.
  return std::chrono::sys_seconds(std::chrono::seconds(timegm(&fields)));
}

IVec2 ParseSize(const std::string& text) {
  IVec2 size;
  char extra = 0;
  // `extra` catches trailing text: "540x960" fills two fields, "540x960p" fills three and is
  // refused. Five characters a number cannot overflow an int, and the clamp refuses sides such as
  // 0 or 9000.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) != 2 ||
      glm::clamp(size, 1, kLargestSide) != size) {
    throw CLI::ValidationError("--size", "write it as 540x960");
  }
  return size;
}

// The callbacks write through references when the line is parsed, so `options` and `killAtCommit`
// must outlive the parse.
void DeclareOptions(CLI::App& cli, DriverOptions& options, std::optional<long>& killAtCommit) {
  ApplicationOptions& game = options.application;
  DeclareApplicationOptions(cli, game);
  cli.add_option("--seed", game.seed, "Seeds all chance");
  cli.add_option_function<std::string>(
      "--now", [&game](const std::string& text) { game.now = ParseInstant(text); }, "The calendar at start");
  cli.add_option_function<std::string>(
      "--size", [&game](const std::string& text) { game.windowPixels = ParseSize(text); }, "The screen, in pixels");
  // Without this, a JSON array would be taken apart as a list of values.
  const auto repeatable = [](CLI::Option* option) { option->allow_extra_args(false); };
  repeatable(cli.add_option("--config", options.config, "A remote-configuration value, as KEY=JSON"));
  repeatable(cli.add_option("--record", options.record, "A field of the record's gameData, as KEY=JSON"));
  cli.add_flag("--realtime", options.realtime, "Frames take real time");
  cli.add_option("--kill-at-commit", killAtCommit, "Raises SIGKILL just before the N-th commit to storage, from 1")
      ->check(CLI::PositiveNumber);
}

/// Returns whether every command succeeded.
bool AnswerCommands(DriverOptions options) {
  Driver driver(std::move(options));
  bool allSucceeded = true;
  for (std::string line; std::getline(std::cin, line);) {
    // A blank line gets no answer, so whoever sends one must not wait for it.
    if (platform::IsBlank(line)) continue;
    const Json answer = RunCommand(driver, line);
    allSucceeded &= answer["ok"].get<bool>();
    // endl flushes, so that a program at the other end of a pipe gets this answer before it sends
    // its next command.
    std::cout << DumpJson(answer) << std::endl;
  }
  return allSucceeded;
}

}  // namespace
}  // namespace zantrix

int main(int argc, char** argv) {
  using namespace zantrix;
  DriverOptions options;
  std::optional<long> killAtCommit;
  CLI::App cli("Plays Zantrix by commands from standard input, one a line, and answers each with a line of JSON.");
  DeclareOptions(cli, options, killAtCommit);
  CLI11_PARSE(cli, argc, argv);
  CountCommits(killAtCommit);
  try {
    // The driver is destroyed when AnswerCommands returns, and only then is the count read, so
    // faults raised while quitting also fail the run.
    return AnswerCommands(std::move(options)) && Faults::Count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return EXIT_FAILURE;
  }
}
