#include "player/current_facts.h"

#include "engine/core/screen.h"
#include "engine/device/device.h"
#include "framework/prelude.h"
#include "player/constants.h"

namespace zantrix {

DeviceInfo CurrentDeviceInfo() {
  const platform::DeviceFacts& facts = Device::Facts();
  const IVec2 pixels = Screen::WindowPixels();
  return {.deviceModel = facts.model,
          .operatingSystem = facts.operatingSystem,
          .systemLanguage = facts.language.name,
          .systemLanguageISO = facts.language.code,
          .resolution = fmt::format("{}x{}", pixels.x, pixels.y),
          .deviceMemory = facts.memoryMegabytes,
          .graphicsMemorySize = facts.graphicsMemoryMegabytes,
          .platform = "android"};
}

ApkInfo CurrentApkInfo() {
  return {.app_version = Device::AppVersion(),
          .app_version_int = BuildConstant::BUNDLE_VER_INT,
          .package_name = Device::AppIdentifier(),
          .last_version_of_level = BuildConstant::versionOfLevel,
          .original_version_of_level = BuildConstant::versionOfLevel};
}

ThirdPartyData CurrentThirdPartyData() { return {.firebase_data = {}, .appsflyer_data = {}}; }

}  // namespace zantrix
