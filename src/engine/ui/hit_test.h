#pragma once

#include <vector>

#include "engine/core/node.h"

namespace engine {

/// An active node of the interface, with what its canvas and ancestors make of it.
struct Exposed {
  Node* node = nullptr;
  Rect clip;
  float alpha = 1;
  bool takesInput = true;
};

/// Every active node that has a rectangle and lies on an enabled canvas, from back to front.
std::vector<Exposed> ExposedNodes();

/// The foremost node that catches the pointer at a point of the screen; null when there is none.
Ref<Node> HitTest(Vec2 point);
Ref<Node> HitTest(const std::vector<Exposed>& nodes, Vec2 point);

}  // namespace engine
