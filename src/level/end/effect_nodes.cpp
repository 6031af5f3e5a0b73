/*
 * Builds the tweens for the end of a level, and turns two kinds of decoration each frame. A
 * GetTween call does its lookups, and for the coin reward also its payment, while the tween is
 * being built, so what it reads outside a callback is the state of that moment and not of when the
 * tween plays.
 */
#include "level/end/effect_nodes.h"

#include "board/level_manager.h"
#include "engine/core/instantiate.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "level/end/result_popups.h"
#include "level/end/win_coin_reward.h"
#include "level/score/canvas_in_game.h"
#include "shop/piggy_bank/piggy_bank_reward.h"

namespace zantrix {
namespace {

// A cell whose living objective has a destroy tween gives that tween; any other cell has its whole
// stack removed.
Tween Demolish(const Ref<TileEntity>& cell) {
  const auto objective = cell.As<IObjective>();
  const auto breakable = cell.As<ITweenDestroy>();
  return objective && objective->Alive() && breakable ? breakable->GetDestroyTween() : cell->RemoveAllStack();
}

/// A part of the win popup, which is still hidden when the chain is built.
template <class T>
Ref<T> InWinPopUp() {
  return PopUp::Get<WinPopUp>()->GetNode().GetInChildren<T>(Search::All);
}

}  // namespace

Tween HideUIEffect::GetTween() { return CanvasInGame::Instance()->HideDefaultUI(); }

Tween HideSpawnerEntity::GetTween() {
  return tween::Scale(LevelManager::Instance()->GetSpawnerEntity()->GetNode(), 0, scaleDuration).SetEase(Ease::InBack);
}

Tween DestroyAllTiles::GetTween() {
  Sequence together;
  for (const auto& cell : LevelManager::CurrentBoard()->TileEntities()) together.Insert(0, Demolish(cell));
  return together.SetDelay(delay);
}

Tween RotateBoard::GetTween() {
  // Measured from the manager's angles, not the board's, so turns already made by the board do not
  // add up: with the manager at yaw 0, an angle of 540 ends at 540.
  const Vec3 to = LevelManager::Instance()->GetNode().Euler() + kUp * angle;
  return tween::Rotate(LevelManager::CurrentBoard()->GetNode(), to, duration, Turn::Beyond360).SetEase(ease);
}

Tween CameraResize::GetTween() {
  const Ref<Camera> camera = NotUseMainCamera() ? targetCamera : Camera::Main();
  // With relative set, a camera size of 10 and a target of 1.2 give 12; otherwise the target is
  // the size itself.
  const float unit = relative ? camera->OrthographicSize() : 1;
  const auto get = [camera] { return camera->OrthographicSize(); };
  const auto set = [camera](float size) { camera->SetOrthographicSize(size); };
  const Tween zoom = tween::Value(camera, get, to * unit, duration, set).SetEase(ease);
  return useFromValue ? zoom.From(from * unit) : zoom;
}

Tween InstantiateWorldObject::GetTween() {
  // The chain that holds this node lives on the level's driver.
  return Sequence().AppendInterval(delay).AppendCallback(LevelManager::Instance(), [this] {
    Node& copy = Instantiate(*template_, parent);
    if (useDelayDestroy) tween::DelayedCall(copy, delayDestroy, [&copy] { copy.Destroy(); });
  });
}

Tween DelayShowWinPopup::GetTween() {
  const Ref<WinPopUp> popUp = PopUp::Get<WinPopUp>();
  // The entries are made at once; the delay holds back just the showing.
  popUp->Initialize();
  return PopUp::Show(popUp).SetDelay(delay);
}

Tween ShowCoinWinEffect::GetTween() { return InWinPopUp<WinCoinReward>()->DoRewardEffect(); }

Tween ShowRewardPiggyBankEffect::GetTween() { return InWinPopUp<PiggyBankReward>()->RewardAndDoEffect(); }

void FaceCamera::OnStart() { camera = Camera::Main(); }

void FaceCamera::OnUpdate() {
  if (camera) GetNode().SetForward(-camera->GetNode().Forward());
}

void LocalRotate::OnUpdate() {
  // Scaled by the frame's time, so 200 degrees a second over 0.02 seconds turns it by 4 degrees.
  GetNode().SetLocalRotation(GetNode().LocalRotation() * AngleAxis(rotateSpeed * Time::Delta(), kUp));
}

}  // namespace zantrix
