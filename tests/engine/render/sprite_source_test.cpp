#include "engine/render/sprite_source.h"

#include "support/fixtures.h"

namespace zantrix {
namespace {

using Request = SpriteSource::Request;

/// The longer side of a region, in pixels of its page.
int PixelsOf(const AtlasRegion& region) {
  const Vec2 extent = glm::abs(region.corner - region.origin) * static_cast<float>(Atlas::kPageSize);
  return static_cast<int>(std::lround(std::max(extent.x, extent.y)));
}

// Threaded, so that the race checker runs it too.
using ThreadedPictures = SceneTest;

TEST_F(ThreadedPictures, ABatchRasterisesWhatWasNotedOnceAndNeverShrinksAPicture) {
  RasterBatch().Run();

  SpriteSource heart("heart", Assets::File("Art/Icons/heart.svg"));
  SpriteSource coin("coin", Assets::File("Art/Icons/coin.svg"));
  RasterBatch batch;
  EXPECT_EQ(heart.Resolve({.pixels = 64, .batch = &batch}).page, AtlasRegion::kAnyPage);
  EXPECT_EQ(coin.Resolve({.pixels = 64, .batch = &batch}).page, AtlasRegion::kAnyPage);
  // Drawn larger meanwhile, the heart has a finer picture than the batch will bring.
  EXPECT_EQ(PixelsOf(heart.Resolve({.pixels = 512})), 512);
  batch.Run();

  RasterBatch after;
  for (SpriteSource* source : {&heart, &coin}) {
    EXPECT_NE(source->Resolve({.pixels = 64, .batch = &after}).page, AtlasRegion::kAnyPage) << source->Name();
  }
  EXPECT_TRUE(after.Empty());
  EXPECT_EQ(PixelsOf(heart.Resolve({.pixels = 512, .grayscale = 1, .batch = &after})), 512);
  EXPECT_EQ(Faults::Take(), 0);
}

}  // namespace
}  // namespace zantrix
