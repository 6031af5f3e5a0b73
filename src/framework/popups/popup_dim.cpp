#include "framework/popups/popup_dim.h"

namespace zantrix {

void PopUpDim::OnCreate() {
  if (const Ref<Graphic> graphic = GetNode().Get<Graphic>()) alpha = graphic->Alpha();
  canvas = GetNode().GetInParents<Canvas>();
}

void PopUpDim::SetCovered(bool value) {
  if (std::exchange(covered, value) == value || !canvas) return;
  canvas->SetEnabled(!value);
}

}  // namespace zantrix
