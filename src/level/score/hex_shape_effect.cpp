/*
 * Builds the tweens that carry shapes and prizes from the board to a point of the interface.
 * SetupShape readies a pooled shape at a stack's height, and DoEffect then gathers it and sends it
 * along the curve that RiseAndFly also uses for prizes.
 */
#include "level/score/hex_shape_effect.h"

#include "board/cells/tile_entity.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/ribbon.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace zantrix {
namespace {

constexpr float kFlightSeconds = 0.52f;
/// The curve passes through this part of the sum of its ends, which bends it towards the middle of the board.
constexpr float kBend = 0.3f;

constexpr float kRiseFrom = -0.25f;
constexpr float kRiseTo = 2;
constexpr float kRiseSeconds = 0.5f;

constexpr float kGatheredScale = 0.35f;
constexpr float kGatherSeconds = 0.15f;
constexpr float kFlyingScale = 0.25f;
constexpr float kTakeOffSeconds = 0.14f;

}  // namespace

Vec3 VFXHelper::WorldPointOf(const Node& interfaceNode) {
  return Camera::Main()->ScreenToWorld(interfaceNode.Position());
}

Tween VFXHelper::DoMoveNicePath(Node& node, Vec3 destination) {
  // Computed when the tween is built, not when it plays. From (2, 0, 4) to (4, 0, 6) the bend is
  // 0.3 * (6, 0, 10) = (1.8, 0, 3), nearer the origin than the midpoint (3, 0, 5).
  const Vec3 bend = kBend * (node.Position() + destination);
  return tween::Path(node, {bend, destination}, kFlightSeconds, PathShape::CatmullRom).SetEase(Ease::InQuad);
}

// Takes 0.5 s to rise, then the hover, then 0.52 s to fly; a hover of 1 s makes 2.02 s. The prize
// leaves its parent only before the flight, because the rise is measured in the parent's space.
Tween VFXHelper::RiseAndFly(Node& prize, float hoverSeconds, Vec3 destination) {
  return Sequence()
      .Append(tween::LocalMove(prize, Axis::Y, kRiseTo, kRiseSeconds).From(kRiseFrom).SetEase(Ease::OutBack))
      .AppendInterval(hoverSeconds)
      .AppendCallback(prize, [&prize] { prize.SetParent(nullptr); })
      .Append(DoMoveNicePath(prize, destination));
}

void HexShapeEffect::SetupShape(const TileEntity& tile, int index, Color color) {
  // The default sprite is passed as a copy and stays for the next use. The tint must follow this
  // call, which sets the sprite to white.
  SetupShape(tile, index, color, defaultSprite);
  spriteRenderer->SetColor(color);
}

void HexShapeEffect::SetupShape(const TileEntity& tile, int index, Color color, Sprite sprite) {
  GetNode().SetPosition(BoardHelper::StackPosition(tile.GetNode().Position(), index));
  GetNode().SetLocalScale(1);
  particle->Play();
  spriteRenderer->SetSprite(std::move(sprite));
  spriteRenderer->SetColor(Color::White());
  // Only the hue changes; the trail keeps its own alpha at both ends.
  trailRenderer->SetStartColor(color.WithAlpha(trailRenderer->StartColor().a));
  trailRenderer->SetEndColor(color.WithAlpha(trailRenderer->EndColor().a));
  // Must come after the move, or a reused shape would draw a trail from its last place to this
  // one.
  trailRenderer->Clear();
}

Tween HexShapeEffect::DoEffect(Vec3 target) {
  Node& shape = GetNode();
  return Sequence()
      .AppendCallback(this, [this] { particle->Play(); })
      .Append(tween::Scale(shape, kGatheredScale, kGatherSeconds).SetEase(Ease::Linear))
      .Append(VFXHelper::DoMoveNicePath(shape, target))
      .Join(tween::Scale(shape, kFlyingScale, kTakeOffSeconds).SetEase(Ease::Linear));
}

}  // namespace zantrix
