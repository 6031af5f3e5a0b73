/*
 * Writes the identifier into a label once, at creation, and copies that label's text to the
 * clipboard on a click.
 */
#include "level/debug/device_info.h"

#include "engine/device/device.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "player/user_data_manager.h"

namespace zantrix {

std::string ShowDeviceInfo::GetDeviceUniqueIdentifier() {
  // Without a user data manager, callers get this fixed text instead of an identifier.
  return UserDataManager::IsNull() ? "null_ID" : UserDataManager::DeviceUniqueIdentifier();
}

void ShowDeviceInfo::OnCreate() { deviceId->SetText(GetDeviceUniqueIdentifier()); }

void ShowDeviceInfo::OnEnable() {
  copyButton->onClick.Subscribe(this, [this] { Device::SetClipboard(deviceId->GetText()); });
}

// Pairs with OnEnable, so that enabling again does not leave two subscriptions.
void ShowDeviceInfo::OnDisable() { copyButton->onClick.Unsubscribe(this); }

}  // namespace zantrix
