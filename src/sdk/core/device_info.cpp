#include "sdk/core/device_info.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/device/device.h"
#include "engine/device/vendor.h"
#include "platform/digest.h"
#include "platform/vendors/advertising_id.h"
#include "sdk/core/data_pool.h"
#include "sdk/core/player_info.h"

namespace varnok {
namespace {

using engine::Device;

constexpr auto kDeviceIdKey = "VDeviceInfoRepo_Device_Id";
constexpr std::size_t kShortestId = 4;

std::string Lower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

bool IsValid(const std::string& id) { return id.size() >= kShortestId && Lower(id) != "unknown"; }

std::string AdvertisingId() {
  try {
    return engine::Vendor<platform::IAdvertisingId>::Get().Id();
  } catch (const std::exception&) {
    return {};
  }
}

std::string CreateUniqueString() {
  const platform::DeviceFacts& facts = Device::Facts();
  return platform::Digest::Sha1Hex(facts.model + facts.type + facts.gpu + facts.graphicsApi);
}

}  // namespace

VDeviceInfoRepo::Facts::Facts()
    : packageName(Lower(Device::AppIdentifier())),
      gameName(Lower(Device::AppName())),
      appVersion(Lower(Device::AppVersion())),
      deviceName(Lower(Device::Facts().name)),
      deviceId(VDataPool::Instance().ComputeIfAbsent<std::string>(kDeviceIdKey, GetDeviceId).second),
      deviceOs(Lower(Device::Facts().operatingSystem)),
      deviceModel(Lower(Device::Facts().model)),
      screenWidth(engine::Screen::WindowPixels().x),
      screenHeight(engine::Screen::WindowPixels().y),
      screenDpi(Device::Facts().dpi),
      deviceGpu(Lower(Device::Facts().gpu)),
      deviceCpu(Lower(Device::Facts().cpu)),
      language(Device::Facts().language.name) {}

void VDeviceInfoRepo::Init() { Get(); }

const VDeviceInfoRepo::Facts& VDeviceInfoRepo::Get() { return engine::Global<Facts>(); }

std::string VDeviceInfoRepo::GetDeviceId() {
  std::string id = Device::Facts().secureId;
  if (!IsValid(id)) id = AdvertisingId();
  if (!IsValid(id)) id = CreateUniqueString();
  return IsValid(id) ? id : Device::Facts().uniqueId;
}

DateTime VDeviceInfo::FirstLogInDateTime() { return VPlayerInfoRepo::FirstLogInDateTime(); }

std::int64_t VDeviceInfo::FirstLogInMillis() { return VPlayerInfoRepo::FirstLogInMillis(); }

}  // namespace varnok
