#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/ui_effect.h"
#include "framework/prelude.h"

namespace zantrix {

/// Applies one change to every `UIEffect` at and below its node, as found on first use.
class UIEffectManager : public Component {
 public:
  void Set(const std::function<void(UIEffect&)>& action);

 private:
  std::optional<std::vector<Ref<UIEffect>>> uiEffects;

  FIELDS(UIEffectManager, (Component))
};

}  // namespace zantrix
