#pragma once

#include "board/cells/tile_entity.h"

namespace zantrix {

/// The cell whose stack, or else whose ground, is seen under the pointer; null when there is none. The stack of
/// `lifted` is in the player's hand, and hides nothing.
Ref<TileEntity> TileUnderPointer(Ref<TileEntity> lifted = nullptr);

}  // namespace zantrix
