/*
 * Logs retention once for each new day and measures play time between a continue and the next
 * stop. The retention check compares today with the stored date of the last start and then
 * replaces that date. The play-time check shares one process-wide PlayTime, whose startTime moves
 * at each continue while sessionStartTime stays fixed.
 */
#include "sdk/analytics/check_services.h"

#include "sdk/analytics/log_send_service.h"
#include "sdk/analytics/session_logs.h"
#include "sdk/core/data_pool.h"
#include "sdk/core/follow_actions.h"
#include "sdk/core/game_obj.h"
#include "sdk/core/player_info.h"

namespace varnok {
namespace {

using engine::Global;

constexpr auto kLatestDateKey = "LATEST_DATE";
constexpr auto kTotalTimeMode = "USER_TOTAL_TIME";

struct PlayTime {
  const std::int64_t sessionStartTime = VTime::CurrentTimeSec();
  std::int64_t startTime = sessionStartTime;
};

void SaveTotalTime() {
  // The player may have set the clock back.
  const std::chrono::seconds played(std::max<std::int64_t>(VTime::CurrentTimeSec() - Global<PlayTime>().startTime, 0));
  LogSendService::Instance().Enqueue(VSessionLog(kTotalTimeMode, played, 0).Wrap());
}

}  // namespace

void RetentionCheckService::Init() {
  // The key is tested too, because on a first start RetentionChanged falls back to the first
  // login, which is normally today, and would report no change.
  if (!VDataPool::Instance().HasKey(kLatestDateKey) || RetentionChanged()) {
    std::make_shared<WaitInit>([] { VRetentionLog(Retention(), FirstLoginDate()).Send(); })->Schedule();
  }
  // Must follow the check, which would otherwise compare today with itself.
  VDataPool::Instance().Save(kLatestDateKey, DateTime::Now());
}

Date RetentionCheckService::FirstLoginDate() { return VPlayerInfoRepo::FirstLoginDate(); }

// A clock set two days before the first login would give -2; the result is then 0.
int RetentionCheckService::Retention() { return std::max<int>((VTime::Today() - FirstLoginDate()).count(), 0); }

bool RetentionCheckService::RetentionChanged() {
  const DateTime latest = VDataPool::Instance().GetOrDefault(kLatestDateKey, VPlayerInfoRepo::FirstLogInDateTime());
  return VTime::Today() > latest.LocalDate();
}

void PlayTimeCheckService::Init() {
  PlayTime& time = Global<PlayTime>();
  VGameObj::OnGameStop.Subscribe(engine::Owner::App(), SaveTotalTime);
  VGameObj::OnGameContinue.Subscribe(engine::Owner::App(), [&time] { time.startTime = VTime::CurrentTimeSec(); });
}

std::int64_t PlayTimeCheckService::SessionStartTime() { return Global<PlayTime>().sessionStartTime; }

}  // namespace varnok
