#include "drive/driver.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "drive/presets.h"
#include "drive/state.h"
#include "engine/device/data_folder.h"

namespace zantrix {
namespace {

/// On the virtual clock a frame takes no time, so whether a server's answer came before a frame or after it would
/// depend on the load of the machine. There, each host that the settings do not name is one at which nothing listens,
/// whatever else runs on this machine.
void KeepAwayFromServers(DriverOptions& options) {
  if (options.realtime) return;
  std::vector<std::string>& settings = options.application.settings;
  for (const std::string& assignment : kNoServer) {
    const std::string_view key = std::string_view(assignment).substr(0, assignment.find('=') + 1);
    if (std::ranges::none_of(settings, [key](const std::string& given) { return given.starts_with(key); })) {
      // First, so that a setting given afterwards still has the last word.
      settings.insert(settings.begin(), assignment);
    }
  }
}

}  // namespace

Driver::Driver(DriverOptions given) : options(std::move(given)) {
  ApplicationOptions& own = options.application;
  if (own.launch.dataFolder.empty()) own.launch.dataFolder = temporaryFolder.emplace().Path() / "data";
  if (!own.now) own.now = Calendar::Now();
  KeepAwayFromServers(options);
  Start();
}

Driver::~Driver() {
  if (application) application->Quit();
}

void Driver::Start() {
  application.emplace(options.application);
  if (options.beforeStart) options.beforeStart();
  PresetConfig(options.config);
  Engine::At(Moment::BeforeFirstScene, [this] { PresetRecord(options.record); });
  application->Start(options.firstScene);
}

void Driver::RunFrame(float seconds) {
  using Clock = std::chrono::steady_clock;
  if (framesBeforeKill && (*framesBeforeKill)-- == 0) {
    framesBeforeKill.reset();
    CrashAndRestart();
    throw Killed();
  }
  if (options.realtime) {
    std::this_thread::sleep_until(nextFrameDue);
    nextFrameDue = Clock::now() + std::chrono::round<Clock::duration>(std::chrono::duration<float>(seconds));
  }
  const Clock::time_point start = Clock::now();
  application->Step(seconds);
  ++frames;
  if (options.afterFrame) options.afterFrame(Clock::now() - start);
}

void Driver::Step(int frames) {
  for (int i = 0; i < frames; ++i) RunFrame(kFrame);
}

void Driver::Wait(float seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
  for (long frames = std::lround(seconds / options.waitingFrame); !condition(); --frames) {
    if (frames <= 0) return false;
    RunFrame(options.waitingFrame);
  }
  return true;
}

void Driver::Settle() {
  // One activity often hands over to the next a frame later.
  constexpr int kQuietFrames = 3;
  int quiet = 0;
  if (!WaitUntil([&] { return (quiet = Activity().empty() ? quiet + 1 : 0) > kQuietFrames; })) {
    throw DriveError(fmt::format("{} is still under way after {} s", Activity(), kPatience));
  }
}

void Driver::Pause() { application->SetPaused(true); }

void Driver::Resume() { application->SetPaused(false); }

void Driver::Restart(std::chrono::duration<double> downtime) {
  application->Quit();
  Relaunch(downtime);
}

void Driver::CrashAndRestart() {
  // A killed process runs nothing on its way down: what the teardown writes is undone.
  namespace fs = std::filesystem;
  const fs::path folder = DataFolder::Path();
  const TemporaryFolder remains;
  if (fs::exists(folder)) fs::copy(folder, remains.Path(), fs::copy_options::recursive);
  Relaunch({}, [&] {
    fs::remove_all(folder);
    fs::copy(remains.Path(), folder, fs::copy_options::recursive);
  });
}

void Driver::Relaunch(std::chrono::duration<double> downtime, const std::function<void()>& afterTeardown) {
  Calendar::Skip(downtime);
  options.application.now = Calendar::Now();
  // These describe how the first run begins; a later one goes on from what was stored.
  options.record.clear();
  application.reset();
  if (afterTeardown) afterTeardown();
  Start();
}

}  // namespace zantrix
