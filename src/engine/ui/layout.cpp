/*
 * Sizes nodes to their content and places children, starting from the outermost enabled layouts. A
 * group has each child arrange itself or gives it its cell size, fits its own node around the
 * total and only then computes the slots, so the children's sizes settle before their positions.
 * The slots are compared with those last applied, and children are moved only on a difference. y
 * grows upwards, so slots are set from their top left corner down.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/global.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

struct EnabledLayouts {
  std::vector<Ref<Layout>> all;
};

/// Differences smaller than this are rounding, and not worth disturbing the tree for.
constexpr float kTolerance = 0.01f;

bool Near(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < kTolerance && std::abs(a.y - b.y) < kTolerance; }

bool Near(const Rect& a, const Rect& b) { return Near(a.min, b.min) && Near(a.max, b.max); }

bool Resize(Node& node, Vec2 size) {
  if (Near(node.Size(), size)) return false;
  node.SetSize(size);
  return true;
}

// A node 200 wide in a parent of 150 gets scale 0.75; once it fits again, the scale returns to 1.
void ShrinkToParent(Node& node) {
  const float room = node.Parent()->Size().x;
  const float scale = room > 0 && node.Size().x > room ? room / node.Size().x : 1;
  if (scale != node.LocalScale().x) node.SetLocalScale(scale);
}

Rect FromTopLeft(Vec2 corner, Vec2 size) { return {{corner.x, corner.y - size.y}, {corner.x + size.x, corner.y}}; }

float FlexibleShare(const Node& node) {
  const Ref<LayoutElement> element = node.Get<LayoutElement>();
  return element ? element->Flexible() : 0;
}

}  // namespace

void Layout::OnEnable() { Global<EnabledLayouts>().all.emplace_back(this); }

void Layout::OnDisable() { std::erase(Global<EnabledLayouts>().all, Ref(this)); }

void Layout::UpdateAll() {
  for (const Ref<Layout>& layout : Global<EnabledLayouts>().all) {
    if (layout->IsOutermost()) Guarded([&] { layout->Arrange(); });
  }
}

void Layout::Rebuild(Node& root) {
  // The root is arranged even when a group above would place it. The loop then reaches layouts
  // further down that no group arranges.
  ArrangeNode(root);
  for (const Ref<Layout>& layout : root.GetAllInChildren<Layout>()) {
    if (layout->Enabled() && layout->IsOutermost()) layout->Arrange();
  }
}

void Layout::ArrangeNode(Node& node) {
  const Ref<Layout> layout = node.Get<Layout>();
  if (layout && layout->Enabled()) layout->Arrange();
}

bool Layout::IsOutermost() const {
  const Ref<Node> parent = GetNode().Parent();
  const Ref<LayoutGroup> group = parent ? parent->Get<LayoutGroup>() : nullptr;
  return !group || !group->Enabled() || !LayoutGroup::Places(GetNode());
}

void Layout::FitAround(Vec2 contentSize) {
  if (fit == Fit::None) return;
  Vec2 size = GetNode().Size();
  if (fit != Fit::Height) size.x = contentSize.x + padding[0] + padding[2];
  if (fit != Fit::Width) size.y = contentSize.y + padding[1] + padding[3];
  Resize(GetNode(), size);
  if (shrink) ShrinkToParent(GetNode());
}

Rect Layout::Inner() const {
  const Rect whole = GetNode().LocalRect();
  return {whole.min + Vec2(padding[0], padding[3]), whole.max - Vec2(padding[2], padding[1])};
}

void TextFitter::Arrange() { FitAround(Get<Text>()->PreferredSize()); }

bool LayoutGroup::Places(const Node& child) {
  if (!child.ActiveSelf()) return false;
  const Ref<LayoutElement> element = child.Get<LayoutElement>();
  return !element || !element->Ignored();
}

Vec2 LayoutGroup::CornerIn(const Rect& area, Vec2 size) const {
  // The enum is read as a table of 3 by 3, so its order matters: `Bottom` is 7, where column 1
  // takes half of the free width and row 2 all of the free height.
  const int index = static_cast<int>(align);
  const Vec2 margin = (area.Size() - size) * Vec2(index % 3, index / 3) * 0.5f;
  return {area.min.x + margin.x, area.max.y - margin.y};
}

void LayoutGroup::Arrange() {
  slots.clear();
  for (Node* child : GetNode().Children()) {
    if (Places(*child)) slots.push_back({child, {}});
  }
  Fill(slots);
  if (!Changed()) return;

  applied.clear();
  // Read after `Fill`, which may have resized the node.
  appliedWithin = GetNode().LocalRect();
  for (const auto& [child, rect] : slots) {
    // A child that gets a new size here, as from a flexible share, has to lay out its own content
    // again.
    if (Resize(*child, rect.Size())) ArrangeNode(*child);
    // The node is positioned by its pivot: a slot from 10 to 110 with a pivot of 0.5 puts it at
    // 60.
    const Vec2 pivot = rect.min + rect.Size() * child->GetAnchoring().pivot;
    child->SetLocalPosition({pivot, child->LocalPosition().z});
    applied.push_back({child->Id(), rect});
  }
}

// Ids are compared in order, so swapping two children of equal size still counts as a change.
bool LayoutGroup::Changed() const {
  const auto same = [](const Slot& slot, const Placement& placed) {
    return slot.node->Id() == placed.node && Near(slot.rect, placed.rect);
  };
  return !Near(appliedWithin, GetNode().LocalRect()) || !std::ranges::equal(slots, applied, same);
}

Vec2 LineLayout::Measure(Node& child) const {
  const int across = 1 - along;
  if (expand) {
    // A child's length may depend on its breadth, as that of a wrapped text does.
    Vec2 size = child.Size();
    size[across] = Inner().Size()[across];
    Resize(child, size);
  }
  ArrangeNode(child);

  Vec2 size = child.Size();
  if (const Ref<LayoutElement> element = child.Get<LayoutElement>()) {
    const Vec2 least = element->MinSize();
    // A flexible child counts with its minimum, even if that is 0. Its present size holds the
    // share it got last time, which would otherwise pass for need.
    if (least[along] > 0 || element->Flexible() > 0) size[along] = least[along];
    if (least[across] > 0 && !expand) size[across] = least[across];
  }
  return size;
}

void LineLayout::Fill(std::vector<Slot>& slots) {
  const int across = 1 - along;
  Vec2 total(0);
  float shares = 0;
  for (Slot& slot : slots) {
    // Until the second loop, `max` holds just the measured size.
    slot.rect = {Vec2(0), Measure(*slot.node)};
    total[along] += slot.rect.max[along] + (&slot == &slots.front() ? 0 : spacing);
    total[across] = std::max(total[across], slot.rect.max[across]);
    shares += FlexibleShare(*slot.node);
  }
  FitAround(total);

  const Rect inner = Inner();
  // With 200 to spare, shares of 1 and 3 add 50 and 150. Without shares the room stays empty and
  // the gravity places the line.
  const float spare = shares > 0 ? std::max(0.0f, inner.Size()[along] - total[along]) : 0;
  total[along] += spare;
  const float direction = along == 0 ? 1 : -1;
  float next = CornerIn(inner, total)[along];
  for (Slot& slot : slots) {
    Vec2 size = slot.rect.max;
    if (spare > 0) size[along] += spare * FlexibleShare(*slot.node) / shares;
    Vec2 corner = CornerIn(inner, size);
    corner[along] = next;
    slot.rect = FromTopLeft(corner, size);
    next += (size[along] + spacing) * direction;
  }
}

void GridLayout::Fill(std::vector<Slot>& slots) {
  const Vec2 pitch = cellSize + spacing;
  const auto extent = [&](int across, int down) { return glm::max(Vec2(across, down) * pitch - spacing, Vec2(0)); };
  const int count = static_cast<int>(slots.size());
  // The last cell needs no gap after it, hence the added spacing: a width of 320 with cells of 100
  // and gaps of 10 gives 330 / 110 = 3. The tolerance keeps rounding from costing a column.
  const float room = (Inner().Size().x + spacing.x + kTolerance) / std::max(pitch.x, 1.0f);
  const int perRow = columns > 0 ? columns : std::max(1, static_cast<int>(room));
  const int rows = (count + perRow - 1) / perRow;
  FitAround(extent(std::min(perRow, count), rows));

  const Rect inner = Inner();
  for (int i = 0; i < count; ++i) {
    const int row = i / perRow;
    // Each row is aligned by its own width but by the height of the whole grid: of 7 cells in rows
    // of 3, the last stands alone where the gravity puts it.
    const Vec2 corner = CornerIn(inner, extent(std::min(perRow, count - row * perRow), rows));
    slots[i].rect = FromTopLeft(corner + Vec2(i % perRow, -row) * pitch, cellSize);
    Resize(*slots[i].node, cellSize);
    ArrangeNode(*slots[i].node);
  }
}

}  // namespace engine
