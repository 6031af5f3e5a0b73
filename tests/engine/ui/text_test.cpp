#include "engine/ui/text.h"

#include <fmt/format.h>

#include "engine/core/global.h"
#include "engine/core/utf16.h"
#include "engine/render/text_layout.h"
#include "platform/typeface.h"
#include "support/fixtures.h"

namespace engine {
namespace {

class TextTest : public zantrix::SceneTest {
 protected:
  static Text& Make(std::string_view fields, Vec2 size = Vec2(0)) {
    Node& node = Spawn(fmt::format("components: {{Text: {{{}}}}}", fields));
    node.SetSize(size);
    return *node.Get<Text>();
  }

  /// The lines of a text of the first plane that is wrapped to the width of `widest`, with a bar after each.
  static std::string Wrapped(std::string_view text, std::string_view widest) {
    TextLayout layout(text, false);
    layout.Wrap(TextLayout(widest, false).Width());
    std::string lines;
    for (const TextLayout::Line& line : layout.lines) {
      for (std::size_t i = line.begin; i < line.end; ++i) {
        lines += FromUtf16(std::u16string(1, static_cast<char16_t>(layout.characters[i].code)));
      }
      lines += '|';
    }
    return lines;
  }

  static const TextLayout::Glyph& FirstGlyph(const TextLayout& layout, std::size_t character) {
    for (const TextLayout::Run& run : layout.runs) {
      for (const TextLayout::Glyph& glyph : run.glyphs) {
        if (glyph.character == character) return glyph;
      }
    }
    throw std::out_of_range("no glyph");
  }
  static const Font::Glyph& GlyphOf(const TextLayout& layout, std::size_t character) {
    return *FirstGlyph(layout, character).glyph;
  }
  static const platform::Typeface* FaceOf(const TextLayout& layout, std::size_t character) {
    return GlyphOf(layout, character).face;
  }

  /// The characters of a line in the order their glyphs are drawn, from the left.
  static std::u32string Seen(const TextLayout& layout, std::size_t line = 0) {
    std::u32string seen;
    std::optional<std::size_t> last;
    for (std::size_t i = layout.lines[line].drawnBegin; i < layout.lines[line].drawnEnd; ++i) {
      const std::size_t character = layout.drawn[i].glyph->character;
      if (std::exchange(last, character) != character) seen += layout.characters[character].code;
    }
    return seen;
  }
};

TEST_F(TextTest, WrapsBetweenWordsAndSplitsOnlyWhatCannotFit) {
  EXPECT_EQ(Wrapped("one two three", "one two"), "one two|three|");
  EXPECT_EQ(Wrapped("one    two", "two"), "one|two|");
  EXPECT_EQ(Wrapped("a\n\nb\n", "wide"), "a||b||");
  EXPECT_EQ(Wrapped("power-up", "power-u"), "power-|up|");
  EXPECT_EQ(Wrapped("a 0000000", "000"), "a|000|000|0|");
  EXPECT_EQ(Wrapped("WW", "i"), "W|W|");
  EXPECT_EQ(Wrapped("", "i"), "|");

  // Chinese and Japanese break between letters, but keep a phrase's closing mark and a bracket with their letters.
  EXPECT_EQ(Wrapped("中文字幕", "中文"), "中文|字幕|");
  EXPECT_EQ(Wrapped("今日は。「晴れ」", "今日は"), "今日|は。|「晴|れ」|");
  EXPECT_EQ(Wrapped("Hi 中文", "Hi 中"), "Hi 中|文|");
}

TEST_F(TextTest, KernsFallsBackAndSurvivesBadBytes) {
  const Text& text = Make("size: 100");
  EXPECT_LT(text.WidthOf("AV"), text.WidthOf("A") + text.WidthOf("V") - 1);

  const TextLayout mixed("aЖ\xE2\x82z\xFF\xF4\x90\x80\x80\xED\xA0\x80", false);
  std::u32string codes;
  for (const auto& character : mixed.characters) codes += character.code;
  EXPECT_EQ(codes, U"aЖ\uFFFDz\uFFFD\uFFFD\uFFFD");
  EXPECT_NE(FaceOf(mixed, 1), FaceOf(mixed, 0));
  EXPECT_NE(GlyphOf(mixed, 1).index, 0u);
}

TEST_F(TextTest, FindsAnInstalledFontForEveryScriptThatOursLack) {
  const platform::Typeface& ours = Global<Font>().Primary();
  for (const std::string_view sample : {"中", "あ", "한", "क", "ก", "ש", "ع", "Ω"}) {
    const TextLayout layout(sample, false);
    const Font::Glyph& glyph = GlyphOf(layout, 0);
    EXPECT_NE(glyph.index, 0u) << sample;
    EXPECT_FALSE(glyph.face->Outline(glyph.index).empty()) << sample;
  }
  const TextLayout cjk("中あ한", false);
  EXPECT_NE(FaceOf(cjk, 0), &ours);
  EXPECT_EQ(FaceOf(cjk, 1), FaceOf(cjk, 0)) << "one font found serves the characters it has";

  // Vowel points and tone marks are drawn by their letter's face, in one run with it.
  for (const std::string_view marked : {"שָׁלוֹם", "مَرْحَبًا", "ที่นี่", "e\u0301\u200D"}) {
    const TextLayout layout(marked, false);
    EXPECT_EQ(layout.runs.size(), 1u) << marked;
  }
}

TEST_F(TextTest, JoinsArabicAndLaysRightToLeftLinesOutFromTheRight) {
  const std::string_view word = "محمد";
  const TextLayout joined(word, false);
  std::size_t character = 0;
  for (std::size_t at = 0; at < word.size(); at += 2, ++character) {
    EXPECT_NE(GlyphOf(joined, character).index, GlyphOf(TextLayout(word.substr(at, 2), false), 0).index)
        << "letter " << character << " keeps its lone form";
  }
  EXPECT_EQ(Seen(joined), U"دمحم");
  EXPECT_GT(joined.characters[0].x, joined.characters[3].x);
  EXPECT_TRUE(joined.characters[0].rightToLeft);

  // A vowel sign that is written after its consonant is drawn before it.
  const TextLayout syllable("कि", false);
  const unsigned consonant = GlyphOf(TextLayout("क", false), 0).index;
  ASSERT_EQ(syllable.drawn.size(), 2u);
  EXPECT_NE(syllable.drawn[0].glyph->glyph->index, consonant);
  EXPECT_EQ(syllable.drawn[1].glyph->glyph->index, consonant);
}

TEST_F(TextTest, OrdersEachLineOfMixedDirections) {
  const std::pair<std::string_view, std::u32string_view> cases[] = {
      {"abc אבג def", U"abc גבא def"},
      {"אבג abc 12", U"abc 12 גבא"},
      // Brackets that a right-to-left run takes are drawn mirrored, so these read "(1) םולש" and "(םלוע) םולש".
      {"Zoë שלום (1)", U"Zoë )1( םולש"},
      {"שלום (עולם)", U")םלוע( םולש"},
      {"אב\ncd", U"בא"},
  };
  for (const auto& [text, seen] : cases) EXPECT_EQ(Seen(TextLayout(text, false)), seen) << text;

  // Wrapped, each line is ordered by itself, and the paragraph's first word stays on its right.
  TextLayout wrapped("אחת שתיים שלוש", false);
  wrapped.Wrap(TextLayout("אחת שתיים", false).Width());
  ASSERT_EQ(wrapped.lines.size(), 2u);
  EXPECT_EQ(Seen(wrapped, 0), U"םייתש תחא");
  EXPECT_EQ(Seen(wrapped, 1), U"שולש");
}

TEST_F(TextTest, ColourTagsNestTakeNoRoomAndCanBeSwitchedOff) {
  const TextLayout layout("<color=#FF0000>a<color=#00FF00>b</color>c</color>d", true);
  std::vector<std::optional<Color>> colors;
  for (const auto& character : layout.characters) colors.push_back(character.color);
  EXPECT_EQ(colors, (decltype(colors){Color{1, 0, 0}, Color{0, 1, 0}, Color{1, 0, 0}, std::nullopt}));
  EXPECT_EQ(WithoutTags("<b>ten</b> <size=40>big</size> <i><u>so</u></i>"), "ten big so");
  for (const char* notATag :
       {"<color=#12>x", "<color=#GG0000>x", "<color=#FF0000", "a < b </color>", "<size=big>x", "<bold>x"}) {
    EXPECT_EQ(WithoutTags(notATag), notATag);
  }

  Text& text = Make("text: '<color=#FF0000>Hi</color>'");
  EXPECT_EQ(text.PreferredSize().x, text.WidthOf("Hi"));
  text.SetRichText(false);
  EXPECT_GT(text.PreferredSize().x, 3 * text.WidthOf("Hi"));
}

TEST_F(TextTest, BestFitShrinksNoMoreThanItMustAndStopsAtTheMinimum) {
  Text& text = Make("text: Continue, size: 60, minSize: 20");
  const Vec2 preferred = text.PreferredSize();
  text.GetNode().SetSize(preferred);
  EXPECT_EQ(text.FittedSize(), 60);

  text.GetNode().SetSize(preferred * Vec2(0.5f, 1));
  EXPECT_NEAR(text.FittedSize(), 29.5f, 0.6f);
  EXPECT_EQ(text.PreferredSize(), preferred);
  text.SetWrap(true);
  EXPECT_EQ(text.Lines().size(), 1u) << "a word shrinks rather than splits";

  text.SetText("Continue for as long as there are any words left to put on the lines");
  EXPECT_EQ(text.FittedSize(), 20);
  text.SetBestFit(false);
  EXPECT_EQ(text.FittedSize(), 60);
}

TEST_F(TextTest, AlignsItsLinesAndMeasuresThemForAWidth) {
  Text& text = Make("text: one two three, size: 50, wrap: true, align: Right, verticalAlign: Bottom, lineSpacing: 2");
  const float width = text.WidthOf("one two");
  text.GetNode().SetSize({width, 400});
  EXPECT_NEAR(text.PreferredSize().y, 180, 0.01f);
  EXPECT_NEAR(text.PreferredSize(0).y, 60, 0.01f);

  const std::vector<Rect> lines = text.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NEAR(lines[1].max.x, width / 2, 0.01f);
  EXPECT_NEAR(lines[1].min.y, -200, 0.01f);
  EXPECT_NEAR(lines[0].min.y, -80, 0.01f);
}

TEST_F(TextTest, AParagraphTooLongToShapeWholeIsShapedAsItWouldBeWhole) {
  // Each paragraph is one run of our face, long enough to be shaped a word at a time, with pairs that it kerns. Other
  // faces take no spaces, so their runs are one word each.
  for (const std::string_view words :
       {"AVATAR Tokyo, Zoë's \"WAVE\" - fiancée's 10:30 ", "LTA Wavy \"quote\" (yes) ... 99% T. V. "}) {
    std::string paragraph;
    while (paragraph.size() < 1000) paragraph += words;
    paragraph.pop_back();
    const TextLayout layout(paragraph, false);
    ASSERT_EQ(layout.runs.size(), 1u) << words;
    const platform::Typeface& face = *layout.runs[0].glyphs.at(0).glyph->face;
    std::u32string codes;
    for (const TextLayout::Character& character : layout.characters) codes += character.code;
    const std::vector<platform::ShapedGlyph> whole =
        face.Shape(codes, 0, codes.size(), layout.characters[0].rightToLeft);
    const std::vector<TextLayout::Glyph>& shaped = layout.runs[0].glyphs;
    ASSERT_EQ(shaped.size(), whole.size()) << words;
    for (std::size_t i = 0; i < whole.size(); ++i) {
      SCOPED_TRACE(fmt::format("{}: glyph {}", words, i));
      ASSERT_EQ(shaped[i].character, whole[i].cluster);
      EXPECT_EQ(shaped[i].glyph->index, whole[i].index);
      EXPECT_EQ(shaped[i].offset, whole[i].offset);
      // A space is widened alike either way.
      if (codes[whole[i].cluster] != ' ') EXPECT_FLOAT_EQ(shaped[i].advance, whole[i].advance);
    }
  }
}

TEST_F(TextTest, ALongNoticeIsWrappedWholeAndEachGlyphDrawnOnce) {
  std::string notice;
  for (int i = 0; notice.size() < 20'000; ++i) {
    notice += std::array<std::string_view, 6>{
        "Collect your rewards ", "שָׁלוֹם עולם ", "中文字幕。", "مَرْحَبًا ", "कि ", "(1) — "}[i % 6];
  }
  // However the lines fall, each glyph of a character on a line is drawn once, on that line. The spaces where a line
  // breaks are on none.
  TextLayout layout(notice, false);
  for (const float width : {0.0f, 3.0f, 11.5f, 40.0f}) {
    layout.Wrap(width);
    std::vector<int> lineOf(layout.characters.size(), -1);
    for (int line = 0; const TextLayout::Line& each : layout.lines) {
      std::fill(lineOf.begin() + each.begin, lineOf.begin() + each.end, line++);
    }
    std::size_t shown = 0;
    for (const TextLayout::Run& run : layout.runs) {
      shown += std::ranges::count_if(run.glyphs, [&](const auto& glyph) { return lineOf[glyph.character] >= 0; });
    }
    EXPECT_EQ(layout.drawn.size(), shown) << width;
    for (int line = 0; const TextLayout::Line& each : layout.lines) {
      for (std::size_t i = each.drawnBegin; i < each.drawnEnd; ++i) {
        ASSERT_EQ(lineOf[layout.drawn[i].glyph->character], line) << width;
      }
      ++line;
    }
  }

  // Best fit gives up at the minimum, with every line broken and its glyphs placed.
  Text& text = Make("size: 46, minSize: 23, wrap: true", {800, 600});
  text.SetText(notice);
  EXPECT_EQ(text.FittedSize(), 23);
  layout.Wrap(800.0f / 23);
  EXPECT_EQ(text.Lines().size(), layout.lines.size());
}

}  // namespace
}  // namespace engine
