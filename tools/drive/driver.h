#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/application.h"
#include "drive/temporary_folder.h"

namespace zantrix {

/// The scripted player could not do what it was told.
class DriveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Settings for hosts at which nothing listens, so that a development server that happens to be running has no say.
/// The driver uses them on the virtual clock for each host that its settings do not name.
inline const std::vector<std::string> kNoServer = {"server.port=9", "config.url=http://127.0.0.1:9",
                                                   "analytics.url=http://127.0.0.1:9",
                                                   "translator.url=http://127.0.0.1:9"};

/// Thrown where the player was when the game was killed, once it has started again.
class Killed : public std::runtime_error {
 public:
  Killed() : std::runtime_error("the game was killed") {}
};

struct DriverOptions {
  /// Without a data folder the driver makes a temporary one.
  ApplicationOptions application{.seed = 1};
  /// Remote-configuration values and fields of the record's game data, each "key=JSON".
  std::vector<std::string> config;
  std::vector<std::string> record;
  /// Frames take real time, for talking to a server. Without it, only the hosts named in the settings are contacted.
  bool realtime = false;
  /// How long a frame is while the player only waits. Long ones make waiting cheap.
  float waitingFrame = 1.0f / 60;
  /// Empty for an engine without a scene.
  std::string firstScene = kFirstScene;
  /// Runs when the modules have registered and nothing has started: for extra types and for setting up sandboxes.
  std::function<void()> beforeStart;
  /// Hears how long each frame really took.
  std::function<void(std::chrono::steady_clock::duration)> afterFrame;
};

/// Runs the real game without a window, on a virtual clock. What a player does with it is in the headers beside this.
class Driver {
 public:
  static constexpr float kFrame = 1.0f / 60;
  static constexpr float kPatience = 120;

  explicit Driver(DriverOptions options = {});
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;
  /// Pauses and quits.
  ~Driver();

  void Step(int frames = 1);
  void Wait(float seconds);
  /// Runs frames until `condition` holds; returns false when it still does not after `seconds`.
  bool WaitUntil(const std::function<bool()>& condition, float seconds = kPatience);
  /// Runs frames until no scene change, level preview, merge, deal, popup transition or popup reveal is under way.
  void Settle();

  void Pause();
  void Resume();
  /// Quits, lets `downtime` pass on the calendar, and starts again on the same data folder.
  void Restart(std::chrono::duration<double> downtime = {});
  /// The same as a kill: without the pause and the quit, and with the data folder as this frame left it.
  void CrashAndRestart();
  /// Kills the game after `frames` more frames, wherever the player then is, and starts it again. The frame that was
  /// asked for next throws `Killed`, so that the gesture that it belonged to goes no further.
  void KillAfter(int frames) { framesBeforeKill = frames; }

  /// What the next restart will use.
  DriverOptions& Options() { return options; }
  /// The frames run since the driver began, across restarts.
  long Frames() const { return frames; }

 private:
  void Start();
  void RunFrame(float seconds);
  void Relaunch(std::chrono::duration<double> downtime, const std::function<void()>& afterTeardown = {});

  DriverOptions options;
  std::optional<TemporaryFolder> temporaryFolder;
  std::optional<Application> application;
  std::chrono::steady_clock::time_point nextFrameDue;
  long frames = 0;
  std::optional<int> framesBeforeKill;
};

}  // namespace zantrix
