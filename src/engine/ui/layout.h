#pragma once

#include <vector>

#include "engine/core/component.h"

namespace engine {

/// The sides of a node that take the size of what it holds.
enum class Fit { None, Width, Height, Both };
ENUM_NAMES(Fit, None, Width, Height, Both)

/// Where a layout puts children that leave room.
enum class Gravity { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ENUM_NAMES(Gravity, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// Sizes its node or places its children, at the end of every frame in which it is enabled.
class Layout : public Component {
 public:
  /// Lays out the node and all below it now, for code that is about to read the result.
  static void Rebuild(Node& root);
  static void UpdateAll();

 protected:
  virtual void Arrange() = 0;
  /// Arranges the layout on a node, if it has an enabled one.
  static void ArrangeNode(Node& node);
  /// Gives the node this size on the sides that `fit` names, padding added.
  void FitAround(Vec2 contentSize);
  /// The node's rectangle within the padding.
  Rect Inner() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  /// Whether no group arranges this as part of its own work.
  bool IsOutermost() const;

  Fit fit = Fit::None;
  /// Left, top, right, bottom.
  Vec4 padding{0};
  /// Scales the node down when fitting makes it wider than its parent.
  bool shrink = false;

  FIELDS(Layout, (Component), fit, padding, shrink)
};

/// Sizes its node to the `Text` on it.
class TextFitter : public Layout {
  void Arrange() override;

  FIELDS(TextFitter, (Layout))
};

/// Changes how a row or a column treats its node.
class LayoutElement : public Component {
 public:
  Vec2 MinSize() const { return minSize; }
  void SetMinSize(Vec2 size) { minSize = size; }
  float Flexible() const { return flexible; }
  bool Ignored() const { return ignore; }

 private:
  /// Stands in for the node's own size on each side where it is not 0.
  Vec2 minSize{0};
  /// Its share of the room that is left along the line.
  float flexible = 0;
  /// Leaves the node where it is, as for a background. Grids heed this too.
  bool ignore = false;

  FIELDS(LayoutElement, (Component), minSize, flexible, ignore)
};

/// Places its active children. It moves them only when the arrangement changes, so they can be animated meanwhile.
class LayoutGroup : public Layout {
 public:
  /// Whether `child` is one of those that it places.
  static bool Places(const Node& child);

 protected:
  struct Slot {
    Node* node = nullptr;
    Rect rect;
  };

  /// Sets each slot's rectangle, in the node's own space.
  virtual void Fill(std::vector<Slot>& slots) = 0;
  /// The top left corner of something of this size, set in `area` by the gravity.
  Vec2 CornerIn(const Rect& area, Vec2 size) const;

 private:
  struct Placement {
    ObjectId node;
    Rect rect;
  };

  void Arrange() final;
  bool Changed() const;

  Gravity align = Gravity::Center;

  std::vector<Slot> slots;
  std::vector<Placement> applied;
  Rect appliedWithin;

  FIELDS(LayoutGroup, (Layout), align)
};

/// Sets its children side by side along an axis, each at its own size.
class LineLayout : public LayoutGroup {
 protected:
  explicit LineLayout(int along) : along(along) {}

 private:
  void Fill(std::vector<Slot>& slots) override;
  Vec2 Measure(Node& child) const;

  int along;
  float spacing = 0;
  /// Stretches the children across the line.
  bool expand = false;

  FIELDS(LineLayout, (LayoutGroup), spacing, expand)
};

/// From left to right.
class RowLayout : public LineLayout {
 public:
  RowLayout() : LineLayout(0) {}

  FIELDS(RowLayout, (LineLayout))
};

/// From top to bottom.
class ColumnLayout : public LineLayout {
 public:
  ColumnLayout() : LineLayout(1) {}

  FIELDS(ColumnLayout, (LineLayout))
};

/// Cells of one size, in rows from the top. A short last row follows the gravity.
class GridLayout : public LayoutGroup {
  void Fill(std::vector<Slot>& slots) override;

  Vec2 cellSize{100};
  Vec2 spacing{0};
  /// 0 for as many as there is room for.
  int columns = 0;

  FIELDS(GridLayout, (LayoutGroup), cellSize, spacing, columns)
};

}  // namespace engine
