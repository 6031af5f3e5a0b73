#include "sdk/analytics/session_logs.h"

#include <mutex>

#include "platform/digest.h"
#include "sdk/analytics/check_services.h"
#include "sdk/analytics/log_send_service.h"
#include "sdk/analytics/log_wrapper.h"
#include "sdk/config/sdk_configs.h"
#include "sdk/core/data_pool.h"
#include "sdk/core/game_obj.h"
#include "sdk/core/player_info.h"

namespace varnok {
namespace {

using engine::RecordOf;

struct ActionTrail {
  const std::string sessionGuid = platform::RandomId::Uuid();
  std::mutex mutex;
  std::string lastAction = "GameStart";
  std::optional<std::int64_t> lastActionTime;
};

}  // namespace

VSessionLog::VSessionLog() : BaseVarnokLog(RecordOf<VSessionLog>()) {}

VSessionLog::VSessionLog(std::string gameMode, std::chrono::duration<double> sessionTime, int currentLevel)
    : BaseVarnokLog(RecordOf<VSessionLog>()),
      gameMode(std::move(gameMode)),
      sessionId(VPlayerInfoRepo::SessionId()),
      sessionTime(static_cast<int>(sessionTime.count())),
      currentLevel(currentLevel) {
  modeTotalTime = VDataPool::Instance().Compute<std::int64_t>(
      "Session_Total_" + this->gameMode, [this](bool, std::int64_t total) { return total + this->sessionTime; });
}

VRetentionLog::VRetentionLog() : BaseVarnokLog(RecordOf<VRetentionLog>()) {}

VRetentionLog::VRetentionLog(int day, Date localDate)
    : BaseVarnokLog(RecordOf<VRetentionLog>()), day(day), localDate(VTime::DateToString(localDate)) {}

void VActionLog::Init() {
  VGameObj::OnGameContinue.Subscribe(engine::Owner::App(), [] { VActionLog("GameContinue").Send(); });
  // The stop is always logged, whatever the switch says.
  VGameObj::OnGameStop.Subscribe(engine::Owner::App(),
                                 [] { LogSendService::Instance().Enqueue(VActionLog("GameStop").Wrap()); });
}

VActionLog::VActionLog() : BaseVarnokLog(RecordOf<VActionLog>()) {}

VActionLog::VActionLog(std::string actionName)
    : BaseVarnokLog(RecordOf<VActionLog>()), aTo(std::move(actionName)), sessionId(VPlayerInfoRepo::SessionId()) {
  const std::int64_t sessionStart = PlayTimeCheckService::SessionStartTime();
  const std::int64_t now = VTime::CurrentTimeSec();
  ActionTrail& trail = engine::Global<ActionTrail>();
  const std::lock_guard lock(trail.mutex);
  sessionUid = trail.sessionGuid;
  aFrom = std::exchange(trail.lastAction, aTo);
  aTime = static_cast<int>(now - std::exchange(trail.lastActionTime, now).value_or(sessionStart));
}

void VActionLog::Send() {
  if (VarnokConfig::Instance<ActionLogConfig>().vCoreAnalyticActionLogEnable) BaseVarnokLog::Send();
}

}  // namespace varnok
