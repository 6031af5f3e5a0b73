#include "sdk/analytics/start_up_steps.h"

#include "engine/core/scenes.h"
#include "engine/device/vendor.h"
#include "platform/vendors/advertising_id.h"
#include "sdk/analytics/analytic_logger.h"
#include "sdk/analytics/apps_flyer.h"
#include "sdk/analytics/firebase.h"
#include "sdk/core/data_pool.h"
#include "sdk/core/sequences.h"

namespace varnok {
namespace {

constexpr auto kAdvertisingIdKey = "varnok_analytics_advertising_id";

template <class Service>
void AddOnce(const char* nodeName) {
  if (!engine::Scenes::Find<Service>()) engine::Node::Create(nodeName).Add<Service>();
}

void RefreshAdvertisingId() {
  VDataPool::Instance().GetOrSet(kAdvertisingIdKey, std::string());
  try {
    VDataPool::Instance().Save(kAdvertisingIdKey, engine::Vendor<platform::IAdvertisingId>::Get().Id());
  } catch (const std::exception&) {
    VARNOK_LOG(AnalyticLogger, Info, std::current_exception());
  }
}

}  // namespace

std::string VarnokAdvertisingId::AdvertisingId() {
  return VDataPool::Instance().GetOrDefault(kAdvertisingIdKey, std::string());
}

Steps VarnokAdvertisingId::Init() {
  // Inside the call, so that the id is known when the first scene makes the player's record.
  RefreshAdvertisingId();
  return Steps(std::make_shared<WaitForFrame>(1));
}

void VarnokSDKInit::AddAppsflyer() { AddOnce<VarnokAppsFlyer>("VarnokAppsFlyer"); }

Steps VarnokSDKInit::Init() {
  AddOnce<VarnokFirebase>("VarnokFirebase");
  co_yield kNextStep;
}

}  // namespace varnok
