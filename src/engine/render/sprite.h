#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace platform {
struct Bitmap;
}  // namespace platform

namespace engine {

class SpriteSource;

/// A picture, as a cheap handle that may be empty. In data, "Icons/coin" is assets/Zantrix/Art/Icons/coin.svg.
class Sprite {
 public:
  Sprite() = default;

  /// An empty name gives the empty sprite; an unknown one throws `DataError`.
  static Sprite FromText(std::string_view name);
  /// From the bytes of a PNG or JPEG file; empty when they are neither.
  static Sprite FromBytes(std::string_view bytes);
  static Sprite FromBitmap(platform::Bitmap bitmap);

  /// Empty for a sprite that was made at run time.
  std::string ToText() const;
  /// In the picture's own units.
  Vec2 Size() const;
  SpriteSource& Source() const { return *source; }

  explicit operator bool() const { return source != nullptr; }
  bool operator==(const Sprite&) const = default;

 private:
  explicit Sprite(std::shared_ptr<SpriteSource> source) : source(std::move(source)) {}

  std::shared_ptr<SpriteSource> source;
};

}  // namespace engine
