#include "platform/typeface.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// How far, in ems, a straight piece may stray from its curve.
constexpr float kFlatness = 0.001f;

std::optional<fs::path> FindFontFile(std::string_view fileName) {
  std::vector<fs::path> folders{"/usr/share/fonts", "/usr/local/share/fonts"};
  if (const char* home = std::getenv("HOME")) folders.push_back(fs::path(home) / ".local/share/fonts");
  for (const fs::path& folder : folders) {
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != fs::end(entry); entry.increment(error)) {
      if (entry->path().filename() == fileName) return entry->path();
    }
  }
  return std::nullopt;
}

/// Follows FreeType along an outline.
struct Tracer {
  static Tracer& Of(void* user) { return *static_cast<Tracer*>(user); }

  glm::vec2 ToEms(const FT_Vector* point) const { return glm::vec2(point->x, point->y) / unitsPerEm; }

  int MoveTo(const FT_Vector* to) {
    pen = ToEms(to);
    return 0;
  }

  int LineTo(glm::vec2 to) {
    segments.push_back({pen, to});
    pen = to;
    return 0;
  }

  int QuadraticTo(glm::vec2 control, glm::vec2 to) {
    return CubicTo(glm::mix(pen, control, 2.0f / 3), glm::mix(to, control, 2.0f / 3), to);
  }

  int CubicTo(glm::vec2 first, glm::vec2 second, glm::vec2 to) {
    const glm::vec2 from = pen;
    const float bend = std::max(glm::length(from - 2.0f * first + second), glm::length(first - 2.0f * second + to));
    const float pieces = std::ceil(std::sqrt(0.75f * bend / kFlatness));
    for (int piece = 1; static_cast<float>(piece) < pieces; ++piece) {
      const float t = static_cast<float>(piece) / pieces;
      const float u = 1 - t;
      LineTo(u * u * u * from + 3 * u * u * t * first + 3 * u * t * t * second + t * t * t * to);
    }
    return LineTo(to);
  }

  float unitsPerEm = 1;
  glm::vec2 pen;
  std::vector<Segment> segments;
};

constexpr FT_Outline_Funcs kTracing{
    .move_to = [](const FT_Vector* to, void* user) { return Tracer::Of(user).MoveTo(to); },
    .line_to =
        [](const FT_Vector* to, void* user) {
          Tracer& tracer = Tracer::Of(user);
          return tracer.LineTo(tracer.ToEms(to));
        },
    .conic_to =
        [](const FT_Vector* control, const FT_Vector* to, void* user) {
          Tracer& tracer = Tracer::Of(user);
          return tracer.QuadraticTo(tracer.ToEms(control), tracer.ToEms(to));
        },
    .cubic_to =
        [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
          Tracer& tracer = Tracer::Of(user);
          return tracer.CubicTo(tracer.ToEms(first), tracer.ToEms(second), tracer.ToEms(to));
        },
};

}  // namespace

std::unique_ptr<Typeface> Typeface::FindInstalled(std::string_view fileName) {
  const std::optional<fs::path> file = FindFontFile(fileName);
  auto typeface = std::make_unique<Typeface>();
  const bool opened = file && FT_Init_FreeType(&typeface->library) == 0 &&
                      FT_New_Face(typeface->library, file->c_str(), 0, &typeface->face) == 0;
  return opened ? std::move(typeface) : nullptr;
}

// The library frees its faces.
Typeface::~Typeface() { FT_Done_FreeType(library); }

float Typeface::ToEms(long fontUnits) const { return static_cast<float>(fontUnits) / face->units_per_EM; }

unsigned Typeface::GlyphOf(char32_t character) const { return FT_Get_Char_Index(face, character); }

float Typeface::Advance(unsigned glyph) const {
  FT_Fixed advance = 0;
  FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance);
  return ToEms(advance);
}

float Typeface::Kerning(unsigned leftGlyph, unsigned rightGlyph) const {
  FT_Vector kerning{};
  FT_Get_Kerning(face, leftGlyph, rightGlyph, FT_KERNING_UNSCALED, &kerning);
  return ToEms(kerning.x);
}

std::vector<Segment> Typeface::Outline(unsigned glyph) const {
  Tracer tracer{static_cast<float>(face->units_per_EM)};
  const bool traced = FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) == 0 &&
                      FT_Outline_Decompose(&face->glyph->outline, &kTracing, &tracer) == 0;
  return traced ? std::move(tracer.segments) : std::vector<Segment>();
}

}  // namespace platform
