/*
 * Registers `CoinBar`, including `text.h` because its header only forward-declares `Text`.
 */
#include "meta/coins/module.h"

#include "engine/reflect/types.h"
#include "engine/ui/text.h"
#include "meta/coins/coin_bar.h"

namespace zantrix {

void RegisterCoins(Types& types) { types.Add<CoinBar>(); }

}  // namespace zantrix
