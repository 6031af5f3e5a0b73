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
#include "player/user_data_manager.h"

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

/// Keeps a screen node over a point of the world that the camera may move past.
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

void PowerUpTutorial::OnStart() { StartRoutine(Lesson()); }

Routine PowerUpTutorial::Lesson() {
  powerUp = FindButton();
  if (!Feasible()) co_return Close();
  // One that was taken up as the interface came in would keep the button from being taken up.
  if (const auto active = PowerUpManager::Instance()->Current()) active->Cancel();
  PowerUpBase::OnSpent.Subscribe(this, [this](PowerUpBase& spent) { LearntIfSpent(spent); });
  LiftButton();

  co_await Until([this] {
    FollowButton();
    return announced;
  });
  caption->SetActive(true);
  clickHand->SetActive(true);

  co_await Until([this] {
    FollowButton();
    return tapped;
  });
  if (!powerUp->IsCurrent()) co_return Close();
  if (!Feasible()) {
    powerUp->Cancel();
    co_return Close();
  }
  StartGuiding();

  co_await Guide();
  // Spent by the blow of the hammer, as soon as an exchange starts, or by the tap itself for a refresh.
  co_await Until([this] { return learnt; });
  Close();
}

void PowerUpTutorial::LiftButton() {
  Node& copy = tutorialCanvas->Add(powerUp->GetNode());
  powerUpCopy = copy.Get<PowerUpBase>();
  // Only a picture of the button: the tap goes to the button itself, which is then the power-up taken up.
  powerUpCopy->SetEnabled(false);
  copy.Add<Button>().onClick.Subscribe(this, [this] {
    // A refresh is spent by this tap, and the lesson with it.
    UserDataManager::Instance().SaveAsOne([this] { powerUp->OnClick(); });
    tapped = powerUp->IsCurrent() || powerUp->Value() < 1 || !powerUp->Available();
  });
  clickHand->SetPosition(copy.Position());
  announced = !Scenes::Find<PowerUpUnlockPopUp>();
  if (!announced) PowerUpUnlockPopUp::OnTutorial.Subscribe(this, [this] { announced = true; });
}

void PowerUpTutorial::LearntIfSpent(const PowerUpBase& spent) {
  if (learnt || &spent != powerUp.Get()) return;
  learnt = true;
  Learnt();
}

void PowerUpTutorial::FollowButton() {
  // The power-ups may still be sliding in as the lesson starts, and the window may change: the copy and its hand stay
  // where the real button is, so that they are never left off the screen.
  const Vec3 place = powerUp->GetNode().Position();
  powerUpCopy->GetNode().SetPosition(place);
  clickHand->SetPosition(place);
}

void PowerUpTutorial::StartGuiding() {
  guiding = true;
  clickHand->SetActive(false);
  bg->SetActive(false);
  powerUpCopy->GetNode().DestroyNow();
  BlockUIInGame::Instance()->Block(*this, false);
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

Routine HammerTutorial::Guide() {
  input = InputOf<DestroyAllStackInTileInput>();
  input->SetTarget(target);
  input->OnRefused.Subscribe(this, [this] { PointAgain(); });
  clickHand->SetActive(true);
  // The camera turns down while the hammer is taken up.
  co_await Until([this] {
    Vec3 aim = target->TopStackPosition();
    aim.y = std::max(aim.y - kAimBelowTop, 0.0f);
    PointAt(*clickHand, aim);
    return input->Committed();
  });
  clickHand->SetActive(false);
}

void HammerTutorial::Learnt() { Database::SetHammerTutorialIsComplete(true); }

void HammerTutorial::PointAgain() {
  refusedAudio.Play();
  tween::Kill(clickHand);
  clickHand->SetLocalScale(1);
  Sequence(clickHand)
      .Append(tween::Scale(clickHand, kPulseScale, kPulseSeconds).SetEase(Ease::OutQuad))
      .Append(tween::Scale(clickHand, 1, kPulseSeconds * 2).SetEase(Ease::InOutQuad));
}

void SwapStackTutorial::SetUp(int firstIndex, int lastIndex) {
  const BoardEntity& board = *LevelManager::CurrentBoard();
  first = board[firstIndex];
  last = board[lastIndex];
}

Ref<PowerUpBase> SwapStackTutorial::FindButton() const { return ButtonOf<SwapStackInTile>(); }

Routine SwapStackTutorial::Guide() {
  input = InputOf<SwapStackInTileInput>();
  input->SetTarget(first, last);
  input->OnCancel.Subscribe(this, [this] { ShowMoveHand(); });
  input->OnSelected.Subscribe(this, [this] { HideMoveHand(); });
  ShowMoveHand();
  co_return;
}

void SwapStackTutorial::Learnt() { Database::SetSwapTutorialIsComplete(true); }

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

Routine RefreshTutorial::Guide() { co_return; }

void RefreshTutorial::Learnt() { Database::SetRefreshTutorialIsComplete(true); }

}  // namespace zantrix
