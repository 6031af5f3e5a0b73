#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/font.h"

namespace engine {

/// A text as glyphs in lines. Lengths are in ems, so that trying another size only means wrapping again.
struct TextLayout {
  struct Character {
    char32_t code = 0;
    /// Null for a character that has no look and no width.
    Font::Glyph* glyph = nullptr;
    /// How much further it stands from the one before it on the same line.
    float kerning = 0;
    /// From a tag.
    std::optional<Color> color;

    float Advance() const { return glyph ? glyph->advance : 0; }
  };

  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
  };

  TextLayout() = default;
  /// Breaks lines at newlines only. Malformed UTF-8 reads as replacement characters.
  TextLayout(std::string_view text, bool richText);

  /// Breaks the lines afresh, between words where it can; 0 is no limit. Returns false when it had to split a word.
  bool Wrap(float maxWidth);
  float Width() const;

  std::vector<Character> characters;
  /// There is always at least one.
  std::vector<Line> lines{1};
};

/// Leaves out `<color=#RRGGBB>` and `</color>`.
std::string WithoutTags(std::string_view text);

}  // namespace engine
