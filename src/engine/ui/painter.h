#pragma once

namespace engine {

class DrawList;
class Node;

/// The canvases on one side of the 3D world.
enum class CanvasSide { Behind, InFront };

/// Adds the canvases, in their order, to a list that was begun for the screen.
void PaintCanvases(DrawList& list, CanvasSide side);
/// Adds the graphics that are under no canvas to a list that was begun for a camera.
void PaintWorld(DrawList& list);
/// The same for one node and what is below it.
void PaintWorld(DrawList& list, const Node& root);

}  // namespace engine
