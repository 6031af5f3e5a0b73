/*
 * Plays the game by script and reports what its frames, loads, saves and start-up cost. Apart from
 * the start-up case, which launches a program, each case drives a game of its own from a player at
 * a chosen level and lets it settle before it measures. The figures to read are in the label, next
 * to the bar they are held to: the time per iteration that the library prints also covers untimed
 * preparation inside the loops. Iteration counts are fixed, and they decide which levels are
 * reached.
 */
#include <cstdio>
#include <fstream>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "board/level_manager.h"
#include "drive/board.h"
#include "drive/bot.h"
#include "drive/gestures.h"
#include "drive/state.h"
#include "engine/core/scenes.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"
#include "measures.h"
#include "platform/program.h"
#include "player/database.h"
#include "sdk/analytics/statforge.h"

namespace zantrix {
namespace {

void GameLogicOfAFrame(benchmark::State& state) {
  Driver driver(PlayerAt(40));
  driver.Settle();
  Samples frames;
  int level = 40;
  for (auto _ : state) {
    GoToLevel(driver, level++);
    driver.Settle();
    // Hooked in only while the level is played, so the frames that load and settle it are not
    // counted. Five iterations play levels 40 to 44.
    driver.Options().afterFrame = [&](auto took) { frames.Add(took); };
    Autoplay(driver);
    // Without this, the next turn's loading frames would be added too.
    driver.Options().afterFrame = {};
  }
  state.SetLabel(
      fmt::format("mean {:.3f} ms (bar 0.2); 99th percentile {:.3f} ms (bar 2)", frames.Mean(), frames.Quantile(0.99)));
}
BENCHMARK(GameLogicOfAFrame)->Iterations(5)->Unit(benchmark::kMillisecond);

/// Draws every frame from the game's start, and times those of `play`, which begins on the home screen.
Samples TimeDrawnFrames(int level, const std::function<void(Driver&)>& play) {
  // Declared before the driver, whose hook refers to it, and so destroyed after it.
  Samples frames;
  Driver driver(PlayerAt(level));
  driver.Options().afterFrame = [&](auto logic) {
    const auto start = Samples::Clock::now();
    Renderer::DrawOffscreen();
    frames.Add(logic + (Samples::Clock::now() - start));
  };
  driver.Settle();
  // Drops the frames of the start-up. They were drawn all the same, so the first drawing of the
  // home screen is not charged to `play`.
  frames = {};
  play(driver);
  return frames;
}

void FramesFromPlayToTheNextLevel(benchmark::State& state) {
  for (auto _ : state) {
    Samples frames = TimeDrawnFrames(2, [](Driver& driver) {
      Tap(driver, "PLAY");
      driver.Settle();
      Autoplay(driver);
      driver.Settle();
      Tap(driver, "NEXT");
      driver.Settle();
    });
    state.SetLabel(fmt::format("longest {:.0f} ms (bar 50); median {:.1f} ms", frames.Longest(), frames.Median()));
  }
}
BENCHMARK(FramesFromPlayToTheNextLevel)->Iterations(1)->Unit(benchmark::kMillisecond);

void FirstOpeningOfThePopupsAtHome(benchmark::State& state) {
  for (auto _ : state) {
    std::string label = "longest frames (bar 50):";
    for (const char* button : {"Settings", "Avatar", "Daily", "Tasks", "Wheel", "PiggyBankButton", "WelcomePackButton",
                               "SuperHexBundleButton", "NoAds", "ShopTab", "RankTab"}) {
      // A driver of its own for each button: no popup opened earlier lies over the one being
      // timed.
      Samples frames = TimeDrawnFrames(12, [button](Driver& driver) {
        Tap(driver, button);
        driver.Wait(1);
      });
      label += fmt::format(" {} {:.0f} ms;", button, frames.Longest());
    }
    state.SetLabel(label);
  }
}
BENCHMARK(FirstOpeningOfThePopupsAtHome)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The scripted player stands in for the window, so this includes writing the frame as a PNG.
void ProcessStartToFirstFrame(benchmark::State& state) {
  const std::string command = fmt::format("printf 'wait 0.02\\nscreenshot /dev/null\\n' | '{}'",
                                          (platform::ProgramFolder() / "zantrix-drive").string());
  Samples starts;
  for (auto _ : state) {
    const auto start = Samples::Clock::now();
    // `pclose` waits for the program to end, but it runs when the iteration's scope closes, after
    // the sample is taken, so the shutdown is not counted.
    const std::unique_ptr<FILE, int (*)(FILE*)> answers(popen(command.c_str(), "r"), &pclose);
    char line[256];
    // Two commands are sent and two lines awaited; each read blocks until its line arrives, and a
    // missing one means that the program ended early.
    if (!std::fgets(line, sizeof line, answers.get()) || !std::fgets(line, sizeof line, answers.get()))
      state.SkipWithError("no answer");
    starts.Add(Samples::Clock::now() - start);
  }
  state.SetLabel(fmt::format("{:.0f} ms (bar 600)", starts.Median()));
}
BENCHMARK(ProcessStartToFirstFrame)->Iterations(5)->Unit(benchmark::kMillisecond);

void LevelLoad(benchmark::State& state) {
  Driver driver(PlayerAt(100));
  driver.Settle();
  GoToLevel(driver, 100);
  Samples loads;
  int level = 100;
  for (auto _ : state) {
    driver.Settle();
    // The level rises before each load, so 50 iterations load 101 to 150, and none is loaded
    // twice. The settling of the one before stays outside the time.
    loads.Time([&] { LevelManager::Instance()->LoadLevel(++level); });
  }
  state.SetLabel(fmt::format("median {:.1f} ms, longest {:.1f} ms (bar 15)", loads.Median(), loads.Longest()));
}
BENCHMARK(LevelLoad)->Iterations(50)->Unit(benchmark::kMillisecond);

void SaveOfTheRecord(benchmark::State& state) {
  Driver driver(PlayerAt(1));
  driver.Settle();
  Samples saves;
  // One more than the level now held, so that each call has a change to record.
  for (auto _ : state) saves.Time([] { Database::SetLevel(Database::Level() + 1); });
  state.SetLabel(fmt::format("mean {:.3f} ms (bar 0.3)", saves.Mean()));
}
BENCHMARK(SaveOfTheRecord)->Iterations(2000)->Unit(benchmark::kMillisecond);

/// A frame in which a log is made and joins a full queue of logs that no server takes, beside a frame without one.
void FrameThatQueuesALog(benchmark::State& state) {
  Driver driver(PlayerAt(40));
  driver.Settle();
  for (int i = 0; i < 100; ++i) varnok::Statforge::PropertyLog(i, "filler", "of the queue", 0);
  driver.Step();
  Samples frames, plain;
  for (auto _ : state) {
    // Frames with and without a log take turns, so a slow drift of the machine weighs on both
    // means alike and largely cancels in their difference.
    plain.Time([&] { driver.Step(); });
    frames.Time([&] {
      varnok::Statforge::PropertyLog(0, "timed", "log", 0);
      driver.Step();
    });
  }
  state.SetLabel(fmt::format("mean {:.3f} ms, longest {:.2f} ms (bar 2); {:.3f} ms more than without a log (bar 0.3)",
                             frames.Mean(), frames.Longest(), frames.Mean() - plain.Mean()));
}
BENCHMARK(FrameThatQueuesALog)->Iterations(200)->Unit(benchmark::kMillisecond);

/// The level in progress is saved each time a move settles, on level 100's board as it begins.
void SaveOfTheLevel(benchmark::State& state) {
  Driver driver(PlayerAt(100));
  driver.Settle();
  GoToLevel(driver, 100);
  driver.Settle();
  Samples saves;
  // Each board differs from the last by a piece taken off a stack or put back, so that each save is written: an
  // unchanged board is not.
  const auto& cells = LevelManager::CurrentBoard()->TileEntities();
  TileEntity& cell = **std::ranges::find_if(cells, [](const auto& one) { return !one->Empty(); });
  Ref<HexEntity> lifted;
  for (auto _ : state) {
    // Turns alternate: the first lifts the top piece, the second puts it back. The exchange leaves
    // `lifted` null, which makes the third lift again.
    if (lifted) {
      cell.Push(*std::exchange(lifted, nullptr));
    } else {
      lifted = cell.Pop();
    }
    saves.Time([] { LevelManager::Instance()->Save(); });
  }
  // After an odd number of turns the piece is still off the board; it goes back before the driver
  // is torn down.
  if (lifted) cell.Push(*lifted);
  state.SetLabel(fmt::format("mean {:.3f} ms, longest {:.2f} ms (bar 0.3)", saves.Mean(), saves.Longest()));
}
BENCHMARK(SaveOfTheLevel)->Iterations(2000)->Unit(benchmark::kMillisecond);

double ResidentMegabytes() {
  double pages = 0;
  // The first field is the program's total size and the second its resident part, both in pages;
  // the second read overwrites the first. With pages of 4096 bytes, 51200 of them make 200 MB.
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Plays levels, and after ten and after a hundred takes stock on the same one.
void FootprintOverAHundredLevels(benchmark::State& state) {
  Driver driver(PlayerAt(1));
  driver.Settle();
  std::string stock;
  int level = 0;
  for (auto _ : state) {
    GoToLevel(driver, ++level);
    driver.Settle();
    Renderer::DrawOffscreen();
    Autoplay(driver);
    driver.Wait(6);
    Renderer::DrawOffscreen();
    // `level` counts the iterations, and the detour to level 2 below leaves it alone, so play goes
    // on at 11 after the first stock. The second needs all 100 iterations.
    if (level != 10 && level != 100) continue;
    GoToLevel(driver, 2);
    driver.Wait(10);
    stock += fmt::format("after {}: {:.0f} MB, {} nodes, {} tweens; ", level, ResidentMegabytes(), Scenes::NodeCount(),
                         tween::LiveCount());
  }
  state.SetLabel(stock + "(bars 250 MB, and 5% of growth)");
}
BENCHMARK(FootprintOverAHundredLevels)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zantrix
