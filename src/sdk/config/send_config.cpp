#include "sdk/config/send_config.h"

#include "engine/device/settings.h"
#include "sdk/config/varnok_config_repo.h"
#include "sdk/core/device_info.h"
#include "sdk/core/http_actions.h"
#include "sdk/core/json_util.h"
#include "sdk/core/player_info.h"

namespace varnok {
namespace {

constexpr auto kGatewayPath = "/kapigateway/abtestingservice/rmconfigs/getRemoteConfigsByFilters";

std::int64_t VideosShown() {
  using Ad = VPlayerInfoRepo::Ad;
  return std::int64_t{Ad::AdCountOf(AdType::Interstitial)} + Ad::AdCountOf(AdType::Reward);
}

}  // namespace

SendConfig SendConfig::Current() {
  return {.createdDate = VPlayerInfoRepo::FirstLogInMillis() / std::milli::den,
          .runningAbTesting = VarnokConfigRepo::RunningAbTesting(),
          .properties = {{"deviceName", VDeviceInfoRepo::DeviceName()},
                         {"numberOfVideos", std::to_string(VideosShown())},
                         {"platform", VDeviceInfoRepo::Platform()},
                         {"appversion", VDeviceInfoRepo::AppVersion()},
                         {"level", std::to_string(VPlayerInfoRepo::MaxPassedLevel())}},
          .abTestingConfigs = VarnokConfigRepo::TestingConfigs(),
          .CampaignMeta = VarnokConfigRepo::CampaignMeta()};
}

ReceiveConfig SendConfig::Connect() const {
  HttpRequest request;
  request.requestType = "POST";
  request.url = engine::Settings::Text("config.url") + kGatewayPath;
  request.headers = {{"Game-Id", VDeviceInfoRepo::PackageName()}};
  request.jsonBody = JsonUtil::ToJson(*this);
  request.Invoke();
  if (const std::exception_ptr error = request.Exception()) std::rethrow_exception(error);

  // A null would read as a reply without values, and wipe those of the last run.
  const engine::Json reply = engine::ParseJson(request.Result().value_or(""));
  if (reply.is_null()) throw engine::DataError("the reply is null");
  return engine::FromJson<ReceiveConfig>(reply);
}

}  // namespace varnok
