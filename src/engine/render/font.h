#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/atlas.h"

namespace platform {
class Typeface;
}  // namespace platform

namespace engine {

/// The game's font, with a fallback for the characters that it lacks, and any installed font for those that both
/// lack. Lengths are in ems.
///
/// A glyph is kept once, as a field of distances to its edge, from which any size and any outline is drawn.
class Font {
 public:
  static constexpr float kLineHeight = 1.2f;
  static constexpr float kWidestOutline = 1.0f / 6;

  struct Glyph {
    const platform::Typeface* face = nullptr;
    unsigned index = 0;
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

  /// The first of the game's fonts that has the character, else an installed font that has it, else the game's
  /// font, which shows a gap.
  const platform::Typeface& FaceFor(char32_t character);
  const platform::Typeface& Primary() const { return *primary; }
  /// The reference lasts as long as the font.
  Glyph& Find(const platform::Typeface& face, unsigned index);
  float CapHeight() const { return capHeight; }

  static void Draw(DrawList& list, Glyph& glyph, Vec2 pen, const Brush& brush);

 private:
  const platform::Typeface* FindFaceFor(char32_t character);

  std::unique_ptr<platform::Typeface> primary;
  std::unique_ptr<platform::Typeface> fallback;
  /// Installed fonts found for characters that ours lack, in the order they were needed.
  std::vector<std::unique_ptr<platform::Typeface>> found;
  float capHeight = 0;
  std::unordered_map<char32_t, const platform::Typeface*> faces;
  /// By face, then by index. Both levels keep their entries in place as they grow.
  std::unordered_map<const platform::Typeface*, std::unordered_map<unsigned, Glyph>> glyphs;
};

}  // namespace engine
