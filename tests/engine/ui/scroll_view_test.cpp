/*
 * Drives a horizontal carousel nested in a vertical page with presses, drags and the wheel, then
 * reads the offsets of both. The carousel also holds a RecyclingList, which asks Pages for its
 * cells and reuses their views as it scrolls. The fixture hands Pages to the list and steps once
 * before each test.
 */
#include "engine/ui/scroll_view.h"

#include "drive/gestures.h"
#include "engine/ui/input.h"
#include "engine/ui/recycling_list.h"
#include "support/fixtures.h"

namespace zantrix {
namespace {

const Vec2 kMiddle{540, 960};

/// Fifty pages, each named after its index.
struct Pages : Object, IRecyclingListDelegate {
  int CellCount() const override { return 50; }
  float CellSize(int) const override { return 600; }
  Node& CellView(RecyclingList& list, int index) override {
    Node& view = list.TakeView(original);
    // A view may come back from another index, so the name is set each time it is taken.
    view.SetName(std::to_string(index));
    return view;
  }

  Node& original = Assets::ParseTemplate("rect: stretch");
};

/// A carousel in the middle of a vertical view.
class ScrollViewTest : public SceneTest {
 protected:
  ScrollViewTest() {
    list.SetDelegate(pages);
    driver.Step();
  }

  // The carousel's centre lies 500 below the top of the content, which is the middle of the page.
  // A press at kMiddle therefore lands on both views while the page is at its top.
  Node& screen = Spawn(R"(
components: {Canvas: {}}
children:
  - name: Page
    rect: {size: 1000}
    components: {ScrollView: {content: "@Content"}}
    children:
      - name: Content
        rect: {anchor: stretch-top, pivot: top, size: [0, 3000]}
        children:
          - name: Carousel
            rect: {anchor: top, at: [0, -500], size: [600, 800]}
            components: {ScrollView: {content: "@Cells", axis: Horizontal}, RecyclingList: {spacing: 20}}
            children: [{name: Cells}])");
  ScrollView& page = *screen.Find("Page")->Get<ScrollView>();
  ScrollView& carousel = *screen.Find("Carousel")->Get<ScrollView>();
  RecyclingList& list = *carousel.Get<RecyclingList>();
  Pages pages;
};

TEST_F(ScrollViewTest, DragsAndTheWheelGoToTheViewOfTheirDirection) {
  Press(driver, kMiddle);
  Move(driver, kMiddle + Vec2(-100, 30));
  // Holding still before the release lets the speed die away, so the offset stays at the distance
  // dragged.
  driver.Wait(0.5f);
  Release(driver);
  EXPECT_NEAR(carousel.Offset(), 100, 1);
  EXPECT_EQ(page.Offset(), 0);

  Press(driver, kMiddle);
  Move(driver, kMiddle + Vec2(-30, 100));
  driver.Wait(0.5f);
  Release(driver);
  Input::QueueWheel({0, -2});
  driver.Wait(1);
  EXPECT_NEAR(carousel.Offset(), 100, 1);
  // The drag gives 100 and the two wheel notches 400 more. The content can travel 3000 - 1000 =
  // 2000 and position 1 is the top, so 500 reads as 1 - 500 / 2000 = 0.75.
  EXPECT_NEAR(page.Offset(), 500, 1);
  EXPECT_NEAR(page.NormalizedPosition(), 0.75f, 0.01f);
}

TEST_F(ScrollViewTest, AFlingCoastsOnAndTheEndsSpringBack) {
  Drag(driver, kMiddle, kMiddle + Vec2(0, 200));
  driver.Wait(3);
  EXPECT_GT(page.Offset(), 500);

  page.SetNormalizedPosition(1);
  Drag(driver, kMiddle, kMiddle - Vec2(0, 400));
  // Past the end the content follows only part of the finger's 400, and it returns to 0 once let
  // go.
  EXPECT_LT(page.Offset(), -100);
  EXPECT_GT(page.Offset(), -300);
  driver.Wait(1);
  EXPECT_NEAR(page.Offset(), 0, 0.6f);

  Drag(driver, kMiddle, kMiddle + Vec2(0, 900), 4);
  driver.Wait(2);
  EXPECT_NEAR(page.Offset(), 2000, 0.6f);
}

TEST_F(ScrollViewTest, AListGlidesThroughItsCellsWithTwoViews) {
  int arrivals = 0;
  list.JumpTo(3, 1, {list, [&] { arrivals += 100; }});
  list.JumpTo(40, 2, {list, [&] { ++arrivals; }});
  driver.Wait(2.1f);
  // The second jump replaces the first, whose callback would have added 100.
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(list.CurrentIndex(), 40);
  // A cell is as wide as the carousel, so at most two show at once during the glide.
  EXPECT_EQ(carousel.Content().Children().size(), 2u);
  EXPECT_NEAR(screen.Find("40")->WorldRect().min.x, carousel.GetNode().WorldRect().min.x, 0.1f);

  list.JumpTo(99);
  // An index past the end is held to the last of the 50 cells.
  EXPECT_EQ(list.CurrentIndex(), 49);
  list.Reload();
  EXPECT_TRUE(screen.Find("0")->ActiveSelf());
  EXPECT_EQ(std::ranges::count_if(carousel.Content().Children(), &Node::ActiveSelf), 1);
}

}  // namespace
}  // namespace zantrix
