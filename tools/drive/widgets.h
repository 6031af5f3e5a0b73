#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/reflect/type_of.h"

namespace zantrix {

/// A node of the interface that the player can see.
struct Widget {
  engine::Ref<engine::Node> node;
  /// Its own text, or the first one on a thing that takes clicks.
  std::string text;
  /// The part that is in sight, in `Screen` units.
  engine::Rect rect;
  /// What lies over its middle and would take a tap there.
  engine::Ref<engine::Node> cover;
  /// A tap on its middle would click it, or the button that it is part of.
  bool tappable = false;
};

/// The texts and the things that take clicks, from back to front.
std::vector<Widget> VisibleWidgets();
/// The things that take clicks and that a tap would reach.
std::vector<Widget> TappableWidgets();

/// The visible node of that name or text. Among several it prefers one that is tappable, then one that is uncovered.
std::optional<Widget> FindWidget(std::string_view nameOrText);

/// The answer to the `widgets` command. A `rect` is x, y, width and height in pixels from the top left.
engine::Json DescribeWidgets();

}  // namespace zantrix
