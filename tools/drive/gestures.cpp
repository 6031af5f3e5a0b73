/*
 * Turns gestures into queued input events and runs the frames in which the game takes them in.
 * Drag is composed of Press, Move and Release, while the taps queue both halves at once.
 */
#include "drive/gestures.h"

#include "drive/widgets.h"
#include "engine/ui/input.h"

namespace zantrix {

using engine::Input;
using engine::Vec2;

void Press(Driver& driver, Vec2 point) {
  Input::QueuePress(point);
  driver.Step();
}

void Move(Driver& driver, Vec2 point) {
  Input::QueueMove(point);
  driver.Step();
}

void Release(Driver& driver) {
  Input::QueueRelease(Input::PointerPosition());
  driver.Step();
}

void TapAt(Driver& driver, Vec2 point) {
  // Within one frame, so that a moving widget cannot slip away between the two.
  Input::QueuePress(point);
  Input::QueueRelease(point);
  driver.Step();
}

void Tap(Driver& driver, std::string_view nameOrText) {
  const std::optional<Widget> widget = FindWidget(nameOrText);
  if (!widget) throw DriveError(fmt::format("no visible widget \"{}\"", nameOrText));
  if (widget->cover) throw DriveError(fmt::format("\"{}\" is covered by {}", nameOrText, widget->cover->Path()));
  TapAt(driver, widget->rect.Center());
}

void Drag(Driver& driver, Vec2 from, Vec2 to, int frames) {
  Press(driver, from);
  // Counts from 1 so that the last move lands exactly on `to`: with 10 frames the first goes a
  // tenth of the way. Press and release add a frame each, which makes 12.
  for (int i = 1; i <= frames; ++i) Move(driver, glm::mix(from, to, static_cast<float>(i) / frames));
  Release(driver);
}

void TypeText(Driver& driver, std::string_view text) {
  if (!Input::WantsText()) throw DriveError("no input field has the focus");
  Input::QueueText(std::string(text));
  driver.Step();
}

}  // namespace zantrix
