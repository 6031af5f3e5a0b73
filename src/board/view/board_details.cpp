/*
 * Keeps board visuals in step with its state: counts are refreshed on a signal, shadows and fixed
 * rotations in the late update.
 */
#include "board/view/board_details.h"

#include "board/level_manager.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"

namespace zantrix {

bool LevelLabelManager::OnSignal(const BoardSignal&) {
  if (const auto board = LevelManager::CurrentBoard()) RefreshCounts(*board);
  return true;
}

void StackShadow::OnCreate() {
  fullColor = shadow->GetColor();
  shadow->SetEnabled(false);
}

void StackShadow::OnLateUpdate() {
  const bool stacked = !tile->Empty() || tile->IsLock();
  // At 0.25 s per fade, a 0.05 s frame moves `strength` by 0.2; a change midway turns back from
  // the current value.
  strength = std::clamp(strength + (stacked ? 1 : -1) * Time::Delta() / fadeSeconds, 0.0f, 1.0f);
  shadow->SetColor(fullColor.WithAlpha(fullColor.a * strength));
  shadow->SetEnabled(strength > 0);
}

void StayUnturned::OnLateUpdate() { GetNode().SetRotation(kNoRotation); }

}  // namespace zantrix
