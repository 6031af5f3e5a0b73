#pragma once

#include <string>

#include "framework/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace zantrix {

/// Shows the identifier by which a device is put on the whitelist, with a button that copies it.
class ShowDeviceInfo : public Component {
 public:
  static std::string GetDeviceUniqueIdentifier();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Ref<Text> deviceId;
  Ref<Button> copyButton;

  FIELDS(ShowDeviceInfo, (Component), deviceId, copyButton)
};

}  // namespace zantrix
