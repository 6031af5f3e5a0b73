/*
 * Keeps track of the one power-up in hand and moves the camera for it. The camera's tween belongs
 * to the inputs' manager, so a kill on that object stops the move, and a tween running on it makes
 * `Busy` true.
 */
#include "level/power_ups/power_up_manager.h"

#include "board/level_manager.h"
#include "board/view/game_view_manager.h"
#include "engine/tween/tweens.h"

namespace zantrix {

bool PUInputManager::Committed() const { return std::ranges::any_of(PowerUpInputs(), &PowerUpInput::Committed); }

bool PowerUpManager::Busy() const { return puInputManager->Committed() || tween::IsTweening(*puInputManager); }

void PowerUpManager::OnCreate() {
  SerializedSingleton::OnCreate();
  MessageBus::Subscribe<LevelSignal>(this, [this](const LevelSignal&) { Reset(); });
}

void PowerUpManager::Reset() {
  current = nullptr;
  tween::Kill(puInputManager);
  // Every input derives from `PowerUpInput`, and with false this call switches all of them off.
  puInputManager->Active<PowerUpInput>(false);
  puInputManager->GetNode().SetActive(false);
}

Tween Transformer::Transform(State state, bool enable, float seconds) {
  PUInputManager& inputs = PowerUpManager::Instance()->Inputs();
  GameViewManager& view = *LevelManager::Instance()->GetGameViewManager();
  // Killed rather than completed, so that an activation that is cut short never switches its input on.
  tween::Kill(inputs);
  inputs.GetNode().SetActive(true);
  // The move starts from the present tilt, so one that is replaced at 5 of its 10 degrees turns
  // back from 5 without a jump.
  return Sequence(inputs)
      .Append(tween::Value(view, view.Tilt(), state.tilt, seconds, [&view](float tilt) { view.SetTilt(tilt); }))
      .AppendCallback(inputs, [&inputs, enable] { inputs.GetNode().SetActive(enable); });
}

}  // namespace zantrix
