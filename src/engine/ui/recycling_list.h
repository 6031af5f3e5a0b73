#pragma once

#include <map>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/component.h"

namespace engine {

class RecyclingList;
class ScrollView;

/// Tells a `RecyclingList` what it holds.
class IRecyclingListDelegate {
 public:
  virtual ~IRecyclingListDelegate() = default;

  virtual int CellCount() const = 0;
  /// The cell's length along the list.
  virtual float CellSize(int index) const = 0;
  /// Fills in a view from `list.TakeView` for a cell that comes into sight.
  virtual Node& CellView(RecyclingList& list, int index) = 0;
};

/// Fills the `ScrollView` on its node with cells, keeping views only for those in sight. A view that leaves is
/// deactivated and later used again.
class RecyclingList : public Component {
 public:
  /// Also reloads.
  void SetDelegate(Ref<IRecyclingListDelegate> value);
  /// Asks the delegate anew and goes back to the start.
  void Reload();
  /// An active copy of `original`: a recycled one when there is any.
  Node& TakeView(const Node& original);

  /// Brings a cell to the start of the view: at once, or easing out over `seconds`.
  void JumpTo(int index, float seconds = 0, Callback onArrived = {});
  /// The cell that begins nearest to the start of the view; 0 in an empty list.
  int CurrentIndex() const;

 private:
  struct Cell {
    float start = 0;
    float size = 0;
  };
  struct View {
    Ref<Node> node;
    Ref<const Node> original;
  };

  void OnLateUpdate() override { ShowCellsInSight(); }

  ScrollView& Scroller() const;
  void ShowCellsInSight();
  void Show(int index);
  void RecycleOutside(int first, int end);

  float spacing = 0;

  Ref<IRecyclingListDelegate> delegate;
  std::vector<Cell> cells;
  std::vector<View> views;
  std::map<int, Ref<Node>> shown;

  FIELDS(RecyclingList, (Component), spacing)
};

}  // namespace engine
