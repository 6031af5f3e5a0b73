#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace platform {

/// A straight piece of a contour.
struct Segment {
  glm::vec2 from;
  glm::vec2 to;
};

/// A glyph as shaping placed it. Lengths are in ems.
struct ShapedGlyph {
  unsigned index = 0;
  /// How far it moves the pen.
  float advance = 0;
  /// Where it is drawn from the pen.
  glm::vec2 offset{0};
  /// The first character of the text that it stands for.
  std::size_t cluster = 0;
};

/// One font file. Lengths are in ems, with y up from the baseline.
class Typeface {
 public:
  /// Looks for the file among the installed fonts; null when it is not there.
  static std::unique_ptr<Typeface> FindInstalled(std::string_view fileName);
  /// Asks the system for an installed font that has the character, bold where there is a choice; null when none has.
  static std::unique_ptr<Typeface> FindCovering(char32_t character);
  /// Null when the file is not a font of outlines.
  static std::unique_ptr<Typeface> Open(const std::string& path, int index = 0);

  Typeface() = default;
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;
  ~Typeface();

  const std::string& Path() const { return path; }
  int Index() const { return index; }

  /// 0, the glyph that marks a gap, for a character that the font lacks.
  unsigned GlyphOf(char32_t character) const;
  bool Has(char32_t character) const { return GlyphOf(character) != 0; }
  /// Shapes `text[begin, end)` as one run of one script and direction, seeing the rest of the text as its context.
  /// The glyphs come in the order they are drawn from left to right; their clusters index `text`.
  std::vector<ShapedGlyph> Shape(std::u32string_view text, std::size_t begin, std::size_t end, bool rightToLeft) const;
  /// The closed contours, with their curves cut into pieces too short to see.
  std::vector<Segment> Outline(unsigned glyph) const;

 private:
  float ToEms(long fontUnits) const;

  FT_LibraryRec_* library = nullptr;
  FT_FaceRec_* face = nullptr;
  hb_font_t* shaper = nullptr;
  /// Added to the width of each stroke, in ems, for a font without a bold face.
  float emboldening = 0;
  std::string path;
  int index = 0;
};

}  // namespace platform
