/*
 * Keeps the pieces of a cell and builds the tweens that show them cleared, removed or counted.
 * `Eat` pops the top run straight away and returns a sequence that flashes the pieces, shrinks
 * them and then strikes the neighbours. The colour of that blow waits in `pendingImpact`, which
 * `FinishImpact` empties, so the blow lands once, whether the sequence or an earlier caller
 * delivers it. `isLock` goes up and down inside the sequences, so it follows the show and not the
 * stack.
 */
#include "board/cells/tile_entity.h"

#include "board/geometry/hexagon.h"
#include "board/view/count_label.h"
#include "board/view/game_settings.h"
#include "board/view/pools.h"
#include "engine/reflect/type_of.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "framework/audio/vibration.h"

namespace zantrix {
namespace {

/// From one piece of a clear or a removal to the next, which is also how long a piece flashes.
constexpr float kDelta = 0.05f;
constexpr float kTimeToSmall = 0.15f;
constexpr float kAnInstant = 0.0001f;

// The piece's own colour is read while the tween is built; read in the last callback, it would
// already be white.
Tween Flash(HexEntity& piece) {
  return Sequence()
      .AppendCallback(piece, [&piece] { piece.SetColor(Color::White()); })
      .AppendInterval(kDelta)
      .AppendCallback(piece, [&piece, own = piece.GetColor()] { piece.SetColor(own); });
}

}  // namespace

void TileEntity::Place(int index, Vec3 origin) {
  tileIndex = index;
  originPosition = origin;
  GetNode().SetLocalPosition(origin);
}

// Goes by the node's present world position, as `originPosition` is in the board's space.
bool TileEntity::IsInsideOxz(Vec3 point) const {
  return Hexagon::IsInsideOxz(Hexagon::Vertices(GetNode().Position(), outSideRadius), point);
}

Ref<HexEntity> TileEntity::Pop() {
  const Ref<HexEntity> top = Peek();
  if (!Empty()) hexEntities.pop_back();
  return top;
}

Vec3 TileEntity::TopStackPosition() const { return (Empty() ? GetNode() : Peek()->GetNode()).Position(); }

// Counts from the top down, wherever the colour changes. Red, red, blue from the top gives 2;
// black, red gives 1, because `running` starts as black.
int TileEntity::ColorCount() const {
  int runs = 0;
  HexColor running = HexColor::BLACK;
  for (auto piece = hexEntities.rbegin(); piece != hexEntities.rend(); ++piece) {
    const HexColor color = (*piece)->GetHexColor();
    runs += std::exchange(running, color) != color;
  }
  return runs;
}

Node& TileEntity::CreateBound(TileEntity& tileEntity) {
  Node& bound = Node::Create("Bounding " + tileEntity.GetNode().Name());
  bound.SetPosition(tileEntity.GetNode().Position());
  for (const auto& piece : tileEntity.hexEntities) piece->GetNode().SetParent(&bound);
  return bound;
}

// Goes by the pieces that the cell holds now, so after a `Swap` it needs the cell that received
// the carried stack. The pieces become siblings of the cell, not its children.
void TileEntity::DestroyBoundAndResetParent(Node& bound, TileEntity& tileEntity) {
  for (const auto& piece : tileEntity.hexEntities) piece->GetNode().SetParent(tileEntity.GetNode().Parent());
  bound.DestroyNow();
}

// The stack must hold a piece, since the result of `Peek` is dereferenced.
Tween TileEntity::Eat() {
  HideCount();
  const HexColor color = Peek()->GetHexColor();
  const int amount = TopColorCount();
  Sequence flashes;
  Sequence shrinks;
  // Pieces start 0.05 s apart, top first. Flashes last just as long and so follow one another,
  // while shrinks of 0.15 s overlap.
  for (int i = 0; i < amount; ++i) {
    HexEntity& piece = *Pop();
    flashes.Insert(i * kDelta, Flash(piece));
    shrinks.InsertCallback(i * kDelta, piece,
                           [&piece] { StackImpactPool::Burst(piece.GetNode().Position(), piece.GetColor()); });
    shrinks.Insert(i * kDelta, Shrink(piece));
  }
  const float time = (2 * amount + 1) * kDelta + kTimeToSmall;
  // Set before the sequence is even returned, so that `FinishImpact` can deliver the blow at any
  // time from here on.
  pendingImpact = color;
  // `left` is counted after the pops: a run of 10 on a stack of 12 gives 2.
  return Sequence()
      .AppendCallback(this, [=, this, left = Count()] { StartEatCallBack(color, left, amount, time); })
      .Append(flashes)
      .Append(shrinks)
      .AppendCallback(this, [this] { FinishImpact(); })
      .OnComplete(this, [this] { CompleteEatCallback(); });
}

Tween TileEntity::RemoveAllStack() { return ShrinkAway(TakeAll()); }

std::vector<Ref<HexEntity>> TileEntity::TakeAll() {
  std::vector<Ref<HexEntity>> pieces;
  while (!Empty()) pieces.push_back(Pop());
  return pieces;
}

Tween TileEntity::ShrinkAway(const std::vector<Ref<HexEntity>>& pieces) {
  Sequence shrinks;
  for (int i = 0; i < std::ssize(pieces); ++i) shrinks.Insert(i * kDelta, Shrink(*pieces[i]));
  return Sequence()
      .Append(HideCount())
      .AppendCallback(this, [this] { isLock = true; })
      .Append(shrinks)
      .AppendCallback(this, [this] { isLock = false; });
}

Tween TileEntity::Shrink(HexEntity& piece) {
  return Sequence()
      .AppendCallback(this, [this] { eatAudio.Play(); })
      .Append(tween::Scale(piece.GetNode(), 0, kTimeToSmall).SetEase(Ease::Linear))
      .AppendCallback(piece, [&piece] { piece.Recycle(); });
}

void TileEntity::StartEatCallBack(HexColor color, int startStackIndex, int amount, float time) {
  Service<IVibration>::Impl().Light();
  clearAudio.Play();
  OnCompleteEat.Raise(*this, color, startStackIndex, amount, time);
  isLock = true;
}

// The colour is cleared before the neighbours are struck, so a second call finds `NONE` and does
// nothing.
void TileEntity::FinishImpact() {
  if (const HexColor color = std::exchange(pendingImpact, HexColor::NONE); color != HexColor::NONE) {
    ImpactNeighbours(color);
  }
}

void TileEntity::ImpactNeighbours(HexColor color) {
  for (const auto& neighbour : tileLinks) {
    const auto objective = neighbour.As<IObjective>();
    if (objective && objective->Alive()) objective->Impact(color);
  }
}

void TileEntity::CompleteEatCallback() {
  isLock = false;
  if (Empty()) isHexPlacing = false;
}

// Compares addresses, not colours: the glow lights only for the very object that `Active` returns,
// not for a copy.
void TileEntity::Set(const TileState& state) {
  meshRenderer->SetMaterial(Service<IGameSetting>::Impl().GetBaseMaterial(state.color));
  activeGlow->SetActive(&state == &active);
}

void TileEntity::UpdateTopTileCount() {
  CountLabel::Update(*labelCanvas, *topTileCount, TopStackPosition().y, TopColorCount());
  if (!Empty()) topTileCount->SetColor(Peek()->GetColor());
}

// With nothing to show it returns an empty sequence, which a caller can still chain.
Tween TileEntity::ShowCount() {
  if (!ShouldShowCount() || isHexPlacing) return Sequence();
  UpdateTopTileCount();
  return Empty() ? Sequence() : CountLabel::Show(*topTileCount);
}

// Unlike `ShowCount`, goes ahead while pieces are landing.
void TileEntity::ShowCountImmediate() {
  if (!ShouldShowCount()) return;
  UpdateTopTileCount();
  if (!Empty()) topTileCount->GetNode().SetLocalScale(1);
}

Tween TileEntity::HideCount() { return CountLabel::Hide(*topTileCount); }

Tween TileEntity::HideCountImmediate() { return CountLabel::Hide(*topTileCount, kAnInstant); }

std::string TileEntity::ToString() const {
  std::vector<std::string_view> names;
  // Inserting at the front puts the top piece first.
  for (const HexColor color : Colors()) names.insert(names.begin(), EnumName(color));
  return fmt::format("[{}][{}][{}]", GetNode().Name(), Count(), fmt::join(names, "|"));
}

}  // namespace zantrix
