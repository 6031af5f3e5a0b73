#pragma once

#include <cctype>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "drive/gestures.h"
#include "engine/assets/assets.h"

namespace zantrix {

/// Monday 2027-01-04, 09:00 UTC: where the calendar of a test starts.
inline constexpr Calendar::Instant kTestStart =
    std::chrono::sys_days(std::chrono::January / 4 / 2027) + std::chrono::hours(9);

/// No server answers, not even a development server that happens to be running, until a test names its own.
inline ApplicationOptions TestApplication() {
  return {
      .settings = {"analytics.url=http://127.0.0.1:1", "config.url=http://127.0.0.1:1"}, .seed = 1, .now = kTestStart};
}

/// The engine with every module registered and an empty scene.
class SceneTest : public testing::Test {
 protected:
  /// Puts a template, given as text, into the scene.
  static Node& Spawn(std::string_view yaml, Node* parent = nullptr) {
    return Instantiate(Assets::ParseTemplate(yaml), parent);
  }

  Driver driver{{.application = TestApplication(), .firstScene = ""}};
};

/// The whole game, in its real scenes. A test adjusts `options` and calls `Start`.
class GameTest : public testing::Test {
 protected:
  /// Starts the game and lets it settle on the home screen.
  Driver& Start() {
    driver.emplace(options).Settle();
    return *driver;
  }

  void TapAndSettle(std::string_view widget) {
    Tap(*driver, widget);
    driver->Settle();
  }

  /// Kills the game and starts it again on the same data folder. `onDisk`, when given, changes the folder while no game
  /// runs, as damage done to it between two runs would.
  void RestartAfter(const std::function<void(const std::filesystem::path&)>& onDisk) {
    if (!onDisk) return driver->CrashAndRestart();
    driver.reset();
    onDisk(options.application.launch.dataFolder);
    driver.emplace(options);
  }

  /// Waits for the reward popup, claims, and lets the gifts land.
  void TakeReward() {
    driver->Wait(4);
    Tap(*driver, "Claim");
    driver->Wait(5);
  }

  DriverOptions options{.application = TestApplication()};
  std::optional<Driver> driver;
};

/// The name of a case of a table whose rows are named in words, for `INSTANTIATE_TEST_SUITE_P`: each character that a
/// test's name cannot hold becomes '_'.
template <class Row>
std::string RowName(const testing::TestParamInfo<Row>& row) {
  std::string name;
  for (const char character : row.param.name)
    name += std::isalnum(static_cast<unsigned char>(character)) ? character : '_';
  return name;
}

}  // namespace zantrix
