#pragma once

#include <string>

#include "engine/ui/text.h"
#include "framework/prelude.h"

namespace zantrix {

/// A line that pops in when its node is shown, stays for a moment, and hides the node again.
class ProfileNoti : public Component {
 public:
  void SetText(std::string text) { notiText->SetText(std::move(text)); }

 private:
  void OnEnable() override { ShowNoti(); }

  void ShowNoti();

  Ref<Text> notiText;

  FIELDS(ProfileNoti, (Component), notiText)
};

}  // namespace zantrix
