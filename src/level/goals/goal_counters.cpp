/*
 * Turns a counting signal into one sequence: a flight from the cell, a blink and a sound at the
 * icon, a pulse, and then the new count. `OnSignal` builds it and leaves the flight to the virtual
 * `DoMoveToTargetEffect`. The counting itself is done by the goal's listener, whose figures are
 * read again on landing. Flights aim at `restingPlace`, recorded when the in-game canvas has
 * finished showing.
 */
#include "level/goals/goal_counters.h"

#include "board/cells/tile_entity.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "level/score/canvas_in_game.h"
#include "level/score/hex_shape_effect.h"
#include "meta/rewards/effect_utility.h"

namespace zantrix {
namespace {

constexpr int kTakeOffSlot = 1;
constexpr float kPulseScale = 1.12f;
constexpr float kPulseSeconds = 0.2f;

}  // namespace

void GoalCounter::OnCreate() {
  if (const auto canvas = CanvasInGame::Instance()) {
    canvas->OnShowComplete.Subscribe(this, [this] { restingPlace = targetEffect->Position(); });
  }
}

void GoalCounter::ShowCount(int required, int claimed) {
  // With 12 required and 9 claimed the text reads 3; at 12 claimed the tick replaces it.
  const int remaining = required - claimed;
  tick->SetActive(remaining <= 0);
  countText->GetNode().SetActive(remaining > 0);
  countText->SetText(std::to_string(remaining));
}

Vec3 GoalCounter::TargetPosition() const { return Camera::Main()->ScreenToWorld(restingPlace); }

void GoalCounter::OnSignal(const CountSignalBase& signal) {
  Sequence()
      .Append(signal.tileEntity ? DoMoveToTargetEffect(*signal.tileEntity) : Tween())
      .AppendCallback(this,
                      [this] {
                        EffectUtility::BlinkImpactEffect(*targetEffect);
                        landAudio.Play();
                      })
      .Append(TargetEffectComplete())
      .OnComplete(this, [this] { Landed(); });
}

void GoalCounter::Landed() {
  // Read before `Show`, which may switch the tick on, so that `doneAudio` plays only for the
  // landing that completes the goal.
  const bool wasMet = tick->ActiveSelf();
  Show();
  if (tick->ActiveSelf() && !wasMet) doneAudio.Play();
}

Tween GoalCounter::TargetEffectComplete() {
  return Sequence()
      .Append(tween::Scale(targetEffect, kPulseScale, kPulseSeconds).SetEase(Ease::OutExpo))
      .Append(tween::Scale(targetEffect, 1, kPulseSeconds).SetEase(Ease::InExpo));
}

Tween GoalCounter::DoMoveToTargetEffect(TileEntity& cell) {
  const auto pool = HexaShapePool::Instance();
  const Ref<HexShapeEffect> shape = pool->Get();
  // Set up at once, but hidden until its sequence starts to run.
  shape->GetNode().SetActive(false);
  shape->SetupShape(cell, kTakeOffSlot, trailEffectColor, effectSprite);
  return Sequence()
      .AppendCallback(shape, [shape] { shape->GetNode().SetActive(true); })
      .Append(shape->DoEffect(TargetPosition()))
      .AppendCallback(pool, [pool, shape] { pool->Release(shape); });
}

Tween GemTargetRequirementVisual::DoMoveToTargetEffect(TileEntity& cell) {
  // This copy is made for one flight and belongs to no pool, so it is destroyed on arrival.
  Node& gem = Instantiate(*gemTemplate, &cell.GetNode());
  return VFXHelper::RiseAndFly(gem, delayDestroy, TargetPosition()).OnComplete(gem, [&gem] { gem.Destroy(); });
}

}  // namespace zantrix
