#pragma once

#include <string_view>

#include "drive/driver.h"
#include "engine/core/math.h"

namespace zantrix {

// The raw pointer, in `Screen` units. Each runs the frame that takes the event in.
void Press(Driver& driver, engine::Vec2 point);
void Move(Driver& driver, engine::Vec2 point);
void Release(Driver& driver);

void TapAt(Driver& driver, engine::Vec2 point);
/// Taps the visible widget of that node name or text. Throws when there is none or something covers it.
void Tap(Driver& driver, std::string_view nameOrText);
/// Presses, moves evenly over `frames`, and releases.
void Drag(Driver& driver, engine::Vec2 from, engine::Vec2 to, int frames = 10);
/// Types into the focused field; throws when there is none.
void TypeText(Driver& driver, std::string_view text);

}  // namespace zantrix
