#pragma once

#include <optional>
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

  /// Waits for the reward popup, claims, and lets the gifts land.
  void TakeReward() {
    driver->Wait(4);
    Tap(*driver, "Claim");
    driver->Wait(5);
  }

  DriverOptions options{.application = TestApplication()};
  std::optional<Driver> driver;
};

}  // namespace zantrix
