/*
 * Paints canvases into a DrawList and judges the result from its vertices, indices and batches,
 * with no picture rendered. Paint restarts the list and sums up its triangles as an Ink, while
 * Reds reads the drawing order from colours that number the images. The window size is set before
 * painting, because positions are measured from the middle of the window.
 */
#include "engine/ui/painter.h"

#include <numbers>

#include <fmt/format.h>

#include "engine/core/fault.h"
#include "engine/core/global.h"
#include "engine/core/screen.h"
#include "engine/render/atlas.h"
#include "engine/ui/canvas.h"
#include "support/fixtures.h"

namespace engine {
namespace {

/// Paints without GL, at one pixel to the unit, and looks at the triangles.
class Painter : public zantrix::SceneTest {
 protected:
  /// How much is covered, weighted by opacity, and where the middle of that is from the middle of the window.
  struct Ink {
    float area = 0;
    Vec2 centre;
  };

  Painter() { Screen::SetWindowPixels({1080, 1920}); }

  static Node& OnCanvas(std::string_view child) {
    return Spawn(fmt::format("{{components: {{Canvas: {{}}}}, children: [{}]}}", child));
  }

  Ink Paint(CanvasSide side = CanvasSide::InFront) {
    list.BeginScreen();
    PaintCanvases(list, side);
    Ink ink;
    for (std::size_t i = 0; i < list.Indices().size(); i += 3) {
      const auto corner = [&](int n) { return list.Vertices()[list.Indices()[i + n]]; };
      const Vec3 a = corner(0).position, b = corner(1).position, c = corner(2).position;
      const float opacity = static_cast<float>(corner(0).color[3] + corner(1).color[3] + corner(2).color[3]) / 3 / 255;
      // Half the length of the cross product is the triangle's area, and the mean alpha of its
      // corners scales it: 20000 square pixels at alpha 102 count as 8000. Texture pixels are not
      // looked at, so the clear parts of a sprite count as covered.
      const float area = glm::length(glm::cross(b - a, c - a)) / 2 * opacity;
      ink.area += area;
      // Each triangle's centroid is weighted by its ink, so the sum must be divided by the total
      // area after the loop.
      ink.centre += area * (Vec2(a + b + c) / 3.0f - Vec2(Screen::WindowPixels()) / 2.0f);
    }
    if (ink.area > 0) ink.centre /= ink.area;
    return ink;
  }

  /// The red of each quad, in drawing order.
  std::vector<int> Reds(CanvasSide side) {
    Paint(side);
    std::vector<int> reds;
    // Steps by four because a plain image is one quad of four vertices. An image that is sliced,
    // tiled or cut into more would be listed more than once.
    for (std::size_t i = 0; i < list.Vertices().size(); i += 4) reds.push_back(list.Vertices()[i].color[0]);
    return reds;
  }

  DrawList list;
};

TEST_F(Painter, FillsShapesAndClipsCoverWhatTheyShould) {
  // The share of a square that its inscribed disc covers, pi * 100 * 100 / (200 * 200).
  constexpr float kDisc = std::numbers::pi_v<float> / 4;
  // Shares are of a 200 by 200 square and centres are offsets from its middle. A quarter filled
  // from the left is a strip 50 wide, centred at -75. A hollow outline of 50 on a radius of 100
  // leaves out a disc of half the radius, hence three quarters. The half-filled round shape is
  // rounded after it is narrowed to 100 by 200: two half discs of radius 50 and a 100 by 100
  // square, kDisc / 4 + 0.25.
  const struct {
    const char* components;
    float share;
    Vec2 centre;
  } cases[] = {
      {"Image: {fillAmount: 0}", 0, {0, 0}},
      {"Image: {fillAmount: 0.25}", 0.25f, {-75, 0}},
      {"Image: {fillAmount: 0.25, fill: Vertical, fillReversed: true}", 0.25f, {0, 75}},
      {"Image: {fillAmount: 0.25, fill: Radial}", 0.25f, {50, 50}},
      {"Image: {fillAmount: 0.25, fill: Radial, fillReversed: true}", 0.25f, {-50, 50}},
      {"Image: {fillAmount: 0.75, fill: Radial}", 0.75f, {16.7f, -16.7f}},
      {"Image: {sprite: Icons/coin, slice: 60, sliceScale: 3}", 1, {0, 0}},
      {"Image: {sprite: Icons/coin, tile: [70, 0], tileOffset: [-0.3, 0]}", 1, {0, 0}},
      {"Shape: {radius: 999}", kDisc, {0, 0}},
      {"Shape: {radius: 999, outline: 50, hollow: true}", kDisc * 0.75f, {0, 0}},
      {"Shape: {radius: 999, fillAmount: 0.5}", kDisc / 4 + 0.25f, {-50, 0}},
      {"Shape: {radius: [100, 0, 0, 0]}", 0.75f + kDisc / 4, {4.4f, -4.4f}},
      {"Image: {}, Clip: {radius: 100}", kDisc, {0, 0}},
      {"Image: {}, CanvasGroup: {alpha: 0.4}", 0.4f, {0, 0}},
  };
  for (const auto& [components, share, centre] : cases) {
    Node& canvas = OnCanvas(fmt::format("{{rect: {{size: 200}}, components: {{{}}}}}", components));
    const Ink ink = Paint();
    EXPECT_NEAR(ink.area / (200 * 200), share, 0.01f) << components;
    EXPECT_LT(glm::distance(ink.centre, centre), 0.5f) << components;
    // Removed before the next case, or its ink would be added to that one's.
    canvas.DestroyNow();
  }
}

TEST_F(Painter, CanvasesGoByOrderThenByTree) {
  const Node& top = Spawn(R"(
children:
  - components: {Canvas: {order: 5}, Image: {color: "#040000"}}
  - name: Main
    components: {Canvas: {}, Image: {color: "#010000"}}
    children:
      - {name: Raised, rect: stretch, components: {Canvas: {order: 5}, Image: {color: "#050000"}}}
      - {rect: stretch, components: {Canvas: {}, Image: {color: "#020000"}}}
      - {rect: stretch, components: {Image: {color: "#030000"}}}
  - components: {Canvas: {order: -1}, Image: {color: "#090000"}}
)");
  EXPECT_EQ(Reds(CanvasSide::Behind), std::vector{9});
  // Images 4 and 5 share order 5, so the tree decides between them. Image 2 has a canvas without
  // an order of its own and stays in its place in the tree.
  EXPECT_EQ(Reds(CanvasSide::InFront), (std::vector{1, 2, 3, 4, 5}));

  top.Find("Main")->Get<Canvas>()->SetEnabled(false);
  // Switching off Main also hides the canvases below it, even Raised with its own order.
  EXPECT_EQ(Reds(CanvasSide::InFront), std::vector{4});
  top.Find("Main")->Get<Canvas>()->SetEnabled(true);
  top.Find("Raised")->Get<Canvas>()->ClearOrder();
  // Without its order Raised is drawn at its place in the tree, straight after Main's own image.
  EXPECT_EQ(Reds(CanvasSide::InFront), (std::vector{1, 5, 2, 3, 4}));

  list.Begin(Mat4(1), {100, 100});
  PaintWorld(list);
  EXPECT_TRUE(list.Indices().empty());
}

TEST_F(Painter, ARaisedCanvasKeepsTheFadeButEscapesTheClip) {
  OnCanvas(R"({rect: {size: 10}, components: {Clip: {}, CanvasGroup: {alpha: 0.2}},
               children: [{rect: {size: 100}, components: {Canvas: {order: 1}, Image: {}}}]})");
  // 100 * 100 * 0.2 is 2000. Had the clip applied too, only 10 * 10 * 0.2 = 20 would be left.
  EXPECT_NEAR(Paint().area, 2000, 1);
}

TEST_F(Painter, OnlyWhatBleedsReachesTheMarginsOfAWideWindow) {
  Screen::SetWindowPixels({3000, 1920});
  Node& plain = OnCanvas("{rect: {size: [5000, 10]}, components: {Image: {}}}");
  // The plain image is 5000 wide but is cut to the middle 1440 of the window, leaving 780 bare on
  // either side.
  EXPECT_NEAR(Paint().area, 1440 * 10, 1);
  plain.DestroyNow();
  OnCanvas("{rect: {anchor: stretch-x, size: [0, 10]}, components: {Image: {bleed: true}}}");
  EXPECT_NEAR(Paint().area, 3000 * 10, 1);
}

TEST_F(Painter, APopInNeedsOnlyAFewPicturesAndOneCall) {
  Node& canvas = OnCanvas(R"({name: Card, rect: {size: 128},
                              components: {Shape: {radius: 9}, Image: {sprite: Icons/coin}, Text: {text: 88}}})");
  for (int frame = 0; frame <= 110; ++frame) {
    canvas.Find("Card")->SetLocalScale(static_cast<float>(frame) / 100);
    Paint();
  }
  EXPECT_EQ(list.Batches().size(), 1u);
  // The coin accounts for four of the six, doubling from 16 to 128, although the card passes
  // through 111 scales. Both digits of 88 share one glyph.
  EXPECT_EQ(Global<Atlas>().TakeUploads().size(), 6u) << "the white square, one glyph, and the coin from 16 to 128";

  Global<Atlas>().Clear();
  Paint();
  EXPECT_EQ(Global<Atlas>().TakeUploads().size(), 3u) << "what is on show comes back";
}

TEST_F(Painter, BadSpritesAreRefused) {
  EXPECT_THROW(Sprite::FromText("Icons/none"), DataError);
  for (const char* bytes : {"", "text", "\x89PNG\r\n\x1A\n cut short", "<svg viewBox=\"0 0 9 9\"/>"}) {
    EXPECT_FALSE(Sprite::FromBytes(bytes)) << bytes;
  }
}

}  // namespace
}  // namespace engine
