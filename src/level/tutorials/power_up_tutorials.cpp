#include "level/tutorials/power_up_tutorials.h"

#include "board/level_manager.h"
#include "engine/core/instantiate.h"
#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "framework/widgets/block_ui.h"
#include "level/power_ups/unlocks.h"
#include "player/database.h"

namespace zantrix {
namespace {

/// How far below the top of its stack the hammer's hand points.
constexpr float kAimBelowTop = 0.6f;
constexpr float kHandRestSeconds = 0.4f;
constexpr float kHandMoveSeconds = 2;
/// How the hammer's hand swells when a tap misses its stack.
constexpr float kPulseScale = 1.4f;
constexpr float kPulseSeconds = 0.12f;

template <class T>
Ref<PowerUpBase> ButtonOf() {
  return PowerUpManager::Instance()->GetNode().GetInChildren<T>();
}

template <class T>
Ref<T> InputOf() {
  return PowerUpManager::Instance()->Inputs().Get<T>();
}

/// The camera moves while a power-up becomes active, so hands are placed anew in every frame.
void PointAt(Node& hand, Vec3 worldPoint) {
  hand.SetPosition(Vec3(Vec2(Camera::Main()->WorldToScreen(worldPoint)), 0));
}

}  // namespace

Node& TutorialCanvas::Add(const Node& source) {
  Node& copy = Instantiate(source, bg);
  copy.SetAnchoring({.sizeDelta = source.Size()});
  copy.SetPosition(source.Position());
  return copy;
}

void PowerUpTutorial::OnCreate() {
  MessageBus::Subscribe<LevelSignal>(this, [this](const LevelSignal&) { Close(); });
}

void PowerUpTutorial::OnStart() {
  powerUp = FindButton();
  if (!Feasible()) return Close();
  // One that was taken up as the interface came in would keep the copy from being tapped.
  if (const auto active = PowerUpManager::Instance()->Current()) active->Cancel();

  Node& copy = tutorialCanvas->Add(powerUp->GetNode());
  powerUpCopy = copy.Get<PowerUpBase>();
  copy.Add<Button>().onClick.Subscribe(this, [this] { OnClickPowerUp(); });
  clickHand->SetPosition(copy.Position());

  const auto prompt = [this] {
    caption->SetActive(true);
    clickHand->SetActive(true);
  };
  if (Scenes::Find<PowerUpUnlockPopUp>()) {
    PowerUpUnlockPopUp::OnTutorial.Subscribe(this, prompt);
  } else {
    prompt();
  }
}

void PowerUpTutorial::OnUpdate() {
  // The power-ups may still be sliding in as the tutorial starts, and the window may change: the copy and its hand
  // stay where the real button is, so that they are never left off the screen.
  if (guiding || !powerUpCopy || !powerUp) return;
  const Vec3 place = powerUp->GetNode().Position();
  powerUpCopy->GetNode().SetPosition(place);
  clickHand->SetPosition(place);
}

void PowerUpTutorial::OnClickPowerUp() {
  if (guiding) return;
  if (!powerUpCopy->IsCurrent()) {
    // A player who has none left, and may not be able to buy one, must not be held here.
    if (powerUpCopy->Value() < 1 || !powerUpCopy->Available()) Close();
    return;
  }
  if (!Feasible()) {
    powerUpCopy->Cancel();
    return Close();
  }
  guiding = true;
  clickHand->SetActive(false);
  bg->SetActive(false);
  // The copy is the active power-up, so it has to live on unseen.
  powerUpCopy->GetNode().SetLocalScale(0);
  BlockUIInGame::Instance()->Block(*this, false);
  OnTutorial();
}

void PowerUpTutorial::Close() {
  if (guiding) {
    ReleaseInput();
    BlockUIInGame::Instance()->Unlock(*this);
    powerUp->Refresh();
  }
  GetNode().DestroyNow();
}

void HammerTutorial::Setup(int index) { target = (*LevelManager::CurrentBoard())[index]; }

Ref<PowerUpBase> HammerTutorial::FindButton() const { return ButtonOf<DestroyAllStackInTile>(); }

void HammerTutorial::OnTutorial() {
  input = InputOf<DestroyAllStackInTileInput>();
  input->SetTarget(target);
  input->OnRefused.Subscribe(this, [this] { PointAgain(); });
  PowerUpBase::OnCompletePowerUp.Subscribe(this, [this] {
    Database::SetHammerTutorialIsComplete(true);
    Close();
  });
}

void HammerTutorial::PointAgain() {
  refusedAudio.Play();
  tween::Kill(clickHand);
  clickHand->SetLocalScale(1);
  Sequence(clickHand)
      .Append(tween::Scale(clickHand, kPulseScale, kPulseSeconds).SetEase(Ease::OutQuad))
      .Append(tween::Scale(clickHand, 1, kPulseSeconds * 2).SetEase(Ease::InOutQuad));
}

void HammerTutorial::OnLateUpdate() {
  if (!input) return;
  clickHand->SetActive(!input->Committed());
  Vec3 aim = target->TopStackPosition();
  aim.y = std::max(aim.y - kAimBelowTop, 0.0f);
  PointAt(*clickHand, aim);
}

void SwapStackTutorial::SetUp(int firstIndex, int lastIndex) {
  const BoardEntity& board = *LevelManager::CurrentBoard();
  first = board[firstIndex];
  last = board[lastIndex];
}

Ref<PowerUpBase> SwapStackTutorial::FindButton() const { return ButtonOf<SwapStackInTile>(); }

void SwapStackTutorial::OnTutorial() {
  input = InputOf<SwapStackInTileInput>();
  input->SetTarget(first, last);
  input->OnCancel.Subscribe(this, [this] { ShowMoveHand(); });
  input->OnSelected.Subscribe(this, [this] { HideMoveHand(); });
  PowerUpBase::OnCompletePowerUp.Subscribe(this, [this] {
    Database::SetSwapTutorialIsComplete(true);
    Close();
  });
  ShowMoveHand();
}

void SwapStackTutorial::ShowMoveHand() {
  moveHand->SetActive(true);
  PlaceMoveHand(0);
  const auto glide = [this](float from, float to, float seconds) {
    return tween::Value(this, from, to, seconds, [this](float progress) { PlaceMoveHand(progress); })
        .SetEase(Ease::Linear);
  };
  Sequence(moveHand)
      .Append(glide(0, 0, kHandRestSeconds))
      .Append(glide(0, 1, kHandMoveSeconds))
      .AppendInterval(kHandRestSeconds)
      .SetLoops(Tween::kForever);
}

void SwapStackTutorial::HideMoveHand() {
  tween::Kill(moveHand);
  moveHand->SetActive(false);
}

void SwapStackTutorial::PlaceMoveHand(float progress) {
  PointAt(*moveHand, glm::mix(first->GetNode().Position(), last->GetNode().Position(), progress));
}

Ref<PowerUpBase> RefreshTutorial::FindButton() const { return ButtonOf<SwapStackInBoundingBox>(); }

void RefreshTutorial::OnTutorial() {
  Database::SetRefreshTutorialIsComplete(true);
  Close();
}

}  // namespace zantrix
