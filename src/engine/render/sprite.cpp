/*
 * Makes sprite handles and shares the sources behind them. A name is looked up in a global library
 * and its source made on first use, while pictures from bytes or bitmaps get a source of their own
 * each time. An empty handle answers without one.
 */
#include "engine/render/sprite.h"

#include <map>

#include <fmt/format.h>

#include "engine/assets/address.h"
#include "engine/assets/assets.h"
#include "engine/core/fault.h"
#include "engine/core/global.h"
#include "engine/render/sprite_source.h"

namespace engine {
namespace {

// Holds its sources by shared pointer, so a named one outlives its last `Sprite`.
struct SpriteLibrary {
  std::map<std::string, std::shared_ptr<SpriteSource>, std::less<>> byName;
};

}  // namespace

Sprite Sprite::FromText(std::string_view name) {
  if (name.empty()) return {};
  auto& known = Global<SpriteLibrary>().byName;
  if (const auto found = known.find(name); found != known.end()) return Sprite(found->second);

  const std::string address = fmt::format("{}Art/{}.svg", kAddressPrefix, name);
  // Checked before the library is added to, so an unknown name leaves no entry behind.
  if (!AssetExists(address)) throw DataError(fmt::format("there is no sprite \"{}\"", name));
  return Sprite(known[std::string(name)] = std::make_shared<SpriteSource>(std::string(name), Assets::File(address)));
}

Sprite Sprite::FromBytes(std::string_view bytes) {
  std::optional<platform::Bitmap> bitmap = platform::DecodeImage(bytes);
  return bitmap ? FromBitmap(std::move(*bitmap)) : Sprite();
}

Sprite Sprite::FromBitmap(platform::Bitmap bitmap) {
  return bitmap.pixels.empty() ? Sprite() : Sprite(std::make_shared<SpriteSource>(std::move(bitmap)));
}

std::string Sprite::ToText() const { return source ? source->Name() : ""; }

Vec2 Sprite::Size() const { return source ? source->Size() : Vec2(0); }

}  // namespace engine
