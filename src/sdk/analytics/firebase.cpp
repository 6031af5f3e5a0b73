/*
 * Starts Firebase in a chain of callbacks. OnCreate asks for the dependency check, OnDependencies
 * marks the service as initialized, sets the user id and asks for the messaging token, and OnToken
 * saves it. If the check fails, the chain ends with an error line and IsInitialize stays false.
 */
#include "sdk/analytics/firebase.h"

#include <atomic>

#include "engine/device/vendor.h"
#include "sdk/analytics/analytic_logger.h"
#include "sdk/core/data_pool.h"
#include "sdk/core/device_info.h"

namespace varnok {
namespace {

using platform::IAppAnalytics;

constexpr auto kTokenKey = "varnok_analytics_firebase_token";

struct FirebaseState {
  // Atomic because a thread of the service may set it while another thread reads it.
  std::atomic<bool> isInitialize = false;
};

// These two may run on a thread of the service.

void OnToken(const IAppAnalytics::Token& token) {
  // A failed fetch leaves the token saved earlier in place.
  if (!token.error.empty()) return LogAnalyticError(token.error);
  VDataPool::Instance().Save(kTokenKey, token.value);
}

void OnDependencies(const IAppAnalytics::Dependencies& dependencies) {
  if (!dependencies.available) {
    return LogAnalyticError("Could not resolve all Firebase dependencies: " + dependencies.status);
  }
  engine::Global<FirebaseState>().isInitialize = true;
  platform::Log::Info("Firebase init success");
  VarnokFirebase::Service().SetUserId(VDeviceInfoRepo::DeviceId());
  VarnokFirebase::Service().FetchMessagingToken(OnToken);
}

}  // namespace

IAppAnalytics& VarnokFirebase::Service() { return engine::Vendor<IAppAnalytics>::Get(); }

bool VarnokFirebase::IsInitialize() { return engine::Global<FirebaseState>().isInitialize; }

std::string VarnokFirebase::FirebaseToken() { return VDataPool::Instance().GetOrSet(kTokenKey, std::string()); }

void VarnokFirebase::OnCreate() {
  GetNode().MakePersistent();
  Service().CheckAndFixDependencies(OnDependencies);
}

}  // namespace varnok
