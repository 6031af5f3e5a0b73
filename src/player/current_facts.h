#pragma once

#include "player/client_data.h"

namespace zantrix {

// The parts of the record that describe its surroundings, as those are now.

DeviceInfo CurrentDeviceInfo();
ApkInfo CurrentApkInfo();
/// What the outside services do not know yet is empty.
ThirdPartyData CurrentThirdPartyData();

}  // namespace zantrix
