#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/atlas.h"

namespace platform {
class Typeface;
}  // namespace platform

namespace engine {

/// The game's font, with a fallback for the characters that it lacks. Lengths are in ems.
///
/// A glyph is kept once, as a field of distances to its edge, from which any size and any outline is drawn.
class Font {
 public:
  static constexpr float kLineHeight = 1.2f;
  static constexpr float kWidestOutline = 1.0f / 6;

  struct Glyph {
    const platform::Typeface* face = nullptr;
    unsigned index = 0;
    float advance = 0;
    /// Where its field lies from the pen; empty for a glyph without ink. Known once it has been drawn.
    Rect field;
    Atlas::Entry entry;
    bool blank = false;
  };

  /// How a glyph is drawn, in the list's units.
  struct Brush {
    float size = 0;
    /// How far the ink spreads beyond the glyph's edge.
    float spread = 0;
    Color color;
  };

  /// Throws when neither the font nor its fallback is installed.
  Font();
  ~Font();

  /// The reference lasts as long as the font.
  Glyph& Find(char32_t character);
  float CapHeight() const { return capHeight; }

  static void Draw(DrawList& list, Glyph& glyph, Vec2 pen, const Brush& brush);

 private:
  std::unique_ptr<platform::Typeface> primary;
  std::unique_ptr<platform::Typeface> fallback;
  float capHeight = 0;
  std::unordered_map<char32_t, Glyph> glyphs;
};

}  // namespace engine
