/*
 * Renders real frames and compares single pixels with exact colours. The fixture spawns a small
 * board for each test, which then adds sheets, meshes or effects and samples the picture at a
 * world point projected through the main camera. That makes the expected colours depend on the
 * board's layout, its camera and the heights of its stacks. Photographs take another path, with a
 * camera, size and root of their own.
 */
#include "engine/render/renderer.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "platform/image_encoder.h"
#include "support/fixtures.h"

namespace zantrix {
namespace {

using platform::Bitmap;

// Reads the first three bytes of the pixel as red, green and blue. The pixel must lie inside the
// picture.
std::string ColorAt(const Bitmap& picture, IVec2 pixel) {
  const std::uint8_t* rgb = picture.At(pixel.x, pixel.y);
  return fmt::format("#{:02X}{:02X}{:02X}", rgb[0], rgb[1], rgb[2]);
}

/// Cells and stacks without the game behind them. The black stack stands nearest the player.
constexpr auto kBoard = R"(
children:
  - {name: Backdrop, components: {Backdrop: {}}}
  - {name: Camera, position: [0, 16.4, -11.5], rotation: [55, 0, 0], components: {Camera: {orthographicSize: 4.8}}}
  - name: Cell
    position: [$x, 0, $z]
    each:
      - {x: -1.71, z: 0.987, low: $hexGreen, high: $hexRed}
      - {x: -1.71, z: -0.987, low: "", high: ""}
      - {x: -0.855, z: -0.494, low: $hexBlue, high: $hexYellow}
      - {x: 0, z: 1.975, low: $hexYellow, high: $hexBlue}
      - {x: 0, z: 0.987, low: $hexOrange, high: $hexViolet}
      - {x: 0, z: 0, low: "", high: ""}
      - {x: 0, z: -1.975, low: $hexCyan, high: $hexBlack}
      - {x: 0.855, z: -1.481, low: $hexViolet, high: $hexOrange}
      - {x: 1.71, z: 0.987, low: $hexBlack, high: $hexCyan}
      - {x: 1.71, z: 0, low: $hexRed, high: $hexGreen}
    children:
      - {name: Base, components: {MeshRenderer: {mesh: cell_base, material: {color: $cell}}}}
      - {name: Rim, components: {MeshRenderer: {mesh: cell_rim}}}
      - name: Stack
        when: $low
        children:
          - {name: Shadow, position: [0.04, 0.01, -0.04], components: {BlobShadow: {}}}
          - name: Piece
            each: [{y: 0.055, color: $low}, {y: 0.165, color: $low}, {y: 0.275, color: $low},
                   {y: 0.385, color: $high}, {y: 0.495, color: $high}, {y: 0.605, color: $high}]
            position: [0, $y, 0]
            components: {MeshRenderer: {mesh: hex_piece, material: {color: $color}}}
          - name: Count
            position: [0, 0.67, 0]
            rotation: [90, 0, 0]
            scale: 0.01
            rect: {size: [52, 52]}
            components: {Shape: {radius: 999}, Text: {text: "3", size: 40, color: $high}})";

class Rendering : public SceneTest {
 protected:
  // Takes a new screenshot on every call, so a change to the scene shows in the next sample
  // without a driver step. The camera gives screen units, which have to be turned into window
  // pixels before the lookup.
  static std::string ColorOver(Vec3 point) {
    return ColorAt(Renderer::Screenshot(), Screen::ToPixels(Camera::Main()->WorldToScreen(point)));
  }
  // Covers the whole screen with one colour. The quotes matter, as a bare # after a space starts a
  // comment in YAML.
  static Node& Sheet(int order, std::string_view color) {
    return Spawn(fmt::format("components: {{Canvas: {{order: {}}}, Image: {{color: '{}'}}}}", order, color));
  }

  /// On top of the black stack, beside its count and on it.
  const Vec3 kPieceTop{0.35f, 0.66f, -1.975f};
  // At x = 0.35 the piece is clear of the disc, while x = 0.2 is on the disc but beside the digit.
  const Vec3 kCountDisc{0.2f, 0.67f, -1.975f};
  const Vec3 kSky{0, 0, -4};
  Node& board = Spawn(kBoard);
};

TEST_F(Rendering, TheWorldLiesBetweenTheCanvasesInItsExactColours) {
  Sheet(-1, "#102030");
  EXPECT_EQ(ColorOver(kSky), "#102030");
  EXPECT_EQ(ColorOver(kPieceTop), "#33364B");
  EXPECT_EQ(ColorOver(kCountDisc), "#FFFFFF");
  EXPECT_EQ(ColorOver({-1.71f, 0, -0.987f}), "#CBD6FA");
  // The ten cells have twenty bases and rims between them, so this limit holds only if meshes
  // share draw calls.
  EXPECT_LE(Renderer::DrawCalls(), 10);

  // Order -1 lay behind the world; order 0 already lies in front of it.
  Sheet(0, "#405060");
  EXPECT_EQ(ColorOver(kPieceTop), "#405060");
}

TEST_F(Rendering, AMeshHidesTheLabelsBehindItUnlessItIsSeeThrough) {
  Node& cover = Spawn(R"(
position: [0.2, 0.8, -2.05]
components: {MeshRenderer: {mesh: hex_piece, material: {color: "#FF0000"}}})");
  EXPECT_EQ(ColorOver(kCountDisc), "#FF0000");
  cover.Get<MeshRenderer>()->SetColor({1, 1, 1, 0.2f});
  // The label is drawn over the see-through mesh, so it takes no red tint.
  EXPECT_EQ(ColorOver(kCountDisc), "#FFFFFF");
  // One fifth of red over #33364B: 51 * 0.8 + 255 * 0.2 = 92 (5C), 54 * 0.8 = 43 (2B) and 75 * 0.8
  // = 60 (3C).
  EXPECT_EQ(ColorOver(kPieceTop), "#5C2B3C");
}

TEST_F(Rendering, APieceKeepsItsTopUnlessAnotherCoversAllOfIt) {
  Node& upper = *Spawn(R"(
position: [0, 0, -4]
children:
  - {components: {MeshRenderer: {mesh: hex_piece, material: {color: "#FF0000"}}}}
  - {name: Upper, position: [0, 0.11, 0], components: {MeshRenderer: {mesh: hex_piece}}})")
                     .Find("Upper");
  // A point on the lower piece's top face, which may be left out only while the upper piece hides
  // the whole of it. Shrinking the upper piece and shifting it aside each uncover this point.
  const Vec3 nearCorner{0.4f, 0.055f, -4};
  EXPECT_EQ(ColorOver(nearCorner), "#FFFFFF");
  upper.SetLocalScale({0.5f, 1, 0.5f});
  EXPECT_EQ(ColorOver(nearCorner), "#FF0000");
  upper.SetLocalScale(1);
  upper.SetLocalPosition({-0.4f, 0.11f, 0});
  EXPECT_EQ(ColorOver(nearCorner), "#FF0000");
}

TEST_F(Rendering, AWideWindowShowsOnlyTheBackdropBesideThePlayArea) {
  Screen::SetWindowPixels({800, 400});
  // Lies to the left of the centred play area. Zooming in must not spill the board into it.
  const IVec2 margin(150, 200);
  const std::string sky = ColorAt(Renderer::Screenshot(), margin);
  Camera::Main()->SetOrthographicSize(0.5f);
  EXPECT_EQ(ColorAt(Renderer::Screenshot(), margin), sky);
  // The margin varies with height, so it holds the backdrop and not one flat fill.
  EXPECT_NE(ColorAt(Renderer::Screenshot(), {150, 0}), sky);
}

TEST_F(Rendering, APhotographShowsOneSubtreeWithSmoothEdges) {
  Node& studio = Spawn(R"(
children:
  - {position: [0, 5, 0], rotation: [90, 0, 0], components: {Camera: {main: false, orthographicSize: 1}}}
  - {components: {MeshRenderer: {mesh: hex_piece, material: {lit: false}}}})");
  // The board has cells around the origin too, so the root is what keeps them out of the
  // photograph.
  const Bitmap photo = Renderer::Photograph(*studio.GetInChildren<Camera>(),
                                            {.pixels = {96, 64}, .root = &studio, .background = Color::Black()});
  EXPECT_EQ(ColorAt(photo, {48, 32}), "#FFFFFF");
  // 64 pixels show 2 units, so this pixel is 28 / 32 = 0.875 to the left of the centre, past the
  // piece's edge.
  EXPECT_EQ(ColorAt(photo, {20, 32}), "#000000");
  std::set<int> levels;
  for (int x = 0; x < photo.width; ++x) {
    for (int y = 0; y < photo.height; ++y) levels.insert(*photo.At(x, y));
  }
  // Hard edges would give just black and white; blended ones add levels in between.
  EXPECT_GE(levels.size(), 5);

  EXPECT_EQ(platform::DecodeImage(platform::EncodePng(photo)).value().pixels, photo.pixels);
  // PNG is lossless and must return the same pixels, but JPEG may shift them a little.
  EXPECT_GT(*platform::DecodeImage(platform::EncodeJpeg(photo, 75)).value().At(48, 32), 240);
}

TEST_F(Rendering, PicturesNewToAFrameAllShowInThatFrame) {
  Spawn(R"(
components: {Canvas: {order: 1}}
children:
  - {rect: {at: [-300, 0], size: 300}, components: {Image: {sprite: Icons/heart}}}
  - {rect: {at: [0, 0], size: 300}, components: {Image: {sprite: Icons/coin}}}
  - {rect: {at: [300, 0], size: 300}, components: {Image: {sprite: Icons/gem}}})");
  const auto centres = [](const Bitmap& frame) {
    std::vector<std::string> colours;
    for (const float x : {-300.0f, 0.0f, 300.0f})
      colours.push_back(ColorAt(frame, Screen::ToPixels(Screen::Size() / 2.0f + Vec2(x, 0))));
    return colours;
  };
  const std::vector<std::string> first = centres(Renderer::Screenshot());
  const std::vector<std::string> second = centres(Renderer::Screenshot());
  EXPECT_EQ(first, second);
  EXPECT_EQ(std::set(first.begin(), first.end()).size(), 3);
}

TEST_F(Rendering, ParticlesLinesAndTrailsShowWhereTheyAre) {
  Node& effects = Spawn(R"(
children:
  - {position: [1, 0, -4], components: {ParticleSystem: {burst: 1, size: 0.4, startColor: "#FF0000"}}}
  - {components: {LineRenderer: {points: [[-2, 0, -4], [-1, 0, -4]], color: "#00FF00"}}}
  - {name: Comet, position: [-1, 0, -5], components: {TrailRenderer: {color: "#0000FF"}}})");
  // The trail needs a frame at its old place before the jump, so that it has a stretch from x = -1
  // to x = 1 to draw.
  driver.Step();
  effects.Find("Comet")->SetPosition({1, 0, -5});
  driver.Step();
  EXPECT_EQ(ColorOver({1, 0, -4}), "#FF0000");
  EXPECT_EQ(ColorOver({-1.5f, 0, -4}), "#00FF00");
  EXPECT_EQ(ColorOver({0, 0, -5}), "#0000FF");
  driver.Wait(0.5f);
  EXPECT_NE(ColorOver({0, 0, -5}), "#0000FF");
}

}  // namespace
}  // namespace zantrix
