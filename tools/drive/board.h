#pragma once

#include "drive/driver.h"
#include "engine/reflect/type_of.h"

namespace zantrix {

/// Goes to a level as the console's command does, and runs frames until its board stands.
void GoToLevel(Driver& driver, int number);

/// Where on the screen a player would take hold of a tray slot, and where a cell's centre is.
Vec2 SlotPoint(int slot);
Vec2 CellPoint(int cell);
/// Where the top of a cell's stack is seen.
Vec2 StackPoint(int cell);
/// Drags a tray slot onto a cell. Throws when the stack does not land there.
void Drop(Driver& driver, int slot, int cell, int dragFrames = 10);

/// What keeps the board from being settled; empty when nothing does.
std::string_view BoardActivity();
/// Null outside a level.
Json DescribeLevel();

}  // namespace zantrix
