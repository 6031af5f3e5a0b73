#pragma once

#include <string_view>

#include "drive/driver.h"
#include "engine/core/node.h"

namespace zantrix {

/// Scrolls the open shop to a node, given as a path below it such as "UIHexaPack/Price", and taps it.
void TapInShop(Driver& driver, std::string_view path);
/// Scrolls the list that holds `node` until the node is in its middle, and taps there.
void ScrollAndTap(Driver& driver, engine::Node& node);

/// Taps Buy on the store's sheet and lets the store answer. Throws when there is no sheet.
void Pay(Driver& driver);
/// Taps Buy, kills the game before it has heard of the payment, and starts it again.
void PayAndCrash(Driver& driver);

}  // namespace zantrix
