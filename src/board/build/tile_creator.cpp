/*
 * Picks a kind of cell from the run-time type of the tile data, makes it from its template and
 * lets `AdapterHub` bind the two. The list in `Kinds` feeds both the registration and the lookup,
 * so a kind added there is known to both. `RegisterAdapters` has to run before the first `Create`,
 * or the hub does not know these pairs.
 */
#include "board/build/tile_creator.h"

#include "board/cells/covered_tiles.h"
#include "board/cells/locked_tiles.h"
#include "board/cells/portal_tile.h"

namespace zantrix {
namespace {

void Bind(TileEntity& cell, const Tile&) { cell.Set(cell.Normal()); }

void Bind(AdTileEntity& cell, const AdTile&) { cell.Set(cell.Lock()); }

void Bind(ColorTileEntity& cell, const ColorTile& data) {
  cell.SetPoint(data.point);
  cell.SetHexColor(data.color);
}

// This `Set` takes the score, not a look, and at once locks or opens the cell by the current
// score.
void Bind(PointTileEntity& cell, const PointTile& data) { cell.Set(data.point); }

void Bind(GlassTileEntity& cell, const GlassTile& data) {
  cell.Set(cell.Normal());
  cell.SetGlassCount(data.glassCount);
}

void Bind(LockChainTileEntity& cell, const LockChainTile& data) {
  cell.Set(cell.Normal());
  cell.SetChains({data.color1, data.color2, data.color3});
}

void Bind(RoofTileEntity& cell, const RoofTile& data) {
  cell.Set(cell.Normal());
  cell.SetRoofCount(data.roofCount);
}

void Bind(WoodTileEntity& cell, const WoodTile& data) {
  cell.Set(cell.Normal());
  cell.SetWoodCount(data.woodCount);
}

void Bind(PortalTileEntity& cell, const PortalTile& data) { cell.SetCoinRate(data.coinRate); }

/// Pairs a kind of cell with the kind of data that it shows.
template <class CellKind, class DataKind>
struct TileAdapter : IAdapter<CellKind, DataKind> {
  using Cell = CellKind;
  using Data = DataKind;

  // The qualified name is needed because this member hides the free functions. The overload is
  // chosen by the static types, so a kind without its own falls back to the plain pair and gets
  // only the normal look.
  void Bind(Cell& cell, const Data& data) const override { zantrix::Bind(cell, data); }
};

template <class... Adapters>
struct KindTable {
  static void Register() { AdapterHub::Add<Adapters...>(); }

  static TileEntity& CreateFor(const Tile& data) {
    // Built on the first call. The match is exact: data of a type merely derived from a listed one
    // is not found and gets a plain cell.
    static const std::map<std::type_index, TileEntity& (*)()> kLookup{
        {typeid(typename Adapters::Data), &TileEntityFactory::Create<typename Adapters::Cell>}...};
    const auto kind = kLookup.find(typeid(data));
    return kind == kLookup.end() ? TileEntityFactory::Create<TileEntity>() : kind->second();
  }
};

using Kinds =
    KindTable<TileAdapter<TileEntity, Tile>, TileAdapter<AdTileEntity, AdTile>, TileAdapter<ColorTileEntity, ColorTile>,
              TileAdapter<PointTileEntity, PointTile>, TileAdapter<GlassTileEntity, GlassTile>,
              TileAdapter<LockChainTileEntity, LockChainTile>, TileAdapter<RoofTileEntity, RoofTile>,
              TileAdapter<WoodTileEntity, WoodTile>, TileAdapter<PortalTileEntity, PortalTile>>;

}  // namespace

void TileCreator::RegisterAdapters() { Kinds::Register(); }

TileEntity& TileCreator::Create(const Tile& data) const {
  TileEntity& cell = Kinds::CreateFor(data);
  AdapterHub::Bind(cell, data);
  return cell;
}

}  // namespace zantrix
