/*
 * Keeps a list of the enabled canvases for the whole run and picks from it, back to front, those
 * that sort by themselves. OnEnable and OnDisable maintain the list, while order, visibility and
 * anchoring are worked out afresh from the canvases further up the tree. CanvasGroup and Clip
 * adjust the DrawList that graphics are painted into.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

/// The screen's size must be known to whatever wakes with a canvas.
constexpr int kBeforeAllOthers = -10000;

struct RunningCanvases {
  std::vector<Ref<Canvas>> all;
};

/// The sibling indices from the root down, which compare as tree order.
std::vector<int> TreePosition(const Node& node) {
  std::vector<int> position = node.Parent() ? TreePosition(*node.Parent()) : std::vector<int>();
  position.push_back(node.SiblingIndex());
  return position;
}

}  // namespace

std::vector<Ref<Canvas>> Canvas::Sorted() {
  std::vector<Ref<Canvas>> sorted = Global<RunningCanvases>().all;
  std::erase_if(sorted, [](const Canvas* canvas) { return !canvas->SortsItself() || !canvas->Shown(); });
  std::ranges::sort(sorted, [](const Canvas* a, const Canvas* b) {
    if (a->Order() != b->Order()) return a->Order() < b->Order();
    // Positions compare index by index, and a parent comes before its children: {0, 2}, then {0,
    // 2, 1}, then {0, 3}.
    return TreePosition(a->GetNode()) < TreePosition(b->GetNode());
  });
  return sorted;
}

int Canvas::Order() const {
  if (order) return *order;
  const Canvas* outer = Outer();
  return outer ? outer->Order() : 0;
}

int Canvas::ExecutionOrder() const { return kBeforeAllOthers; }

void Canvas::OnEnable() {
  Anchor();
  Global<RunningCanvases>().all.emplace_back(this);
}

void Canvas::OnDisable() {
  std::erase_if(Global<RunningCanvases>().all, [this](const Canvas* canvas) { return canvas == this; });
}

Ref<Canvas> Canvas::Outer() const {
  const Node* parent = GetNode().Parent();
  return parent ? parent->GetInParents<Canvas>() : nullptr;
}

bool Canvas::Shown() const {
  const Canvas* outer = Outer();
  return Enabled() && (!outer || outer->Shown());
}

void Canvas::Anchor() {
  // Asked again on every late update, so a canvas that is moved under another, or out of one,
  // adapts by itself.
  const bool outermost = !Outer();
  GetNode().SetAnchoredToScreen(outermost);
  if (outermost) GetNode().SetAnchoring(Anchoring::Stretched());
}

void CanvasGroup::Modify(DrawList& list, Reach reach) const {
  // The own node gets `Descendants` as well, so acting on `OwnNode` too would fade it twice, to
  // 0.25 for an alpha of 0.5.
  if (reach != Reach::OwnNode) list.style.tint.a *= alpha;
}

void Clip::Modify(DrawList& list, Reach reach) const {
  if (reach == Reach::Descendants) list.ClipToRect(GetNode().LocalRect(), radius);
}

}  // namespace engine
