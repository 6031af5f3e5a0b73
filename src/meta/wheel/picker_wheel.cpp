/*
 * Lays out slices and lines at start, and turns the disc to a slice drawn by weight. Spin draws
 * and announces the slice, then tweens the angle to a stop worked out from its index; TurnTo
 * applies each step and ticks as lines pass. DrawPiece, Spin and TurnTo all rely on slice i being
 * centred at i times PieceAngle, so they must change together.
 */
#include "meta/wheel/picker_wheel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/instantiate.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace zantrix {
namespace {

/// A slice's picture and text, among the most and among the fewest slices.
const Vec2 kPieceMinSize(81, 146);
const Vec2 kPieceMaxSize(144, 213);

constexpr float kFullTurn = 360;
constexpr float kDegreesPerSpinSecond = 2 * kFullTurn;
/// The part of a slice on which the wheel may stop, so that it never rests on a line.
constexpr float kStoppingShare = 0.75f;
constexpr float kFlickDegrees = 22;
constexpr float kFlickSeconds = 0.25f;

}  // namespace

void PickerWheel::OnStart() {
  if (PieceCount() < PiecesMin || PieceCount() > PiecesMax) {
    Log::Error("[Wheel] pieces length must be between {} and {}", PiecesMin, PiecesMax);
  }
  if (AccumulatedWeight() <= 0) Log::Error("You can't set all pieces chance to zero");

  pickerWheelTransform->SetLocalScale({wheelSize, wheelSize, 1});
  for (int index = 0; index < PieceCount(); ++index) DrawPiece(index);
}

Vec2 PickerWheel::PieceSize() const {
  // 2 slices give 0, the largest size; 12 give 1, the smallest. The clamp holds for other counts,
  // which OnStart logs but still draws.
  const float crowding = static_cast<float>(PieceCount() - PiecesMin) / (PiecesMax - PiecesMin);
  return glm::mix(kPieceMaxSize, kPieceMinSize, std::clamp(crowding, 0.0f, 1.0f));
}

void PickerWheel::DrawPiece(int index) {
  const float clockwise = PieceAngle() * static_cast<float>(index);

  Node& slice = Instantiate(*wheelPieceTemplate, wheelPiecesParent.Get());
  slice.SetLocalEuler({0, 0, -clockwise});
  slice.Children().front()->SetSize(PieceSize());
  slice.GetInChildren<Image>()->SetSprite(wheelPieces[index].icon);
  slice.GetInChildren<Text>()->SetText(wheelPieces[index].Amount());

  Instantiate(*lineTemplate, linesParent.Get()).SetLocalEuler({0, 0, -(clockwise + PieceAngle() / 2)});
}

float PickerWheel::AccumulatedWeight() const {
  float sum = 0;
  for (const WheelPiece& piece : wheelPieces) sum += piece.chance;
  return sum;
}

int PickerWheel::GetRandomPieceIndex() const {
  const float drawn = Random::Rules().Value() * AccumulatedWeight();
  float weight = 0;
  for (int index = 0; index < PieceCount(); ++index) {
    weight += wheelPieces[index].chance;
    // With chances 100, 0, 300 and a draw of 250, the sum first reaches it at index 2. Without the
    // test for a chance, a draw of 0 would pick a leading slice that has none.
    if (wheelPieces[index].chance > 0 && weight >= drawn) return index;
  }
  return 0;
}

void PickerWheel::Spin() {
  if (isSpinning || wheelPieces.empty()) return;
  isSpinning = true;
  const int index = GetRandomPieceIndex();
  OnSpinStart.Raise(wheelPieces[index]);

  const float leeway = kStoppingShare * PieceAngle() / 2;
  const float stop = PieceAngle() * static_cast<float>(index) + Random::Cosmetic().Range(-leeway, leeway);
  const auto seconds = static_cast<float>(spinDuration);

  // Without the wrap, a second spin would start thousands of degrees down, near its own end, and
  // hardly turn.
  angle -= kFullTurn * std::floor(angle / kFullTurn);
  // Whole seconds give whole turns, so the disc rests as if at stop: 8 seconds take off 5760
  // degrees, 16 turns.
  tween::Value(this, angle, stop - kDegreesPerSpinSecond * seconds, seconds, [this](float to) { TurnTo(to); })
      .SetEase(Ease::InOutQuart)
      .OnComplete(this, [this, index] {
        isSpinning = false;
        OnSpinEnd.Raise(wheelPieces[index]);
      });
}

void PickerWheel::TurnTo(float degrees) {
  // Rounding flips half a slice from a centre, where the lines are: at 45 degrees a slice, 22
  // gives 0 and 23 gives 1.
  const bool passedLine = std::lround(degrees / PieceAngle()) != std::lround(angle / PieceAngle());
  angle = degrees;
  wheelCircle->SetLocalEuler({0, 0, angle});
  if (passedLine) Tick();
}

void PickerWheel::Tick() {
  tickAudio.Play();
  if (!pointer) return;
  tween::Kill(pointer);
  pointer->SetLocalEuler({0, 0, kFlickDegrees});
  tween::LocalRotate(pointer, Vec3(0), kFlickSeconds).SetEase(Ease::OutBack);
}

}  // namespace zantrix
