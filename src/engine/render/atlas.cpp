/*
 * Packs pictures into pages by rows, called shelves. `Add` frames a picture, asks `ShelfFor` for a
 * row with room, moves that row's cursor along and queues the pixels, to be collected with
 * `TakeUploads`. The entry it returns covers the picture without its frame.
 */
#include "engine/render/atlas.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

using platform::Bitmap;

/// The white square in the corner of every page, which plain colour samples.
constexpr int kWhiteSize = 2;
constexpr int kShelfStep = 4;

/// Repeats the outermost pixels once, so that filtering never reaches a neighbour.
Bitmap WithBorder(const Bitmap& picture) {
  Bitmap framed = Bitmap::Blank(picture.width + 2, picture.height + 2);
  for (int y = 0; y < framed.height; ++y) {
    // For a picture 3 high, framed rows 0 to 4 copy rows 0, 0, 1, 2, 2.
    const int row = std::clamp(y - 1, 0, picture.height - 1);
    std::memcpy(framed.At(0, y), picture.At(0, row), Bitmap::kChannels);
    std::memcpy(framed.At(1, y), picture.At(0, row), picture.RowBytes());
    std::memcpy(framed.At(framed.width - 1, y), picture.At(picture.width - 1, row), Bitmap::kChannels);
  }
  return framed;
}

}  // namespace

Atlas::Entry Atlas::Add(const Bitmap& picture) {
  Bitmap framed = WithBorder(picture);
  Shelf& shelf = ShelfFor({framed.width, framed.height});
  const IVec2 origin = shelf.cursor;
  shelf.cursor.x += framed.width;
  uploads.push_back({shelf.page, origin, std::move(framed)});

  // A picture's top row comes first, so its bottom has the greater v.
  const Vec2 topLeft = Vec2(origin + 1) / Vec2(kPageSize);
  const Vec2 extent = Vec2(picture.width, picture.height) / Vec2(kPageSize);
  return {{shelf.page, topLeft + Vec2(0, extent.y), topLeft + Vec2(extent.x, 0)}, lease};
}

// Replacing the lease expires the entries given out before; uploads still waiting are dropped too.
void Atlas::Clear() { *this = {}; }

Atlas::Shelf& Atlas::ShelfFor(IVec2 size) {
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves) {
    // A picture needing 24 accepts shelves from 24 to 36 high, which limits the wasted space.
    const bool suits = shelf.height >= height && shelf.height * 2 <= height * 3;
    if (suits && shelf.cursor.x + size.x <= kPageSize) return shelf;
  }
  const auto roomy = std::ranges::find_if(pageHeights, [&](int used) { return used + height <= kPageSize; });
  const int page = static_cast<int>(roomy - pageHeights.begin());
  // With no roomy page, the index is one past the last, which is the page that `AddPage` makes.
  if (page == PageCount()) AddPage();
  const int top = std::exchange(pageHeights[page], pageHeights[page] + height);
  return shelves.emplace_back(Shelf{page, {0, top}, height});
}

void Atlas::AddPage() {
  Bitmap white = Bitmap::Blank(kWhiteSize, kWhiteSize);
  std::ranges::fill(white.pixels, 255);
  uploads.push_back({PageCount(), {0, 0}, std::move(white)});
  pageHeights.push_back(kWhiteSize);
}

}  // namespace engine
