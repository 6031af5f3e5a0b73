/*
 * Builds the logs of levels, resources, properties and funnels, and keeps in the data pool the
 * history that they need across runs. A level log settles its status and counts when it is sent,
 * whereas a funnel log records its step as soon as it is constructed. The pool's keys are made
 * from level ids and funnel names, so changing their format cuts a device off from what it has
 * stored.
 */
#include "sdk/analytics/play_logs.h"

#include "sdk/analytics/analytic_logger.h"
#include "sdk/core/data_pool.h"
#include "sdk/core/player_info.h"

namespace varnok {
namespace {

using engine::RecordOf;

// Returns the new total; an amount of 0 leaves the count as it is and reads it.
int AddToCount(const std::string& key, int amount) {
  return VDataPool::Instance().Compute<int>(key, [amount](bool, int count) { return count + amount; });
}

std::string StepKey(const std::string& funnelName, std::int64_t step) { return funnelName + std::to_string(step); }

// A skipped or repeated step is only reported, and the log is still built. Step 2 of "Intro" looks
// for the key "Intro1"; step 0 has no step before it to look for.
void JoinFunnel(const std::string& funnelName, std::int64_t step) {
  VDataPool& pool = VDataPool::Instance();
  if (step != 0 && !pool.HasKey(StepKey(funnelName, step - 1))) {
    LogAnalyticError("Dwh Log invalid logic : Funnel " + funnelName + " not created in order in this device instance");
  }
  pool.Compute<DateTime>(StepKey(funnelName, step), [&](bool joined, DateTime) {
    if (joined) {
      LogAnalyticError(fmt::format(
          "Dwh Log invalid logic : This device already joined the funnel {0} of the priority {1}", funnelName, step));
    }
    return DateTime::UtcNow();
  });
}

// If step 0 has no time yet, today's local midnight is stored for it. Taking off the offset turns
// local midnight into UTC: at +7 hours it is 17:00 of the day before, which LocalDate turns back
// into today.
Date FunnelDay(const std::string& funnelName) {
  const DateTime midnight{std::chrono::sys_seconds(VTime::Today().time_since_epoch() - DateTime::Now().offset)};
  return VDataPool::Instance().GetOrSet(StepKey(funnelName, 0), midnight).LocalDate();
}

}  // namespace

VLevelLog::VLevelLog() : BaseVarnokLog(RecordOf<VLevelLog>()) {}

// The duration loses its fraction: 12.9 seconds become 12.
VLevelLog::VLevelLog(int currentLevel, std::string difficulty, LevelStatus status,
                     std::chrono::duration<double> duration, int wave)
    : BaseVarnokLog(RecordOf<VLevelLog>()),
      currentLevel(CheckNumberNonNegative(currentLevel)),
      difficulty(std::move(difficulty)),
      status(status),
      duration(static_cast<int>(duration.count())),
      wave(wave) {}

std::string VLevelLog::LevelId() const { return fmt::format("{}_Difficulty_{}", currentLevel, difficulty); }

void VLevelLog::Send() {
  // Comes first, since it may raise the highest passed level read next and turn Fail into
  // ReplayFail. Both kinds of failure count below.
  CorrectStatus();
  level = VPlayerInfoRepo::MaxPassedLevel();
  const bool failed = status == LevelStatus::Fail || status == LevelStatus::ReplayFail;
  failCount = AddToCount("Fail_Count_Level_" + LevelId(), failed ? 1 : 0);
  playCount = AddToCount("Play_Count_Level_" + LevelId(), 1);
  BaseVarnokLog::Send();
}

// The stored key marks a level and difficulty as passed. The first Pass stores it and stays a
// Pass, a later one becomes ReplayPass, and a Fail becomes ReplayFail only once the key exists.
// Other statuses stay as given.
void VLevelLog::CorrectStatus() {
  VDataPool& pool = VDataPool::Instance();
  const std::string key = "HasPassedLevel_" + LevelId();
  if (status == LevelStatus::Fail && pool.HasKey(key)) status = LevelStatus::ReplayFail;
  if (status != LevelStatus::Pass) return;
  if (pool.ComputeIfAbsent<std::int64_t>(key, VTime::CurrentTimeSec).first) {
    VPlayerInfoRepo::SetMaxPassedLevel(currentLevel);
  } else {
    status = LevelStatus::ReplayPass;
  }
}

VResourceLog::VResourceLog() : BaseVarnokLog(RecordOf<VResourceLog>()) {}

VResourceLog::VResourceLog(FlowType flowType, std::string itemType, std::string currency, std::string itemId,
                           std::int64_t amount, int currentLevel)
    : BaseVarnokLog(RecordOf<VResourceLog>()),
      flowType(flowType),
      itemType(std::move(itemType)),
      currency(std::move(currency)),
      itemId(std::move(itemId)),
      amount(CheckNumberNonNegative(amount)),
      currentLevel(currentLevel) {}

VPropertyLog::VPropertyLog() : BaseVarnokLog(RecordOf<VPropertyLog>()) {}

VPropertyLog::VPropertyLog(std::string name, std::string value, int priority, int currentLevel)
    : BaseVarnokLog(RecordOf<VPropertyLog>()),
      pName(std::move(name)),
      pValue(std::move(value)),
      priority(CheckNumberNonNegative(priority)),
      currentLevel(currentLevel) {}

VFunnelLog::VFunnelLog() : BaseVarnokLog(RecordOf<VFunnelLog>()) {}

VFunnelLog::VFunnelLog(std::string funnelName, std::string action, int priority, int currentLevel)
    : BaseVarnokLog(RecordOf<VFunnelLog>()),
      funnelName(std::move(funnelName)),
      priority(CheckNumberNonNegative(priority)),
      action(std::move(action)),
      currentLevel(currentLevel) {
  // Has to run before FunnelDay, which may store step 0 itself: in the other order a first step 0
  // would be reported as already joined, and a step 1 without its step 0 would go unnoticed.
  JoinFunnel(this->funnelName, priority);
  funnelDay = VTime::DateToString(FunnelDay(this->funnelName));
}

}  // namespace varnok
