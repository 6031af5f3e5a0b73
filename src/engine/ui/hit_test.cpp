/*
 * Finds the node under a point in two passes. The first walks the sorted canvases and lists nodes
 * parent before child, handing clip, alpha and input flag down the tree; the second searches that
 * list from its end, so that what lies in front wins. A caller that already holds a list can pass
 * it in and skip the walk.
 */
#include "engine/ui/hit_test.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {
namespace {

template <class T>
const T* EnabledOn(const Node& node) {
  const Ref<T> component = node.Get<T>();
  return component && component->Enabled() ? component.Get() : nullptr;
}

void ApplyGroup(const Node& node, Exposed& exposed) {
  if (const auto* group = EnabledOn<CanvasGroup>(node)) {
    exposed.alpha *= group->Alpha();
    exposed.takesInput &= group->BlocksRaycasts();
  }
}

// Taking `exposed` by value keeps what one child's subtree narrows away from its siblings. A
// disabled canvas hides all that is below it.
void Collect(Node& node, Exposed exposed, std::vector<Exposed>& nodes) {
  exposed.node = &node;
  ApplyGroup(node, exposed);
  if (EnabledOn<Clip>(node)) exposed.clip = exposed.clip.Intersection(node.WorldRect());
  if (node.HasRect()) nodes.push_back(exposed);

  for (Node* child : node.Children()) {
    if (!child->ActiveSelf()) continue;
    const Ref<Canvas> canvas = child->Get<Canvas>();
    if (!canvas || (canvas->Enabled() && !canvas->SortsItself())) Collect(*child, exposed, nodes);
  }
}

bool Catches(const Node& node, Vec2 point) {
  const auto* area = EnabledOn<HitArea>(node);
  const auto handles = [](const auto& component) {
    return component->Enabled() && dynamic_cast<const IPointerHandler*>(component.get());
  };
  if (!area && std::ranges::none_of(node.Components(), handles)) return false;

  const float margin = area ? area->Margin() : 0;
  // A margin of 10 turns a side from 0 to 100 into one from -10 to 110.
  const Rect rect{node.LocalRect().min - margin, node.LocalRect().max + margin};
  // A node that is scaled to nothing takes every point for its origin.
  return !node.WorldRect().Empty() && rect.Contains(node.ToLocal(Vec3(point, node.Position().z)));
}

}  // namespace

std::vector<Exposed> ExposedNodes() {
  std::vector<Exposed> nodes;
  for (const Ref<Canvas>& canvas : Canvas::Sorted()) {
    Exposed inherited{.clip = {Vec2(0), Screen::Size()}};
    // The walk starts at the canvas, so groups above it are applied first. Clips above it are not:
    // its clip starts as the whole screen.
    for (Node* above = canvas->GetNode().Parent(); above; above = above->Parent()) ApplyGroup(*above, inherited);
    Collect(canvas->GetNode(), inherited, nodes);
  }
  return nodes;
}

Ref<Node> HitTest(Vec2 point) { return HitTest(ExposedNodes(), point); }

Ref<Node> HitTest(const std::vector<Exposed>& nodes, Vec2 point) {
  const auto front = std::find_if(nodes.rbegin(), nodes.rend(), [point](const Exposed& exposed) {
    return exposed.takesInput && exposed.clip.Contains(point) && Catches(*exposed.node, point);
  });
  return front != nodes.rend() ? front->node : nullptr;
}

}  // namespace engine
