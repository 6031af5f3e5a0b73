#include "engine/ui/text.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/render/draw_list.h"
#include "engine/render/text_layout.h"

namespace engine {
namespace {

/// Best fit tries sizes this far apart.
constexpr float kShrinkStep = 0.97f;
constexpr float kDefaultMinShare = 0.5f;
/// What a last line needs of its height to count as fitting, in ems: its ink, without the air around it.
constexpr float kInkHeight = 0.9f;

/// What decides how a text is fitted to its rectangle.
struct Fitting {
  Vec2 room;
  float size = 0;
  float minSize = 0;
  float lineSpacing = 0;
  bool wrap = false;

  bool operator==(const Fitting&) const = default;
};

/// From the first baseline to the last, in ems.
float Depth(const TextLayout& layout, float lineSpacing) {
  return static_cast<float>(layout.lines.size() - 1) * lineSpacing * Font::kLineHeight;
}

/// More lines than fit in the height, at the size, so that breaking a text that is too long can stop there; 0 when
/// the height sets no limit.
std::size_t TooManyLines(const Fitting& fitting, float size) {
  const float pitch = fitting.lineSpacing * Font::kLineHeight;
  if (fitting.room.y <= 0 || pitch <= 0) return 0;
  const float lines = (fitting.room.y / size - kInkHeight) / pitch + 1;
  return lines < 0 ? 1 : static_cast<std::size_t>(lines) + 1;
}

/// Wraps the layout for the largest size that fits, and returns that size. A side of 0 sets no limit.
float Fit(TextLayout& layout, const Fitting& fitting) {
  const Vec2 room = fitting.room;
  // A long text may try every size down to the smallest: each size that is tried only breaks as many lines as it
  // takes to tell that they do not fit, and only the size that is kept has its glyphs placed.
  for (float size = fitting.size;; size = std::max(size * kShrinkStep, fitting.minSize)) {
    const bool last = size <= fitting.minSize;
    const bool wordsWhole = layout.Break(fitting.wrap ? room.x / size : 0, last ? 0 : TooManyLines(fitting, size));
    const bool narrowEnough = fitting.wrap ? wordsWhole : room.x <= 0 || layout.Width() * size <= room.x * 1.001f;
    const bool lowEnough = room.y <= 0 || (Depth(layout, fitting.lineSpacing) + kInkHeight) * size <= room.y;
    if ((narrowEnough && lowEnough) || last) {
      layout.LineUp();
      return size;
    }
  }
}

void DrawLine(DrawList& list, const TextLayout& layout, const TextLayout::Line& line, Vec2 pen,
              const Font::Brush& brush, bool tagged) {
  for (std::size_t i = line.drawnBegin; i < line.drawnEnd; ++i) {
    const TextLayout::Placed& placed = layout.drawn[i];
    const TextLayout::Glyph& glyph = *placed.glyph;
    const std::optional<Color>& color = layout.characters[glyph.character].color;
    Font::Brush own = brush;
    if (tagged && color) own.color = color->WithAlpha(color->a * brush.color.a);
    Font::Draw(list, *glyph.glyph, pen + (Vec2(placed.x, 0) + glyph.offset) * brush.size, own);
  }
}

}  // namespace

struct Text::Cache {
  /// Forgets what was worked out for another text.
  Cache& For(const Text& owner) {
    if (text != owner.text || richText != owner.richText) {
      *this = {owner.text, owner.richText, TextLayout(owner.text, owner.richText)};
    }
    return *this;
  }

  std::string text;
  bool richText = true;
  TextLayout layout;

  /// What the layout's lines are wrapped for.
  std::optional<Fitting> fitting;
  float fittedSize = 0;
  std::optional<Fitting> measured;
  Vec2 preferredSize;
};

Text::Text() : cache(std::make_unique<Cache>()) {}

Text::~Text() = default;

std::string Text::PlainText() const { return richText ? WithoutTags(text) : text; }

Vec2 Text::PreferredSize() const { return PreferredSize(GetNode().Size().x); }

Vec2 Text::PreferredSize(float width) const {
  Cache& known = cache->For(*this);
  const Fitting wanted{{wrap ? width : 0, 0}, size, size, lineSpacing, wrap};
  if (std::exchange(known.measured, wanted) != wanted) {
    Fit(known.layout, wanted);
    known.fitting.reset();
    known.preferredSize = Vec2(known.layout.Width(), Depth(known.layout, lineSpacing) + Font::kLineHeight) * size;
  }
  return known.preferredSize;
}

float Text::WidthOf(std::string_view other) const { return TextLayout(other, richText).Width() * size; }

const TextLayout& Text::Fitted() const {
  Cache& known = cache->For(*this);
  const float smallest = minSize > 0 ? minSize : size * kDefaultMinShare;
  const Fitting wanted{GetNode().Size(), size, bestFit ? smallest : size, lineSpacing, wrap};
  if (std::exchange(known.fitting, wanted) != wanted) known.fittedSize = Fit(known.layout, wanted);
  return known.layout;
}

float Text::FittedSize() const {
  Fitted();
  return cache->fittedSize;
}

std::vector<Rect> Text::Lines() const {
  const TextLayout& layout = Fitted();
  std::vector<Rect> boxes;
  for (std::size_t line = 0; line < layout.lines.size(); ++line) {
    boxes.push_back(LineBox(layout, line, GetNode().LocalRect()));
  }
  return boxes;
}

float Text::CaretX(std::size_t character) const {
  const TextLayout& layout = Fitted();
  std::size_t line = 0;
  while (line + 1 < layout.lines.size() && character > layout.lines[line].end) ++line;
  return LineBox(layout, line, GetNode().LocalRect()).min.x + layout.CaretX(character) * cache->fittedSize;
}

Rect Text::LineBox(const TextLayout& layout, std::size_t line, const Rect& rect) const {
  const float em = cache->fittedSize;
  const Vec2 box = Vec2(layout.lines[line].width, Font::kLineHeight) * em;
  const Vec2 spare = rect.Size() - box - Vec2(0, Depth(layout, lineSpacing) * em);
  // Both alignments count halves of the spare room.
  const float left = rect.min.x + spare.x * static_cast<float>(align) / 2;
  const float top =
      rect.max.y - spare.y * static_cast<float>(verticalAlign) / 2 - static_cast<float>(line) * lineSpacing * box.y;
  return {{left, top - box.y}, {left + box.x, top}};
}

void Text::Draw(DrawList& list, const Rect& rect) const {
  if (text.empty() || size <= 0) return;
  const TextLayout& layout = Fitted();
  const float em = cache->fittedSize;
  const float shrunk = em / size;
  const float belowMiddle = Global<Font>().CapHeight() * em / 2;

  // Each layer is drawn whole before the next, so that no outline covers a neighbouring letter.
  const auto drawLayer = [&](float spread, float drop, Color color, bool tagged) {
    for (std::size_t line = 0; line < layout.lines.size(); ++line) {
      const Rect box = LineBox(layout, line, rect);
      if (!list.Shows({box.min - em / 2, box.max + em / 2})) continue;
      const Vec2 pen(box.min.x, box.Center().y - belowMiddle - drop * shrunk);
      DrawLine(list, layout, layout.lines[line], pen, {em, spread * shrunk, color}, tagged);
    }
  };
  // What lies under the letters shows through them as they fade, so it fades sooner.
  const float opacity = Alpha() * list.style.tint.a;
  const Color under = Color::White().WithAlpha(Alpha() * opacity);
  if (shadow != 0) drawLayer(outline, shadow, shadowColor.value_or(outlineColor) * under, false);
  if (outline > 0) drawLayer(outline, 0, outlineColor * under, false);
  drawLayer(0, 0, GetColor(), true);
}

}  // namespace engine
