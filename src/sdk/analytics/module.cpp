/*
 * Registers the analytics types with the engine and ties the start of the analytics services to
 * two moments around the first scene.
 */
#include "sdk/analytics/module.h"

#include "engine/core/engine.h"
#include "engine/reflect/types.h"
#include "sdk/analytics/apps_flyer.h"
#include "sdk/analytics/check_services.h"
#include "sdk/analytics/firebase.h"
#include "sdk/analytics/log_send_service.h"
#include "sdk/analytics/session_logs.h"
#include "sdk/analytics/start_up_steps.h"
#include "sdk/analytics/statforge.h"

namespace varnok {

void RegisterSdkAnalytics(engine::Types& types) {
  using engine::Engine;
  using engine::Moment;
  types.Add<VarnokAdvertisingId, VarnokSDKInit>();
  types.Add<Statforge, VarnokFirebase, VarnokAppsFlyer, UUIDiOS, DataWrapper, BatchWrapper>();
  // The lambda puts off the call of Instance until that moment, so that registering does not
  // itself reach for the service, whose constructor reads the journal.
  Engine::At(Moment::BeforeFirstScene, [] { LogSendService::Instance().Start(); });
  Engine::At(Moment::AfterFirstScene, RetentionCheckService::Init);
  Engine::At(Moment::AfterFirstScene, PlayTimeCheckService::Init);
  Engine::At(Moment::AfterFirstScene, VActionLog::Init);
}

}  // namespace varnok
