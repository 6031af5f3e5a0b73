/*
 * Lays cells end to end by the sizes the delegate reports, and keeps views only for the range in
 * sight. `Reload` measures the cells once; `ShowCellsInSight` then compares them with the scroll
 * offset, puts away views that left and asks the delegate for missing ones. A view in `views` is
 * free for reuse while its node is inactive.
 */
#include "engine/ui/recycling_list.h"

#include <algorithm>

#include "engine/core/instantiate.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

/// A cell that reaches less far than this into the view is out of sight.
constexpr float kSliver = 0.5f;

/// A stretch of the list, as wide as the list is across.
Anchoring Span(ScrollAxis axis, float start, float size, Vec2 pivot) {
  // The position is that of the pivot: a vertical cell at 100 with size 40 and pivot.y 0.5 lies at
  // -120.
  if (axis == ScrollAxis::Horizontal) return {{0, 0}, {0, 1}, pivot, {start + size * pivot.x, 0}, {size, 0}};
  return {{0, 1}, {1, 1}, pivot, {0, -start - size * (1 - pivot.y)}, {0, size}};
}

}  // namespace

ScrollView& RecyclingList::Scroller() const { return *Get<ScrollView>(); }

void RecyclingList::SetDelegate(Ref<IRecyclingListDelegate> value) {
  delegate = value;
  Reload();
}

void RecyclingList::Reload() {
  // The empty range puts every view away, so even cells that stay in sight are filled anew.
  RecycleOutside(0, 0);
  cells.clear();
  float length = 0;
  for (int i = 0, count = delegate ? delegate->CellCount() : 0; i < count; ++i) {
    // Spacing goes only between cells: two of size 100 with spacing 10 start at 0 and 110 and end
    // at 210.
    cells.push_back({i == 0 ? 0 : length + spacing, delegate->CellSize(i)});
    length = cells.back().start + cells.back().size;
  }
  ScrollView& scroller = Scroller();
  scroller.Content().SetAnchoring(Span(scroller.GetAxis(), 0, length, {0, 1}));
  scroller.SetOffset(0);
  ShowCellsInSight();
}

Node& RecyclingList::TakeView(const Node& original) {
  const auto spare = std::ranges::find_if(
      views, [&](const View& view) { return view.original == &original && view.node && !view.node->ActiveSelf(); });
  Node& node = spare != views.end()
                   ? *spare->node
                   : *views.emplace_back(View{Instantiate(original, &Scroller().Content()), original}).node;
  node.SetActive(true);
  return node;
}

void RecyclingList::JumpTo(int index, float seconds, Callback onArrived) {
  // An empty list is handled apart because the upper bound would be -1, below the lower one.
  const float start = cells.empty() ? 0 : cells[std::clamp<int>(index, 0, std::ssize(cells) - 1)].start;
  Scroller().GlideTo(start, seconds, std::move(onArrived));
  ShowCellsInSight();
}

int RecyclingList::CurrentIndex() const {
  const float offset = Scroller().Offset();
  const auto distance = [offset](const Cell& cell) { return std::abs(cell.start - offset); };
  // On a tie the earlier cell wins.
  return static_cast<int>(std::ranges::min_element(cells, {}, distance) - cells.begin());
}

void RecyclingList::ShowCellsInSight() {
  if (!delegate) return;
  const ScrollView& scroller = Scroller();
  const float from = scroller.Offset() + kSliver;
  const float to = scroller.Offset() + scroller.ViewLength() - kSliver;
  const auto countWhile = [this](auto test) {
    // The binary search needs starts and ends in rising order, which holds while sizes and spacing
    // are not negative.
    return static_cast<int>(std::ranges::partition_point(cells, test) - cells.begin());
  };
  const int first = countWhile([from](const Cell& cell) { return cell.start + cell.size < from; });
  const int end = countWhile([to](const Cell& cell) { return cell.start <= to; });

  // Recycling comes first so that the new cells can take the views just freed.
  RecycleOutside(first, end);
  for (int index = first; index < end; ++index) {
    if (!shown.contains(index)) Show(index);
  }
}

void RecyclingList::Show(int index) {
  Node& view = delegate->CellView(*this, index);
  view.SetAnchoring(Span(Scroller().GetAxis(), cells[index].start, cells[index].size, view.GetAnchoring().pivot));
  shown[index] = view;
}

void RecyclingList::RecycleOutside(int first, int end) {
  std::erase_if(shown, [&](const auto& entry) {
    const auto& [index, view] = entry;
    if (index >= first && index < end) return false;
    if (view) view->SetActive(false);
    return true;
  });
}

}  // namespace engine
