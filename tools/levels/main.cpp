/*
 * The command line of the level tools. Each subcommand parses its arguments into variables shared
 * in `main` and then runs its function from a callback, so all the work happens while the
 * arguments are being parsed. Results go to standard output or to files.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "levels/chart.h"
#include "levels/contact_sheet.h"
#include "levels/project_files.h"
#include "levels/tuner.h"
#include "platform/image_encoder.h"

namespace zantrix::levels {
namespace {

constexpr int kJpegQuality = 72;

void Make(const std::vector<int>& numbers) {
  Arena arena;
  const std::map<int, Brief> briefs = Plan::Read().Briefs();
  for (const int number : numbers) {
    // Hand-made levels have no brief, so their files are never overwritten.
    if (!briefs.contains(number)) continue;
    const Brief& brief = briefs.at(number);
    const TunedLevel level = Tune(arena, brief);
    // Each level is written as soon as it is tuned, so a run that breaks off keeps those already
    // done.
    WriteFile(LevelFile(number), level.text);
    std::cout << fmt::format("level {} ({}): {:.0f}% won for a planned {:.0f}%, in {:.0f} moves", number,
                             brief.shape->Name(), 100 * level.winRate, 100 * brief.winRate, level.moves)
              << std::endl;
  }
}

void Measure(const std::vector<int>& numbers) {
  Arena arena;
  // Prints no header. Flushing each line shows progress during a long run.
  for (const int number : numbers) std::cout << Measurement::Take(arena, number).ToCsv() << std::endl;
}

void Sheet(const std::vector<int>& numbers, const std::string& file) {
  Arena arena;
  WriteFile(file, platform::EncodeJpeg(DrawContactSheet(arena, numbers), kJpegQuality));
}

}  // namespace
}  // namespace zantrix::levels

int main(int argc, char** argv) {
  using namespace zantrix;
  using namespace zantrix::levels;
  CLI::App cli("Makes and measures the built-in levels. scripts/levels runs every step for all of them.");
  cli.require_subcommand(1);
  std::vector<int> numbers;
  std::string file;
  // Returns the subcommand so that the caller can add options of its own, as `sheet` does.
  const auto onLevels = [&](const std::string& name, const std::string& purpose, std::function<void()> run) {
    CLI::App* command = cli.add_subcommand(name, purpose)->callback(std::move(run));
    command->add_option("levels", numbers, "Level numbers")->required()->check(CLI::PositiveNumber);
    return command;
  };
  onLevels("make", "Draws and tunes levels, and writes their files; leaves the hand-made ones", [&] { Make(numbers); });
  onLevels("measure", "Prints a line of CSV for each level", [&] { Measure(numbers); });
  onLevels("sheet", "Draws a contact sheet", [&] { Sheet(numbers, file); })
      ->add_option("--output", file, "The JPEG file")
      ->required();
  cli.add_subcommand("chart", "Prints docs/levels/measurements.csv as an SVG chart")->callback([] {
    std::cout << DrawChart(Measurement::ReadAll());
  });
  try {
    // The macro handles only errors of parsing, and returns from `main` by itself. What the
    // commands throw reaches the handler below.
    CLI11_PARSE(cli, argc, argv);
    // A command that ran to its end still fails if faults were counted on the way.
    return Faults::Count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return EXIT_FAILURE;
  }
}
