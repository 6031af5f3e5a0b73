#include "engine/ui/text.h"

#include <fmt/format.h>

#include "engine/render/text_layout.h"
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

  /// The lines of an ASCII text that is wrapped to the width of `widest`, with a bar after each.
  static std::string Wrapped(std::string_view text, std::string_view widest) {
    TextLayout layout(text, false);
    layout.Wrap(TextLayout(widest, false).Width());
    std::string lines;
    for (const TextLayout::Line& line : layout.lines) {
      lines += fmt::format("{}|", text.substr(line.begin, line.end - line.begin));
    }
    return lines;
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
}

TEST_F(TextTest, KernsFallsBackAndSurvivesBadBytes) {
  const Text& text = Make("size: 100");
  EXPECT_LT(text.WidthOf("AV"), text.WidthOf("A") + text.WidthOf("V") - 1);

  const TextLayout mixed("aЖ\xE2\x82z\xFF", false);
  std::u32string codes;
  for (const auto& character : mixed.characters) codes += character.code;
  EXPECT_EQ(codes, U"aЖ\uFFFDz\uFFFD");
  EXPECT_NE(mixed.characters[1].glyph->face, mixed.characters[0].glyph->face);
  EXPECT_NE(mixed.characters[1].glyph->index, 0u);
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

}  // namespace
}  // namespace engine
