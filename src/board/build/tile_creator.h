#pragma once

#include "board/build/creators.h"
#include "board/cells/tile_entity.h"
#include "framework/asset_address_helper.h"

namespace zantrix {

/// Makes cells from the templates of their kinds.
struct TileEntityFactory {
  template <std::derived_from<TileEntity> T>
  static TileEntity& Create() {
    return Instantiate(*AssetAddressHelper::LoadInstance<T>());
  }
};

/// Makes the kind of cell that shows a kind of cell data, and binds it to the data.
class TileCreator : public ICreator<TileEntity, Tile> {
 public:
  /// Tells `AdapterHub` how each kind is bound.
  static void RegisterAdapters();

  TileEntity& Create(const Tile& data) const override;
};

}  // namespace zantrix
