/*
 * Searches for the effects once, then applies the action to those in the kept list that still
 * exist.
 */
#include "framework/widgets/ui_effect_manager.h"

namespace zantrix {

void UIEffectManager::Set(const std::function<void(UIEffect&)>& action) {
  if (!uiEffects) uiEffects = GetNode().GetAllInChildren<UIEffect>(Search::All);
  for (const Ref<UIEffect>& effect : *uiEffects) {
    if (effect) action(*effect);
  }
}

}  // namespace zantrix
