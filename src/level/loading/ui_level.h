#pragma once

#include "engine/ui/pointer_handlers.h"
#include "engine/ui/text.h"
#include "framework/prelude.h"

namespace zantrix {

/// The PLAY button. Without a life it offers a refill, unless there is a level to go back to.
class UILevel : public Component, public IClickHandler {
 public:
  void OnClick() override;

 private:
  void OnEnable() override { tLevel->SetText("PLAY"); }

  Ref<Text> tLevel;

  FIELDS(UILevel, (Component), tLevel)
};

}  // namespace zantrix
