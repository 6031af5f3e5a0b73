#pragma once

#include <cstdint>
#include <string>

#include "sdk/core/time.h"

namespace varnok {

/// The device and the application as the SDK reports them: read once before the splash screen, and from then on
/// readable on any thread. Descriptions are in lower case.
class VDeviceInfoRepo {
 public:
  static void Init();

  static const std::string& PackageName() { return Get().packageName; }
  static const std::string& GameName() { return Get().gameName; }
  static std::string Platform() { return "android"; }
  static const std::string& AppVersion() { return Get().appVersion; }
  static std::string SdkCoreVersion() { return "2.2.4"; }
  static const std::string& DeviceName() { return Get().deviceName; }
  /// Worked out at the first start and kept in the data pool.
  static const std::string& DeviceId() { return Get().deviceId; }
  static const std::string& DeviceOs() { return Get().deviceOs; }
  static const std::string& DeviceModel() { return Get().deviceModel; }
  static int ScreenWidth() { return Get().screenWidth; }
  static int ScreenHeight() { return Get().screenHeight; }
  static float ScreenDpi() { return Get().screenDpi; }
  static const std::string& DeviceGpu() { return Get().deviceGpu; }
  static const std::string& DeviceCpu() { return Get().deviceCpu; }
  static const std::string& Language() { return Get().language; }

  /// Works the identity out afresh: the first usable one of the system's secure id, the advertising id, a digest of
  /// the hardware and the platform's own id. Main thread only.
  static std::string GetDeviceId();

 private:
  struct Facts {
    Facts();

    std::string packageName, gameName, appVersion, deviceName, deviceId, deviceOs, deviceModel;
    int screenWidth, screenHeight;
    float screenDpi;
    std::string deviceGpu, deviceCpu, language;
  };
  static const Facts& Get();
};

/// The same facts under the names that older callers use.
class VDeviceInfo {
 public:
  static std::string GameId() { return VDeviceInfoRepo::PackageName(); }
  static std::string GameName() { return VDeviceInfoRepo::GameName(); }
  static std::string Platform() { return VDeviceInfoRepo::Platform(); }
  static std::string AppVersion() { return VDeviceInfoRepo::AppVersion(); }
  static std::string SdkCoreVersion() { return VDeviceInfoRepo::SdkCoreVersion(); }
  static std::string DeviceName() { return VDeviceInfoRepo::DeviceName(); }
  static std::string DeviceId() { return VDeviceInfoRepo::DeviceId(); }
  static DateTime FirstLogInDateTime();
  static std::int64_t FirstLogInMillis();
};

}  // namespace varnok
