#include "sdk/analytics/module.h"

#include "engine/core/engine.h"
#include "engine/device/workers.h"
#include "engine/reflect/types.h"
#include "sdk/analytics/apps_flyer.h"
#include "sdk/analytics/check_services.h"
#include "sdk/analytics/firebase.h"
#include "sdk/analytics/log_send_service.h"
#include "sdk/analytics/session_logs.h"
#include "sdk/analytics/start_up_steps.h"
#include "sdk/analytics/statforge.h"
#include "sdk/core/game_obj.h"

namespace varnok {
namespace {

using engine::Engine;
using engine::Moment;

/// Keeps the logs made since the stop, and a batch that was on its way then and has failed since.
void SaveLateLogs() {
  engine::Workers::Stop();
  if (VGameObj::Stopped()) LogSendService::Instance().SaveRequest();
}

}  // namespace

void RegisterSdkAnalytics(engine::Types& types) {
  types.Add<VarnokAdvertisingId, VarnokSDKInit>();
  types.Add<Statforge, VarnokFirebase, VarnokAppsFlyer, UUIDiOS, DataWrapper, BatchWrapper>();
  Engine::At(Moment::BeforeFirstScene, [] { LogSendService::Instance().Start(); });
  Engine::Every(engine::Phase::Layout, [] { LogSendService::Instance().KeepChanges(); });
  Engine::At(Moment::AfterFirstScene, RetentionCheckService::Init);
  Engine::At(Moment::AfterFirstScene, PlayTimeCheckService::Init);
  Engine::At(Moment::AfterFirstScene, VActionLog::Init);
  Engine::AtShutdown(SaveLateLogs);
}

}  // namespace varnok
