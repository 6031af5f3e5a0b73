/*
 * Sends wins and losses to the analytics services, with the time since the level signal last came.
 * Both log methods read the level from the database and catch standard exceptions, so a failing
 * service skips the reports after it but does not stop the caller.
 */
#include "level/end/win_lose_logger.h"

#include "board/signals.h"
#include "framework/resource.h"
#include "level/score/target_bar.h"
#include "player/database.h"
#include "sdk/analytics/apps_flyer.h"
#include "sdk/analytics/firebase.h"
#include "sdk/analytics/statforge.h"

namespace zantrix {
namespace {

constexpr int kWave = 0;
constexpr auto kDifficulty = "normal";
constexpr int kTutorialLevel = 1;
constexpr int kLevelsPerMilestone = 5;

void AttributeWin(int level) {
  platform::IAttribution& attribution = varnok::VarnokAppsFlyer::Service();
  if (level == kTutorialLevel) {
    attribution.SendEvent("af_tutorial_completion", {{"af_success", "True"}, {"af_tutorial_id", "1"}});
  }
  // Levels 5, 10 and 15 send this event; level 7 does not.
  if (level % kLevelsPerMilestone == 0) attribution.SendEvent(fmt::format("level_{}_unlock", level));
  attribution.SendEvent("af_level_achieved",
                        {{"af_level", std::to_string(level)}, {"af_score", std::to_string(TargetBar::CurrentScore())}});
}

}  // namespace

WinLoseLogger::WinLoseLogger() {
  // Each level signal restarts the clock, so a level loaded again is timed afresh.
  MessageBus::Subscribe<LevelSignal>(this, [this](const LevelSignal&) { startTime = Calendar::Now(); });
}

void WinLoseLogger::LogWin() const {
  const int level = Database::Level();
  const std::string number = std::to_string(level);
  // Cut to whole seconds for the event below: 59.9 becomes 59.
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Duration()).count();
  try {
    Statforge::LevelLog(level, Duration(), kWave, kDifficulty, LevelStatus::Pass);
    // The step's name ends in tut for level 1 and in the number for others, as in play_lv_7.
    Statforge::FunnelLog(level, "lv_funnel", "play_lv_" + (level == kTutorialLevel ? "tut" : number), level - 1);
    varnok::VarnokFirebase::Service().LogEvent("level_complete",
                                               {{"level", number}, {"timeplayed", std::to_string(seconds)}});
    AttributeWin(level);
  } catch (const std::exception& error) {
    Log::Warning("The win of level {} was not logged: {}", level, error.what());
  }
}

void WinLoseLogger::LogLose() const {
  const int level = Database::Level();
  try {
    const std::string key = fmt::format("fail_count_{}", level);
    const int earlierLosses = Resource<int>::Load(key, 0);
    // Stored before anything is sent, so the loss still counts if a report throws. The event
    // carries the count before this loss: the first loss stores 1 and sends 0.
    Resource<int>::Save(key, earlierLosses + 1);
    Statforge::LevelLog(level, Duration(), kWave, kDifficulty, LevelStatus::Fail);
    varnok::VarnokFirebase::Service().LogEvent(
        "level_complete", {{"level", std::to_string(level)}, {"failcount", std::to_string(earlierLosses)}});
  } catch (const std::exception& error) {
    Log::Info("The loss of level {} was not logged: {}", level, error.what());
  }
}

}  // namespace zantrix
