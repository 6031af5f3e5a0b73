#include "platform/typeface.h"

#include <cstdlib>

#include <fmt/format.h>
#include <gtest/gtest.h>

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
    const std::unique_ptr<Typeface> found = Typeface::FindCovering(kPrivate);
    std::exit(found ? (found->Path() == face.string() ? 2 : 3) : 0);
  };
  EXPECT_EXIT(search(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace platform
