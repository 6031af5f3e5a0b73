#pragma once

#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "platform/bitmap.h"

namespace engine {

/// Finds room for sprites and glyphs on a few large pages, and queues their pixels for whoever holds the textures.
class Atlas {
 public:
  static constexpr int kPageSize = 2048;
  /// The longest side that a picture may have.
  static constexpr int kLargestPicture = kPageSize - 8;

  struct Upload {
    int page = 0;
    IVec2 origin;
    platform::Bitmap bitmap;
  };

  /// A region that knows whether the atlas has been emptied since it was given out.
  struct Entry {
    AtlasRegion region;
    std::weak_ptr<const void> lease;

    bool Valid() const { return !lease.expired(); }
  };

  /// Takes premultiplied pixels.
  Entry Add(const platform::Bitmap& picture);
  /// Forgets every picture. Those still in use come back as they are drawn.
  void Clear();

  int PageCount() const { return static_cast<int>(pageHeights.size()); }
  std::vector<Upload> TakeUploads() { return std::exchange(uploads, {}); }

 private:
  /// A row of pictures of about the same height.
  struct Shelf {
    int page = 0;
    IVec2 cursor;
    int height = 0;
  };

  Shelf& ShelfFor(IVec2 size);
  void AddPage();

  std::vector<Shelf> shelves;
  std::vector<int> pageHeights;
  std::vector<Upload> uploads;
  std::shared_ptr<const void> lease = std::make_shared<char>();
};

}  // namespace engine
