#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/graphic.h"

namespace engine {

struct TextLayout;

enum class TextAlign { Left, Center, Right };
ENUM_NAMES(TextAlign, Left, Center, Right)

enum class VerticalAlign { Top, Middle, Bottom };
ENUM_NAMES(VerticalAlign, Top, Middle, Bottom)

/// UTF-8 text in the game's font. Capitals are centred in their line. The colour's alpha fades all of it.
class Text : public Graphic {
 public:
  Text();
  ~Text() override;

  const std::string& GetText() const { return text; }
  virtual void SetText(std::string value) { text = std::move(value); }
  /// The text as it reads, without its tags.
  std::string PlainText() const;

  float FontSize() const { return size; }
  void SetFontSize(float value) { size = value; }
  void SetWrap(bool value) { wrap = value; }
  void SetBestFit(bool value) { bestFit = value; }
  void SetMinSize(float value) { minSize = value; }
  void SetRichText(bool value) { richText = value; }

  // Measures, in the node's own space. They need no GL and are cached.

  /// The room that it needs at its full size. Wrapping text keeps within the node's width.
  Vec2 PreferredSize() const;
  /// The same, for a node of this width; 0 for no limit.
  Vec2 PreferredSize(float width) const;
  /// The width of another string on one line, at the full size.
  float WidthOf(std::string_view other) const;
  /// The size that it is drawn at, after best fit.
  float FittedSize() const;
  /// The box of each line as it is drawn, from the top.
  std::vector<Rect> Lines() const;
  /// Where a caret before the character stands, or after the last one for the number of characters; the text is
  /// read without tags when it is rich. Right-to-left characters have their caret on their right.
  float CaretX(std::size_t character) const;

 private:
  struct Cache;

  void Draw(DrawList& list, const Rect& rect) const override;
  const TextLayout& Fitted() const;
  Rect LineBox(const TextLayout& layout, std::size_t line, const Rect& rect) const;

  std::string text;
  float size = 48;
  TextAlign align = TextAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = false;
  /// Shrinks text that would overflow the rectangle, down to `minSize`, or to half its size when that is 0.
  bool bestFit = true;
  float minSize = 0;
  float lineSpacing = 1;
  /// Whether `<color=#RRGGBB>` and `</color>` are tags. Switch it off for what players write.
  bool richText = true;
  /// The width of the outline; at most a sixth of the size.
  float outline = 0;
  Color outlineColor{0.137f, 0.125f, 0.31f};
  /// How far below the text its shadow lies.
  float shadow = 0;
  /// By default the outline's colour.
  std::optional<Color> shadowColor;

  std::unique_ptr<Cache> cache;

  FIELDS(Text, (Graphic), text, size, align, verticalAlign, wrap, bestFit, minSize, lineSpacing, richText, outline,
         outlineColor, shadow, shadowColor)
};

}  // namespace engine
