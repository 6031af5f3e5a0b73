/*
 * Turns the hand from a loop that runs while the component is enabled.
 */
#include "meta/time/clock_hand.h"

#include "engine/tween/tweens.h"

namespace zantrix {
namespace {

constexpr float kTickSeconds = 1;
constexpr int kQuarterTurn = 90;
constexpr int kFullTurn = 360;

}  // namespace

void ClockHand::OnEnable() {
  Sequence(this).AppendCallback(this, [this] { Tick(); }).AppendInterval(kTickSeconds).SetLoops(Tween::kForever);
}

void ClockHand::OnDisable() { tween::Kill(this); }

void ClockHand::Tick() {
  // The angle runs 90, 180, 270, 360 and then 90 again, so it does not grow without end.
  if (angle >= kFullTurn) angle = 0;
  angle += kQuarterTurn;
  tween::LocalRotate(clockHand, {0, 0, angle}, kTickSeconds).SetEase(Ease::OutBack).SetTarget(this);
}

}  // namespace zantrix
