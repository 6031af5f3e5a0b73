#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/font.h"

namespace engine {

/// A text as shaped glyphs in lines. Lengths are in ems, so that trying another size only means wrapping again.
///
/// Characters stay in the order they were written, which is the order lines break in; each line's glyphs are in the
/// order they are drawn, from left to right, right-to-left runs reversed.
struct TextLayout {
  struct Character {
    char32_t code = 0;
    /// What its glyphs move the pen by; the first character of a cluster carries the cluster's whole width.
    float advance = 0;
    /// From a tag.
    std::optional<Color> color;
    /// Once lined up: where it stands on its line, from the line's left, and whether it reads right to left there.
    float x = 0;
    bool rightToLeft = false;
  };

  struct Glyph {
    Font::Glyph* glyph = nullptr;
    float advance = 0;
    Vec2 offset;
    /// The character that it belongs to, whose colour it takes.
    std::size_t character = 0;
  };

  /// Shaped glyphs, in the order they are drawn, of characters that read in one direction in one face.
  struct Run {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::vector<Glyph> glyphs;
  };

  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    /// Its glyphs in `drawn`.
    std::size_t drawnBegin = 0;
    std::size_t drawnEnd = 0;
  };

  /// A glyph where it is drawn on its line, from the line's left.
  struct Placed {
    const Glyph* glyph = nullptr;
    float x = 0;
  };

  TextLayout() = default;
  /// Breaks lines at newlines only. Malformed UTF-8 reads as replacement characters.
  TextLayout(std::string_view text, bool richText);
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;
  TextLayout(TextLayout&&) = default;
  TextLayout& operator=(TextLayout&&) = default;

  /// Breaks the lines afresh, between words where it can; 0 is no limit. Returns false when it had to split a word.
  bool Wrap(float maxWidth);
  /// The same, without placing the glyphs: enough for the lines and their widths, until `LineUp` is called. Past
  /// `maxLines` lines it stops, leaving the rest of the text on one more line; 0 is no limit.
  bool Break(float maxWidth, std::size_t maxLines = 0);
  /// Places the glyphs of every line.
  void LineUp();
  float Width() const;
  /// Where the caret stands on its line before the character, or after the last one for `characters.size()`.
  float CaretX(std::size_t character) const;

  std::vector<Character> characters;
  std::vector<Run> runs;
  /// There is always at least one.
  std::vector<Line> lines{1};
  std::vector<Placed> drawn;

 private:
  void Shape(std::size_t begin, std::size_t end);
  void LineUp(Line& line);

  /// What FriBidi made of each character, and its paragraph's direction, for lining up each line.
  std::vector<std::uint32_t> bidiTypes;
  std::vector<signed char> levels;
  std::vector<std::uint32_t> paragraphDirections;
};

/// Leaves out `<color=#RRGGBB>` and `</color>`.
std::string WithoutTags(std::string_view text);

}  // namespace engine
