#include "framework/popups/popup_dim.h"

namespace zantrix {

void PopUpDim::OnCreate() {
  graphic = GetNode().Get<Graphic>();
  if (graphic) alpha = graphic->Alpha();
}

void PopUpDim::SetCovering(bool covering) {
  if (graphic) graphic->SetAlpha(covering && alpha >= kLeastCoveringAlpha ? 1.0f : alpha);
}

}  // namespace zantrix
