/*
 * Wears covers down one layer at a time and frees the pieces once none is left. The layer count
 * comes from the tile data or a save, `InitializeObjective` then builds the visuals from it, and
 * `Impact` lowers both together. Loading after the visuals exist would put the two out of step.
 * Each `Impact` changes the count before it announces anything, so `Alive()` already tells the new
 * state.
 */
#include "board/cells/covered_tiles.h"

#include "board/level_manager.h"
#include "board/view/count_label.h"
#include "board/view/cover_models.h"
#include "engine/ui/text.h"

namespace zantrix {
namespace {

constexpr float kRoofEffectSeconds = 3;
constexpr float kPlankTurn = 60;
constexpr float kPlankHeight = 0.05f;
/// From the top of a pile's last layer to its count.
constexpr float kPlankCountRise = 0.04f;

template <class State>
std::shared_ptr<Tile::Saved> SaveLayers(int State::*member, int layers) {
  auto saved = std::make_shared<State>();
  *saved.*member = layers;
  return saved;
}

// Saved data of another kind fails the cast and leaves the count as the tile data set it.
template <class State>
void LoadLayers(const Tile::Saved& saved, int State::*member, int& layers) {
  if (const auto* own = dynamic_cast<const State*>(&saved)) layers = own->*member;
}

// In the order of `chains`: entry 0 belongs to chain 0.
constexpr std::array kUnlocks{&LockChainTile::Saved::unlock1, &LockChainTile::Saved::unlock2,
                              &LockChainTile::Saved::unlock3};

}  // namespace

Tween CoveredTileEntity::RemoveAllStack() {
  // The cover is judged when the tween is asked for, not when it plays.
  if (!Alive()) return TileEntity::RemoveAllStack();
  return Sequence().AppendCallback(this, [this] { Impact(WeakSpot()); });
}

Tween CoveredTileEntity::BreakAndRemove(float interval) {
  Sequence steps;
  // The bound is read while the sequence is built, before any impact has run, so three layers give
  // three impacts, each followed by the interval. `WeakSpot()` is read inside the callback
  // instead, so that each impact aims at what the last one left.
  for (int layer = 0; layer < Layers(); ++layer) {
    steps.AppendCallback(this, [this] { Impact(WeakSpot()); }).AppendInterval(interval);
  }
  // The base version is named because the cover is still whole at this point, and the override
  // would add one more impact instead of removing the pieces.
  return steps.Append(TileEntity::RemoveAllStack());
}

// Callers must lower their count first. A roof cell that goes from 2 layers to 1 only broadcasts;
// from 1 to 0 it also queues the check.
template <class Signal>
void CoveredTileEntity::Announce() {
  MessageBus::Broadcast(Signal{{.tileEntity = this}});
  if (!Alive()) LevelManager::Instance()->QueueCheck(*this);
}

void GlassTileEntity::InitializeObjective() {
  // Glass without pieces in it still has to be seen.
  for (int slot = std::max(Count(), 1) - 1; slot >= 0; --slot) {
    // Each slot gets a model of the full thickness, top slot first: three pieces give slots 2, 1
    // and 0.
    GlassModel& model = Instantiate(*glassModelTemplate, &GetNode());
    model.GetNode().SetLocalPosition(BoardHelper::StackPosition(Vec3(0), slot));
    model.Initialize(glassCount);
    glassList.emplace_back(model);
  }
}

void GlassTileEntity::Impact(HexColor) {
  if (!Alive()) return;
  --glassCount;
  // If a model has 3 parts and the glass is 5 thick, the impacts down to 4 and 3 break nothing,
  // and the one down to 2 does.
  for (const auto& model : glassList) {
    // Glass that is thicker than its model can show must not vanish early.
    if (glassCount < model->PartCount()) model->Break();
  }
  Node& shards = Instantiate(*vfxTemplate);
  shards.SetPosition(TopStackPosition());
  shards.DestroyAfter(delayDestroy);
  if (!Alive()) Announce<GlassSignal>();
  impactSfx.Play();
}

std::shared_ptr<Tile::Saved> GlassTileEntity::ToSaved() const {
  return SaveLayers(&GlassTile::Saved::GlassCount, glassCount);
}

void GlassTileEntity::Load(const Tile::Saved& saved) { LoadLayers(saved, &GlassTile::Saved::GlassCount, glassCount); }

// With one of the three chains open this is 3 - 1 = 2. A chain that the data leaves at `NONE`
// counts as open from the start.
int LockChainTileEntity::Layers() const {
  return static_cast<int>(chains.size() - std::ranges::count(chains, HexColor::NONE));
}

// `Impact` ignores colours that no chain has, so a scripted break has to ask here for one that
// fits.
HexColor LockChainTileEntity::WeakSpot() const {
  const auto first = std::ranges::find_if(chains, IsPieceColor);
  return first == chains.end() ? HexColor::NONE : *first;
}

void LockChainTileEntity::InitializeObjective() {
  lockChainModel->GetNode().SetPosition(TopStackPosition() + topPositionOffset);
  lockChainModel->Setup(chains, Count());
}

void LockChainTileEntity::Impact(HexColor color) {
  // Only the first match opens, so two chains of one colour take two impacts. `NONE` is refused
  // separately because it would match a chain that is already open.
  const auto chain = std::ranges::find(chains, color);
  if (color == HexColor::NONE || chain == chains.end()) return;
  *chain = HexColor::NONE;
  lockChainModel->BreakColor(static_cast<int>(chain - chains.begin()));
  impactSfx.Play();
  if (UnlockedAll()) Announce<LockChainSignal>();
}

std::shared_ptr<Tile::Saved> LockChainTileEntity::ToSaved() const {
  auto saved = std::make_shared<LockChainTile::Saved>();
  for (std::size_t i = 0; i < chains.size(); ++i) *saved.*kUnlocks[i] = Unlocked(i);
  return saved;
}

void LockChainTileEntity::Load(const Tile::Saved& saved) {
  const auto* own = dynamic_cast<const LockChainTile::Saved*>(&saved);
  for (std::size_t i = 0; own && i < chains.size(); ++i) {
    // A flag can only open a chain; a closed one keeps the colour from `SetChains`, which must
    // therefore come first.
    if (own->*kUnlocks[i]) chains[i] = HexColor::NONE;
  }
}

void RoofTileEntity::InitializeObjective() {
  for (int i = 0; i < roofCount; ++i) {
    Node& roof = Instantiate(*roofModelTemplate, &GetNode());
    // Roofs continue the stack: over 4 pieces, two roofs take slots 4 and 5. The pieces must be in
    // place by now.
    roof.SetLocalPosition(BoardHelper::StackPosition(roof.LocalPosition(), Count() + i));
    roofModelList.emplace_back(roof);
  }
}

void RoofTileEntity::Impact(HexColor) {
  if (!Alive()) return;
  // The lowered count is the index of the top roof, 2 out of 3. `at` throws if the roofs were
  // never built.
  Node& roof = *roofModelList.at(--roofCount);
  roofModelList.pop_back();
  Node& debris = Instantiate(*impactVfxTemplate, &GetNode());
  debris.SetLocalPosition(roof.LocalPosition());
  debris.SetLocalRotation(roof.LocalRotation());
  debris.DestroyAfter(kRoofEffectSeconds);
  roof.SetActive(false);
  Announce<RoofSignal>();
  impactSfx.Play();
}

Tween RoofTileEntity::RemoveAllStack() {
  return Sequence().Append(CoveredTileEntity::RemoveAllStack()).AppendCallback(this, [this] {
    // This runs after the impact. If that took the last roof, `Announce` has already queued the
    // cell, so only a roof that remains needs it here.
    if (Alive()) LevelManager::Instance()->QueueCheck(*this);
  });
}

std::shared_ptr<Tile::Saved> RoofTileEntity::ToSaved() const {
  return SaveLayers(&RoofTile::Saved::RoofCount, roofCount);
}

void RoofTileEntity::Load(const Tile::Saved& saved) { LoadLayers(saved, &RoofTile::Saved::RoofCount, roofCount); }

void WoodTileEntity::InitializeObjective() {
  for (int i = 0; i < woodCount; ++i) {
    Node& plank = woodList.emplace_back(Instantiate(*template_, &GetNode()))->GetNode();
    // Each plank is turned 60 degrees from the one below, so four stand at 0, 60, 120 and 180, the
    // top one 0.15 up.
    plank.SetLocalEuler(kUp * (i * kPlankTurn));
    plank.SetLocalPosition(kUp * (i * kPlankHeight));
  }
  ShowPlankCount();
  if (Alive()) plankCount->GetNode().SetLocalScale(1);
}

void WoodTileEntity::ShowPlankCount() {
  if (!Alive()) {
    CountLabel::Hide(*plankCount);
    return;
  }
  // Three planks put the count 3 * 0.05 + 0.04 = 0.19 above the cell.
  CountLabel::Update(*plankCountHolder, *plankCount,
                     GetNode().Position().y + woodCount * kPlankHeight + kPlankCountRise, woodCount);
}

void WoodTileEntity::Impact(HexColor) {
  if (!Alive()) return;
  woodList.at(--woodCount)->Break();
  woodList.pop_back();
  ShowPlankCount();
  if (!Alive()) Announce<WoodSignal>();
  impactSfx.Play();
}

std::shared_ptr<Tile::Saved> WoodTileEntity::ToSaved() const {
  return SaveLayers(&WoodTile::Saved::WoodCount, woodCount);
}

void WoodTileEntity::Load(const Tile::Saved& saved) { LoadLayers(saved, &WoodTile::Saved::WoodCount, woodCount); }

}  // namespace zantrix
