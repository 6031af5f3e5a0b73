/*
 * Holds one tray slot's stack and moves it as a unit, since the pieces are parented to the slot's
 * node. `SetEntities` replaces the stack and leaves the count label alone, so the label has to be
 * refreshed separately through `ShowTopCountLabel`. The collider's enabled state is the only
 * record of whether the slot can be picked up.
 */
#include "board/tray/bounding_box.h"

#include "board/geometry/board_helper.h"
#include "board/view/count_label.h"
#include "engine/render/collider.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"

namespace zantrix {
namespace {

constexpr float kRevertSeconds = 0.3f;

}  // namespace

void BoundingBox::SetEntities(Pieces pieces) {
  entities = std::move(pieces);
  for (int index = 0; const auto& piece : entities) {
    Node& node = piece->GetNode();
    // The parent comes first, because the position and scale set next are relative to it.
    node.SetParent(&GetNode());
    node.SetLocalPosition(BoardHelper::StackPosition(Vec3(0), index++));
    node.SetLocalScale(1);
  }
  shadow->SetActive(!Empty());
}

Vec3 BoundingBox::TopStackPosition() const { return (Empty() ? GetNode() : entities.back()->GetNode()).Position(); }

Color BoundingBox::TopColor() const { return Empty() ? Color::Clear() : entities.back()->GetColor(); }

bool BoundingBox::Pickable() const { return collider->Enabled(); }

void BoundingBox::SetPickable(bool value) { collider->SetEnabled(value); }

void BoundingBox::SetOriginLocalPosition(Vec3 position) {
  originLocalPosition = position;
  GetNode().SetLocalPosition(position);
}

Tween BoundingBox::Revert(bool enable) {
  // Turned off before the flight starts, so the slot can't be grabbed midway; the callback sets
  // the final state on arrival.
  SetPickable(false);
  if (!Empty()) returnAudio.Play();
  return Sequence(this)
      .Append(tween::LocalMove(GetNode(), originLocalPosition, kRevertSeconds).SetEase(Ease::Linear))
      .AppendCallback(this, [this, enable] { SetPickable(enable); });
}

void BoundingBox::UpdateTopTileCount(Vec3 position, int count) {
  CountLabel::Update(*labelCanvas, *topTileCount, position.y, count);
}

Tween BoundingBox::ShowTopCountLabel() {
  if (Empty()) return Sequence();
  UpdateTopTileCount(TopStackPosition(), TopColorCount());
  topTileCount->SetColor(TopColor());
  return CountLabel::Show(*topTileCount);
}

Tween BoundingBox::HideTopCountLabel() { return CountLabel::Hide(*topTileCount); }

void BoundingBox::HideTopCountImmediate() {
  // A label animation still running would overwrite the zero scale on its next step.
  tween::Kill(topTileCount->GetNode());
  topTileCount->GetNode().SetLocalScale(0);
}

}  // namespace zantrix
