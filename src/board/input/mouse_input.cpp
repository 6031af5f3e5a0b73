/*
 * Ties gestures to the events that end them, and finds what lies under the pointer or whether a
 * popup hides it.
 */
#include "board/input/mouse_input.h"

#include "board/geometry/hexagon.h"
#include "board/signals.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/ui/input.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_dim.h"
#include "level/end/win_lose_manager.h"

namespace zantrix {

BoardGesture::BoardGesture() {
  MessageBus::Subscribe<BreakSignal>(this, [this](const BreakSignal&) { Interrupt(); });
  // A loading level has replaced the board and tray, so there is nothing to bring back to rest.
  MessageBus::Subscribe<LevelSignal>(this, [this](const LevelSignal&) { Forget(); });
  // Completing the tween at once skips the way back.
  WinLoseManager::OnWin.Subscribe(this, [this] { Interrupt().Complete(); });
}

bool PopUpCoversBoard() {
  return std::ranges::any_of(PopUp::Shown(), [](const Ref<Node>& popUp) {
    // A popup counts as covering only if it has an IPopUp and a child named Dim whose PopUpDim is
    // active and covers.
    const Ref<Node> dim = popUp->Get<IPopUp>() ? popUp->Find("Dim") : nullptr;
    const Ref<PopUpDim> shade = dim ? dim->Get<PopUpDim>() : nullptr;
    return shade && shade->ActiveAndEnabled() && shade->Covers();
  });
}

Vec3 PointerOnPlane(const Camera& camera, float height) {
  return Hexagon::OxzRayCast(camera, Input::PointerPosition(), height);
}

Ref<Node> NodeUnderPointer(const Camera& camera) {
  const auto hit = Collider::Raycast(camera.ScreenToRay(Input::PointerPosition()));
  return hit ? &hit->collider->GetNode() : nullptr;
}

}  // namespace zantrix
