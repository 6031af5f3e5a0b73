#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace platform {

/// A straight piece of a contour.
struct Segment {
  glm::vec2 from;
  glm::vec2 to;
};

/// One font file. Lengths are in ems, with y up from the baseline.
class Typeface {
 public:
  /// Looks for the file among the installed fonts; null when it is not there.
  static std::unique_ptr<Typeface> FindInstalled(std::string_view fileName);

  Typeface() = default;
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;
  ~Typeface();

  /// 0, the glyph that marks a gap, for a character that the font lacks.
  unsigned GlyphOf(char32_t character) const;
  float Advance(unsigned glyph) const;
  float Kerning(unsigned leftGlyph, unsigned rightGlyph) const;
  /// The closed contours, with their curves cut into pieces too short to see.
  std::vector<Segment> Outline(unsigned glyph) const;

 private:
  float ToEms(long fontUnits) const;

  FT_LibraryRec_* library = nullptr;
  FT_FaceRec_* face = nullptr;
};

}  // namespace platform
