#include "level/power_ups/banners.h"

#include "board/level_manager.h"
#include "board/signals.h"
#include "engine/ui/button.h"
#include "framework/popups/transition.h"
#include "framework/widgets/block_ui.h"
#include "level/power_ups/hammer.h"
#include "level/power_ups/power_up_manager.h"
#include "level/score/canvas_in_game.h"

namespace zantrix {

void PowerUpPopUp::OnCreate() {
  closeBut->onClick.Subscribe(this, [this] { OnClose(); });
  AwaitUse();
}

void PowerUpPopUp::AwaitUse() {
  PowerUpBase::OnCompletePowerUp.Subscribe(this, [this] { OnCompleted(); });
}

void HammerPopUp::AwaitUse() {
  Hammer::Instance()->OnHammeringCompleted.Subscribe(this, [this] { OnCompleted(); });
}

void PowerUpPopUp::Show() {
  GetNode().SetActive(true);
  ShowCloseIfFree();
  Transition::Get(GetNode(), PlayOn::ShowPopUp);
}

void PowerUpPopUp::ShowCloseIfFree() {
  // A lesson or an ad break covers the interface, and a button that cannot be reached should not be seen; it comes
  // back as soon as they let go, or the power-up could no longer be put away.
  closeBut->GetNode().SetActive(!BlockUIInGame::Instance()->Held());
}

void PowerUpPopUp::OnCompleted() {
  Hide();
  // A blow of the hammer may have won the level, whose celebration does without the interface.
  if (!LevelManager::Instance()->StopCheckQueue()) CanvasInGame::Instance()->ShowDefaultUI();
}

void PowerUpPopUp::OnClose() {
  const PowerUpManager& manager = *PowerUpManager::Instance();
  if (manager.Current()) manager.Current()->Cancel();
  if (!manager.Current()) OnCompleted();
}

void PowerUpUI::OnCreate() {
  PowerUpBase::OnActivePowerUp.Subscribe(this, [this](PowerUpBase& powerUp) { ShowPowerUpCanvas(powerUp); });
  PowerUpBase::OnCancelPowerUp.Subscribe(this, [this] {
    if (const auto banner = std::exchange(chosen, nullptr)) banner->OnCompleted();
  });
  MessageBus::Subscribe<LevelSignal>(this, [this](const LevelSignal&) {
    if (const auto banner = std::exchange(chosen, nullptr)) banner->Hide();
  });
}

void PowerUpUI::ShowPowerUpCanvas(const PowerUpBase& powerUp) {
  chosen = nullptr;
  const auto match =
      std::ranges::find_if(powerUpCanvasArray, [&](const auto& banner) { return banner->IsMatch(powerUp); });
  if (match == powerUpCanvasArray.end()) return;
  const Tween leaving = CanvasInGame::Instance()->HideDefaultUI();
  if (!leaving.Active()) return;
  chosen = *match;
  leaving.OnComplete(this, [this] {
    if (chosen) chosen->Show();
  });
}

}  // namespace zantrix
