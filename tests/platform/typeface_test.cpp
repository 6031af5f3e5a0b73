#include "platform/typeface.h"

#include <cstdlib>

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <gtest/gtest.h>
#include FT_FREETYPE_H

#include "drive/temporary_folder.h"
#include "platform/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// A character of the private area, which no installed font draws.
constexpr char32_t kPrivate = 0xE000;

/// A face of bitmaps alone, eight pixels square, that has "A" and the private character.
constexpr std::string_view kBitmapFace = R"(STARTFONT 2.1
FONT -zantrix-blocks-medium-r-normal--8-80-75-75-c-80-iso10646-1
SIZE 8 75 75
FONTBOUNDINGBOX 8 8 0 0
STARTPROPERTIES 5
FAMILY_NAME "Blocks"
CHARSET_REGISTRY "ISO10646"
CHARSET_ENCODING "1"
FONT_ASCENT 8
FONT_DESCENT 0
ENDPROPERTIES
CHARS 2
STARTCHAR A
ENCODING 65
SWIDTH 1000 0
DWIDTH 8 0
BBX 8 8 0 0
BITMAP
FF
81
81
81
81
81
81
FF
ENDCHAR
STARTCHAR block
ENCODING 57344
SWIDTH 1000 0
DWIDTH 8 0
BBX 8 8 0 0
BITMAP
FF
FF
FF
FF
FF
FF
FF
FF
ENDCHAR
ENDFONT
)";

fs::path WriteBitmapFace(const fs::path& folder) {
  const fs::path file = folder / "fonts" / "blocks.bdf";
  EXPECT_TRUE(Files::Replace(file, std::string(kBitmapFace)));
  return file;
}

TEST(Typeface, OpensOutlinesAndRefusesAFaceOfBitmapsAlone) {
  const zantrix::TemporaryFolder folder;
  const fs::path bitmaps = WriteBitmapFace(folder.Path());
  // It is a face that opens, with the letter, but without outlines.
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  ASSERT_EQ(FT_New_Face(library, bitmaps.c_str(), 0, &face), 0);
  EXPECT_NE(FT_Get_Char_Index(face, 'A'), 0u);
  EXPECT_FALSE(FT_IS_SCALABLE(face));
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  EXPECT_EQ(Typeface::Open(bitmaps.string()), nullptr);
  EXPECT_EQ(Typeface::Open((folder.Path() / "none.ttf").string()), nullptr);

  const std::unique_ptr<Typeface> outlines = Typeface::FindInstalled("DejaVuSans-Bold.ttf");
  ASSERT_NE(outlines, nullptr);
  const std::vector<ShapedGlyph> glyphs = outlines->Shape(U"A", 0, 1, false);
  ASSERT_EQ(glyphs.size(), 1u);
  EXPECT_GT(glyphs[0].advance, 0.5f);
  EXPECT_LT(glyphs[0].advance, 1);
}

// The system's list of fonts is read once a process, so the search runs in a process of its own that sees only a
// folder holding the bitmap face, the one face that has the character.
TEST(Typeface, AFallbackIsNeverAFaceOfBitmapsAlone) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto search = [] {
    const zantrix::TemporaryFolder folder;
    const fs::path face = WriteBitmapFace(folder.Path());
    const fs::path config = folder.Path() / "fonts.conf";
    Files::Replace(config, fmt::format("<?xml version=\"1.0\"?><fontconfig><dir>{}</dir><cachedir>{}</cachedir>"
                                       "</fontconfig>",
                                       face.parent_path().string(), (folder.Path() / "cache").string()));
    setenv("FONTCONFIG_FILE", config.c_str(), 1);
    // The system lists it, so that only being refused keeps it out.
    FcConfig* fonts = FcInitLoadConfigAndFonts();
    const FcFontSet* listed = fonts ? FcConfigGetFonts(fonts, FcSetSystem) : nullptr;
    bool seen = false;
    for (int i = 0; listed && i < listed->nfont; ++i) {
      FcChar8* file = nullptr;
      seen |= FcPatternGetString(listed->fonts[i], FC_FILE, 0, &file) == FcResultMatch &&
              face == fs::path(reinterpret_cast<const char*>(file));
    }
    if (fonts) FcConfigDestroy(fonts);
    if (!seen) std::exit(4);
    const std::unique_ptr<Typeface> found = Typeface::FindCovering(kPrivate);
    std::exit(found ? (found->Path() == face.string() ? 2 : 3) : 0);
  };
  EXPECT_EXIT(search(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace platform
