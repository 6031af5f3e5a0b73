/*
 * Spawns rows, columns and grids from template text, lets a step or a direct rebuild arrange them,
 * and compares the children's boxes with exact numbers. The later tests then change a child and
 * check what the next step moves.
 */
#include "engine/ui/layout.h"

#include "support/fixtures.h"

namespace zantrix {
namespace {

class LayoutTest : public SceneTest {
 protected:
  /// Left, top, width and height, from the root's top left corner.
  static Vec4 Box(const Node& root, std::string_view name) {
    const Rect whole = root.WorldRect();
    const Rect rect = root.Find(name)->WorldRect();
    // World y grows upwards, so the top is measured down from the root's upper edge. Rounding lets
    // the tests compare with whole numbers.
    return glm::round(Vec4(rect.min.x - whole.min.x, whole.max.y - rect.max.y, rect.Size()));
  }
};

TEST_F(LayoutTest, ARowSkipsHiddenAndIgnoredChildrenAndSharesOutSpareRoom) {
  Node& row = Spawn(R"(
rect: {size: [500, 100]}
components: {RowLayout: {spacing: 10, padding: [20, 0, 30, 0], align: BottomLeft}}
children:
  - {name: A, rect: {size: [100, 40], pivot: top-left}}
  - {name: Hidden, active: false, rect: {size: 50}}
  - {name: Backdrop, rect: stretch, components: {LayoutElement: {ignore: true}}}
  - {name: B, rect: {size: 60}, components: {LayoutElement: {minSize: [50, 0], flexible: 1}}}
  - {name: C, rect: {size: 60}, components: {LayoutElement: {flexible: 3}}})");
  driver.Step(2);
  EXPECT_EQ(Box(row, "A"), Vec4(20, 60, 100, 40));
  // Padding of 50 and two gaps of 10 leave 430. A keeps 100, B starts from its minimum of 50 and C
  // from 0, so 280 is spare. Shared 1 to 3, that makes B 50 + 70 = 120 and C 210.
  EXPECT_EQ(Box(row, "B"), Vec4(130, 40, 120, 60));
  EXPECT_EQ(Box(row, "C"), Vec4(260, 40, 210, 60));
  EXPECT_EQ(Box(row, "Backdrop"), Vec4(0, 0, 500, 100));
}

TEST_F(LayoutTest, NestedGroupsFitTheirContentInOneRebuild) {
  Node& column = Spawn(R"(
rect: {size: [340, 0]}
components: {ColumnLayout: {spacing: 5, padding: 10, expand: true, fit: Height}}
children:
  - name: Grid
    components: {GridLayout: {cellSize: [100, 50], spacing: 10, fit: Height}}
    children: [{name: "Cell${n}", each: [{n: 1}, {n: 2}, {n: 3}, {n: 4}]}]
  - {name: Footer, rect: {size: 30}})");
  Layout::Rebuild(column);
  // Inside the padding 320 is left, room for three cells (3 * 100 + 2 * 10). Four cells need two
  // rows, 110 high, so the column is 10 + 110 + 5 + 30 + 10 = 165. Cell4, alone in its row, is
  // centred.
  EXPECT_EQ(column.Size(), Vec2(340, 165));
  EXPECT_EQ(Box(column, "Cell3"), Vec4(230, 10, 100, 50));
  EXPECT_EQ(Box(column, "Cell4"), Vec4(120, 70, 100, 50));
  EXPECT_EQ(Box(column, "Footer"), Vec4(10, 125, 320, 30));

  column.Find("Cell2")->SetActive(false);
  driver.Step();
  EXPECT_EQ(Box(column, "Footer"), Vec4(10, 65, 320, 30));
}

TEST_F(LayoutTest, LeavesAMovedChildAloneUntilTheArrangementChanges) {
  Node& row = Spawn(R"({rect: {size: 100}, components: {RowLayout: {}},
                        children: [{name: A, rect: {size: 20}}, {name: B, rect: {size: 20}}]})");
  driver.Step();
  row.Find("A")->SetLocalPosition({0, 40, 0});
  driver.Step();
  EXPECT_EQ(Box(row, "A"), Vec4(40, 0, 20, 20));
  row.Find("B")->DestroyNow();
  driver.Step();
  // Losing B changes the arrangement, so A goes back to the middle.
  EXPECT_EQ(Box(row, "A"), Vec4(40, 40, 20, 20));
}

}  // namespace
}  // namespace zantrix
