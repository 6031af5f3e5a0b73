/*
 * Walks the node tree and has each enabled graphic paint itself, a node before its children.
 * Modifiers change the list's style on the way, each call telling them whether it is for the
 * descendants, the node itself or another canvas. Canvases that sort themselves are left out of
 * the walk from the roots; `PaintCanvases` goes through the sorted ones, one side at a time.
 */
#include "engine/ui/painter.h"

#include <boost/container/small_vector.hpp>

#include "engine/core/fault.h"
#include "engine/core/scenes.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

using Reach = GraphicModifier::Reach;

/// The components of one node that take part in drawing.
struct Drawables {
  explicit Drawables(const Node& node) {
    for (const auto& owned : node.Components()) {
      const Component* component = owned.get();
      if (const auto* graphic = dynamic_cast<const Graphic*>(component)) {
        if (graphic->Enabled()) graphics.push_back(graphic);
      } else if (const auto* modifier = dynamic_cast<const GraphicModifier*>(component)) {
        if (modifier->Enabled()) modifiers.push_back(modifier);
      } else if (!canvas) {
        // A disabled canvas is recorded too, since `PaintInPlace` has to see it to leave out its
        // subtree.
        canvas = dynamic_cast<const Canvas*>(component);
      }
    }
  }

  void Modify(DrawList& list, Reach reach) const {
    for (const GraphicModifier* modifier : modifiers) modifier->Modify(list, reach);
  }

  boost::container::small_vector<const Graphic*, 4> graphics;
  boost::container::small_vector<const GraphicModifier*, 4> modifiers;
  const Canvas* canvas = nullptr;
};

void PaintNode(DrawList& list, const Node& node, const Drawables& drawables);

/// Leaves out a canvas that is drawn in its own turn, or not at all.
void PaintInPlace(DrawList& list, const Node& node) {
  if (!node.ActiveSelf()) return;
  const Drawables drawables(node);
  const Canvas* canvas = drawables.canvas;
  if (!canvas || (canvas->Enabled() && !canvas->SortsItself())) PaintNode(list, node, drawables);
}

void PaintNode(DrawList& list, const Node& node, const Drawables& drawables) {
  // Leaves out the children as well.
  if (node.LocalScale().x == 0) return;
  const DrawList::Scope scope(list);
  if (!drawables.graphics.empty() || !drawables.modifiers.empty()) list.style.transform = node.WorldMatrix();
  drawables.Modify(list, Reach::Descendants);
  // Tested after the modifiers that reach descendants, so a group faded to zero costs no work for
  // its graphics or anything below.
  if (list.style.tint.a <= 0) return;

  if (!drawables.graphics.empty()) {
    // Keeps the modifiers for this node alone in a scope that ends before the children are
    // painted.
    const DrawList::Scope ownScope(list);
    drawables.Modify(list, Reach::OwnNode);
    for (const Graphic* graphic : drawables.graphics) Guarded([&] { graphic->Paint(list); });
  }
  for (const Node* child : node.Children()) PaintInPlace(list, *child);
}

}  // namespace

void PaintCanvases(DrawList& list, CanvasSide side) {
  for (const Canvas* canvas : Canvas::Sorted()) {
    // Orders below 0 are painted for `Behind`, 0 and above for the other side.
    if ((canvas->Order() < 0) != (side == CanvasSide::Behind)) continue;
    const DrawList::Scope scope(list);
    const Node& node = canvas->GetNode();
    // The canvas is painted apart from its ancestors, so their modifiers are applied here, from
    // the nearest up to the root.
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
      Drawables(*above).Modify(list, Reach::OtherCanvas);
    }
    PaintNode(list, node, Drawables(node));
  }
}

void PaintWorld(DrawList& list) {
  for (const Node* root : Scenes::Roots()) PaintInPlace(list, *root);
}

void PaintWorld(DrawList& list, const Node& root) { PaintInPlace(list, root); }

}  // namespace engine
