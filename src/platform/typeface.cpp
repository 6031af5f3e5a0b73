#include "platform/typeface.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb-ft.h>
#include <hb.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// How far, in ems, a straight piece may stray from its curve.
constexpr float kFlatness = 0.001f;
/// How much wider, in ems, a font found for a missing character draws its strokes when it has no bold of its own, so
/// that it sits among the game's heavy letters.
constexpr float kSyntheticBold = 0.045f;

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

/// The system's list of fonts, read once.
FcConfig* Fonts() {
  static FcConfig* const config = FcInitLoadConfigAndFonts();
  return config;
}

/// Fontconfig's own objects, each freed by its own call.
template <typename T, void (*Free)(T*)>
struct Freed {
  void operator()(T* object) const { Free(object); }
};
using Pattern = std::unique_ptr<FcPattern, Freed<FcPattern, FcPatternDestroy>>;
using CharSet = std::unique_ptr<FcCharSet, Freed<FcCharSet, FcCharSetDestroy>>;
using FontSet = std::unique_ptr<FcFontSet, Freed<FcFontSet, FcFontSetDestroy>>;

/// One buffer serves every run, since text is shaped on one thread.
hb_buffer_t* ShapingBuffer() {
  static const std::unique_ptr<hb_buffer_t, Freed<hb_buffer_t, hb_buffer_destroy>> buffer(hb_buffer_create());
  return buffer.get();
}

}  // namespace

std::unique_ptr<Typeface> Typeface::FindInstalled(std::string_view fileName) {
  const std::optional<fs::path> file = FindFontFile(fileName);
  return file ? Open(file->string()) : nullptr;
}

std::unique_ptr<Typeface> Typeface::FindCovering(char32_t character) {
  FcConfig* config = Fonts();
  if (!config) return nullptr;
  const Pattern wanted(FcPatternCreate());
  const CharSet characters(FcCharSetCreate());
  FcCharSetAddChar(characters.get(), character);
  FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters.get());
  FcPatternAddInteger(wanted.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
  FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());

  // Sorted by how well they cover what is asked before anything else, so the first that has it is the one.
  FcResult result = FcResultNoMatch;
  const FontSet candidates(FcFontSort(config, wanted.get(), FcFalse, nullptr, &result));
  for (int i = 0; candidates && i < candidates->nfont; ++i) {
    FcPattern* candidate = candidates->fonts[i];
    FcCharSet* covered = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    FcBool scalable = FcFalse;
    // Asking for outlines only ranks them first: a bitmap face may still follow, and it has none to draw.
    if (FcPatternGetBool(candidate, FC_SCALABLE, 0, &scalable) != FcResultMatch || !scalable ||
        FcPatternGetCharSet(candidate, FC_CHARSET, 0, &covered) != FcResultMatch ||
        !FcCharSetHasChar(covered, character) || FcPatternGetString(candidate, FC_FILE, 0, &file) != FcResultMatch) {
      continue;
    }
    FcPatternGetInteger(candidate, FC_INDEX, 0, &index);
    std::unique_ptr<Typeface> typeface = Open(reinterpret_cast<const char*>(file), index);
    if (!typeface || !typeface->Has(character)) continue;
    if (!(typeface->face->style_flags & FT_STYLE_FLAG_BOLD)) typeface->emboldening = kSyntheticBold;
    return typeface;
  }
  return nullptr;
}

std::unique_ptr<Typeface> Typeface::Open(const std::string& path, int index) {
  auto typeface = std::make_unique<Typeface>();
  typeface->path = path;
  typeface->index = index;
  if (FT_Init_FreeType(&typeface->library) != 0 ||
      FT_New_Face(typeface->library, path.c_str(), index, &typeface->face) != 0) {
    return nullptr;
  }
  // A face of bitmaps alone has no outlines and no units to measure in, so it would draw blanks at no width.
  if (!FT_IS_SCALABLE(typeface->face) || typeface->face->units_per_EM == 0) return nullptr;
  // HarfBuzz reads the tables itself, at the font's own units, so its positions divide into ems like FreeType's.
  hb_face_t* tables = hb_ft_face_create_referenced(typeface->face);
  typeface->shaper = hb_font_create(tables);
  hb_face_destroy(tables);
  return typeface;
}

// The library frees its faces, once the shaper has let go of its reference.
Typeface::~Typeface() {
  hb_font_destroy(shaper);
  FT_Done_FreeType(library);
}

float Typeface::ToEms(long fontUnits) const { return static_cast<float>(fontUnits) / face->units_per_EM; }

unsigned Typeface::GlyphOf(char32_t character) const { return FT_Get_Char_Index(face, character); }

std::vector<ShapedGlyph> Typeface::Shape(std::u32string_view text, std::size_t begin, std::size_t end,
                                         bool rightToLeft) const {
  hb_buffer_t* buffer = ShapingBuffer();
  hb_buffer_clear_contents(buffer);
  hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                      static_cast<unsigned>(begin), static_cast<int>(end - begin));
  hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(shaper, buffer, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
  std::vector<ShapedGlyph> glyphs(count);
  for (unsigned i = 0; i < count; ++i) {
    const float widened = positions[i].x_advance != 0 ? emboldening : 0;
    glyphs[i] = {infos[i].codepoint,
                 ToEms(positions[i].x_advance) + widened,
                 {ToEms(positions[i].x_offset), ToEms(positions[i].y_offset)},
                 infos[i].cluster};
  }
  return glyphs;
}

std::vector<Segment> Typeface::Outline(unsigned glyph) const {
  Tracer tracer{static_cast<float>(face->units_per_EM)};
  if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0) return {};
  FT_Outline& outline = face->glyph->outline;
  if (emboldening > 0) {
    const auto strength = static_cast<FT_Pos>(emboldening * static_cast<float>(face->units_per_EM));
    // It grows to the right, as far as the advance does, and upwards from the baseline.
    FT_Outline_EmboldenXY(&outline, strength, strength);
  }
  const bool traced = FT_Outline_Decompose(&outline, &kTracing, &tracer) == 0;
  return traced ? std::move(tracer.segments) : std::vector<Segment>();
}

}  // namespace platform
