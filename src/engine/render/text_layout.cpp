#include "engine/render/text_layout.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cmath>
#include <numeric>
#include <span>
#include <string>
#include <unordered_map>

#include <fribidi.h>
#include <hb.h>

#include "engine/core/global.h"
#include "platform/typeface.h"

namespace engine {
namespace {

using Character = TextLayout::Character;

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kOpeningTag = "<color=";
constexpr std::string_view kClosingTag = "</color>";
/// Style tags that a server's text may hold. The face is bold already and has no other style, so they are read
/// and dropped rather than shown as text.
constexpr std::array<std::string_view, 6> kStyleTags = {"<b>", "</b>", "<i>", "</i>", "<u>", "</u>"};
constexpr std::string_view kSizeTag = "<size=";
constexpr std::string_view kSizeClosingTag = "</size>";
/// Keeps rounding from wrapping a text that was given exactly its own width.
constexpr float kSlack = 1e-3f;

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const int length = std::countl_one(lead);
  text.remove_prefix(1);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
  }
  // Past the last character, or half of a pair that only UTF-16 has, is no character at all.
  const bool valid = code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
  return valid ? code : kReplacement;
}

bool IsColor(std::string_view text) {
  return text.starts_with('#') && (text.size() == 7 || text.size() == 9) &&
         std::ranges::all_of(text.substr(1), [](unsigned char digit) { return std::isxdigit(digit); });
}

bool IsSize(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c) || c == '.'; });
}

/// Takes a tag that changes nothing shown from the front of the text, if one stands there.
bool TakeStyleTag(std::string_view& text) {
  for (const std::string_view tag : kStyleTags) {
    if (text.starts_with(tag)) {
      text.remove_prefix(tag.size());
      return true;
    }
  }
  if (text.starts_with(kSizeClosingTag)) {
    text.remove_prefix(kSizeClosingTag.size());
    return true;
  }
  if (!text.starts_with(kSizeTag)) return false;
  const std::size_t end = text.find('>');
  if (end == std::string_view::npos || !IsSize(text.substr(kSizeTag.size(), end - kSizeTag.size()))) return false;
  text.remove_prefix(end + 1);
  return true;
}

/// Takes a tag from the front of the text, if one stands there, and keeps the stack of open colours.
bool TakeTag(std::string_view& text, std::vector<Color>& open) {
  if (TakeStyleTag(text)) return true;
  if (text.starts_with(kClosingTag) && !open.empty()) {
    text.remove_prefix(kClosingTag.size());
    open.pop_back();
    return true;
  }
  if (!text.starts_with(kOpeningTag)) return false;
  const std::size_t end = text.find('>');
  const std::string_view value = text.substr(kOpeningTag.size(), end - kOpeningTag.size());
  if (end == std::string_view::npos || !IsColor(value)) return false;
  open.push_back(Color::FromText(value));
  text.remove_prefix(end + 1);
  return true;
}

bool IsSpace(char32_t code) { return code == ' ' || code == '\t'; }

/// Chinese and Japanese put no spaces between words, so a line may end between any two of their letters.
bool IsWrittenWithoutSpaces(char32_t code) {
  return (code >= 0x3040 && code <= 0x30FF) || (code >= 0x3400 && code <= 0x4DBF) ||
         (code >= 0x4E00 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
         (code >= 0x20000 && code <= 0x3FFFF);
}

/// Opening brackets and quotes stay with what follows them.
bool Opens(char32_t code) {
  return hb_unicode_general_category(hb_unicode_funcs_get_default(), code) ==
         HB_UNICODE_GENERAL_CATEGORY_OPEN_PUNCTUATION;
}

/// A line of those scripts may end before a letter or an opening bracket of theirs, but never before the mark that
/// ends a phrase, nor after an opening bracket.
bool MayBreakBefore(char32_t before, char32_t next) {
  const bool wideBracket = ((next >= 0x3000 && next <= 0x303F) || (next >= 0xFF00 && next <= 0xFFEF)) && Opens(next);
  return (IsWrittenWithoutSpaces(next) || wideBracket) && !IsSpace(before) && !Opens(before);
}

/// Controls, joiners, direction marks and variation selectors.
bool IsInvisible(char32_t code) {
  return code < ' ' || (code >= 0x200B && code <= 0x200F) || (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF;
}

/// The font's own space is so narrow that the outlines of two words run together.
constexpr float kSpaceStretch = 1.45f;

/// A mark belongs with the character before it, in its face where that face can draw it.
bool IsMark(char32_t code) {
  if (code < 0x80) return false;
  switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), code)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
      return true;
    default:
      return false;
  }
}

/// Whether the face draws the mark after the letter, alone or, as shaping will try first, in one with it.
bool Draws(const platform::Typeface& face, char32_t letter, char32_t mark) {
  hb_codepoint_t composed = 0;
  return face.Has(mark) || (hb_unicode_compose(hb_unicode_funcs_get_default(), letter, mark, &composed) &&
                            face.Has(static_cast<char32_t>(composed)));
}

/// Joiners, direction marks and the like steer the shaping of their neighbours and are never drawn, so they stay in
/// the run they stand in, whatever the face.
bool IsIgnorable(char32_t code) {
  // No ASCII character is a format character.
  return IsInvisible(code) || (code >= 0x80 && hb_unicode_general_category(hb_unicode_funcs_get_default(), code) ==
                                                   HB_UNICODE_GENERAL_CATEGORY_FORMAT);
}

/// Common and inherited characters, such as spaces, digits and marks, take the script of the run they are in.
std::optional<hb_script_t> ScriptOf(char32_t code) {
  if (code < 0x80)
    return (code | 0x20) >= U'a' && (code | 0x20) <= U'z' ? std::optional(HB_SCRIPT_LATIN) : std::nullopt;
  const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), code);
  if (script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN) return std::nullopt;
  return script;
}

/// Runs longer than this, such as the paragraphs of a long notice, are shaped a word at a time, and each word once:
/// shaping a paragraph of 20,000 characters whole took half of its layout. A word is shaped with the spaces after it
/// and without its neighbours, which makes no difference where a space parts them. Labels are shaped whole.
constexpr std::size_t kLongRun = 256;
/// Words shaped before the store of them is emptied, to start again.
constexpr std::size_t kMostWords = 8192;

/// Words already shaped, by face, left to right, with clusters counted from the word's start.
struct ShapedWords {
  struct Key {
    const platform::Typeface* face;
    std::u32string codes;
    bool operator==(const Key&) const = default;
  };
  struct Hash {
    std::size_t operator()(const Key& key) const {
      return std::hash<std::u32string>()(key.codes) ^ std::hash<const void*>()(key.face) << 1;
    }
  };
  std::unordered_map<Key, std::vector<platform::ShapedGlyph>, Hash> words;
};

/// As `Typeface::Shape`, the glyphs of `codes[begin, end)` in the order they are drawn.
std::vector<platform::ShapedGlyph> ShapeRun(const platform::Typeface& face, std::u32string_view codes,
                                            std::size_t begin, std::size_t end, bool rightToLeft) {
  // Right-to-left letters are never in our face, the one face that takes spaces, so such a run is a single word.
  if (end - begin <= kLongRun || rightToLeft) return face.Shape(codes, begin, end, rightToLeft);
  std::vector<std::pair<std::size_t, std::size_t>> words;
  for (std::size_t start = begin; start < end;) {
    std::size_t stop = start;
    while (stop < end && !IsSpace(codes[stop])) ++stop;
    while (stop < end && IsSpace(codes[stop])) ++stop;
    words.emplace_back(start, stop);
    start = stop;
  }
  auto& shaped = Global<ShapedWords>().words;
  std::vector<platform::ShapedGlyph> glyphs;
  glyphs.reserve(end - begin);
  for (const auto& [start, stop] : words) {
    ShapedWords::Key key{&face, std::u32string(codes.substr(start, stop - start))};
    auto known = shaped.find(key);
    if (known == shaped.end()) {
      if (shaped.size() >= kMostWords) shaped.clear();
      std::vector<platform::ShapedGlyph> word = face.Shape(key.codes, 0, key.codes.size(), false);
      known = shaped.emplace(std::move(key), std::move(word)).first;
    }
    for (platform::ShapedGlyph glyph : known->second) {
      glyph.cluster += start;
      glyphs.push_back(glyph);
    }
  }
  return glyphs;
}

/// The glyphs of the run's characters `[low, high]`. Shaping keeps a run's clusters in the order its glyphs are
/// drawn, rising for a run that reads left to right and falling for one that reads right to left, so they are found
/// by halving instead of by a pass over a run that may be a whole paragraph long, on every line.
std::span<const TextLayout::Glyph> GlyphsOf(const TextLayout::Run& run, std::size_t low, std::size_t high) {
  const std::vector<TextLayout::Glyph>& glyphs = run.glyphs;
  const bool rising = glyphs.empty() || glyphs.front().character <= glyphs.back().character;
  const auto before = [&](const TextLayout::Glyph& glyph) {
    return rising ? glyph.character < low : glyph.character > high;
  };
  const auto within = [&](const TextLayout::Glyph& glyph) {
    return rising ? glyph.character <= high : glyph.character >= low;
  };
  const auto begin = std::partition_point(glyphs.begin(), glyphs.end(), before);
  return {begin, std::partition_point(begin, glyphs.end(), within)};
}

}  // namespace

TextLayout::TextLayout(std::string_view text, bool richText) {
  std::vector<Color> open;
  characters.reserve(text.size());
  while (!text.empty()) {
    if (richText && TakeTag(text, open)) continue;
    Character character{TakeCharacter(text)};
    if (IsSpace(character.code)) character.code = ' ';
    if (!open.empty()) character.color = open.back();
    characters.push_back(character);
  }
  bidiTypes.resize(characters.size(), FRIBIDI_TYPE_BS);
  levels.resize(characters.size(), 0);
  paragraphDirections.resize(characters.size(), FRIBIDI_PAR_LTR);
  for (std::size_t begin = 0, end = 0; end <= characters.size(); ++end) {
    if (end < characters.size() && characters[end].code != '\n') continue;
    Shape(begin, end);
    begin = end + 1;
  }
  Wrap(0);
}

void TextLayout::Shape(std::size_t begin, std::size_t end) {
  const auto length = static_cast<FriBidiStrIndex>(end - begin);
  std::u32string codes(length, 0);
  for (std::size_t i = begin; i < end; ++i) codes[i - begin] = characters[i].code;

  // The paragraph reads in the direction of its first letter that has one.
  const auto* unicode = reinterpret_cast<const FriBidiChar*>(codes.data());
  std::vector<FriBidiBracketType> brackets(length);
  fribidi_get_bidi_types(unicode, length, bidiTypes.data() + begin);
  fribidi_get_bracket_types(unicode, length, bidiTypes.data() + begin, brackets.data());
  FriBidiParType direction = FRIBIDI_PAR_ON;
  if (length > 0 && fribidi_get_par_embedding_levels_ex(bidiTypes.data() + begin, brackets.data(), length, &direction,
                                                        levels.data() + begin) == 0) {
    std::fill_n(levels.begin() + static_cast<std::ptrdiff_t>(begin), length, 0);
    direction = FRIBIDI_PAR_LTR;
  }
  const std::size_t through = std::min(end + 1, characters.size());
  std::fill(paragraphDirections.begin() + static_cast<std::ptrdiff_t>(begin),
            paragraphDirections.begin() + static_cast<std::ptrdiff_t>(through), direction);
  if (end < characters.size()) levels[end] = FRIBIDI_DIR_TO_LEVEL(direction);

  // A run ends where the face, the direction or the script changes.
  Font& font = Global<Font>();
  std::vector<const platform::Typeface*> faces(length);
  for (std::size_t runBegin = begin; runBegin < end;) {
    std::optional<hb_script_t> script;
    std::size_t runEnd = runBegin;
    for (; runEnd < end; ++runEnd) {
      const char32_t code = characters[runEnd].code;
      const platform::Typeface* before = runEnd > begin ? faces[runEnd - 1 - begin] : nullptr;
      const bool clings =
          before && (IsIgnorable(code) || (IsMark(code) && Draws(*before, characters[runEnd - 1].code, code)));
      const platform::Typeface* face = clings ? before : IsIgnorable(code) ? &font.Primary() : &font.FaceFor(code);
      faces[runEnd - begin] = face;
      const std::optional<hb_script_t> own = ScriptOf(code);
      if (runEnd > runBegin && (face != faces[runBegin - begin] || levels[runEnd] != levels[runBegin] ||
                                (script && own && *own != *script))) {
        break;
      }
      if (!script) script = own;
    }
    const platform::Typeface& face = *faces[runBegin - begin];
    Run& run = runs.emplace_back(Run{runBegin, runEnd});
    run.glyphs.reserve(runEnd - runBegin);
    for (const platform::ShapedGlyph& shaped :
         ShapeRun(face, codes, runBegin - begin, runEnd - begin, FRIBIDI_LEVEL_IS_RTL(levels[runBegin]))) {
      const std::size_t owner = begin + shaped.cluster;
      Character& character = characters[owner];
      if (IsInvisible(character.code)) continue;
      const float advance = shaped.advance * (character.code == ' ' ? kSpaceStretch : 1);
      character.advance += advance;
      run.glyphs.push_back({&font.Find(face, shaped.index), advance, shaped.offset, owner});
    }
    runBegin = runEnd;
  }
}

bool TextLayout::Wrap(float maxWidth) {
  const bool wordsWhole = Break(maxWidth);
  LineUp();
  return wordsWhole;
}

bool TextLayout::Break(float maxWidth, std::size_t maxLines) {
  bool wordsWhole = true;
  lines.clear();
  Line line;
  // The line as it would be if it ended after its last whole word.
  Line toLastWord;
  while (line.end < characters.size() && (maxLines == 0 || lines.size() <= maxLines)) {
    const Character& next = characters[line.end];
    const bool first = line.end == line.begin;
    const float width = line.width + next.advance;
    const char32_t before = first ? 0 : characters[line.end - 1].code;
    if (!first && MayBreakBefore(before, next.code)) toLastWord = line;
    if (next.code == '\n') {
      lines.push_back(line);
      line = toLastWord = {line.end + 1, line.end + 1};
    } else if (maxWidth > 0 && width > maxWidth + kSlack && !first && !IsSpace(next.code)) {
      const bool hasWord = toLastWord.end > line.begin;
      wordsWhole &= hasWord;
      std::size_t resume = lines.emplace_back(hasWord ? toLastWord : line).end;
      while (IsSpace(characters[resume].code)) ++resume;
      line = toLastWord = {resume, resume};
    } else {
      if (!first && IsSpace(next.code) && !IsSpace(before)) toLastWord = line;
      line = {line.begin, line.end + 1, width};
      if (!first && next.code == '-') toLastWord = line;
    }
  }
  lines.push_back(line);
  drawn.clear();
  return wordsWhole;
}

void TextLayout::LineUp() {
  drawn.clear();
  drawn.reserve(characters.size());
  for (Line& line : lines) LineUp(line);
}

void TextLayout::LineUp(Line& line) {
  line.drawnBegin = line.drawnEnd = drawn.size();
  const auto length = static_cast<FriBidiStrIndex>(line.end - line.begin);
  if (length == 0) return;

  // FriBidi puts the line's characters in the order they are seen, trailing spaces taking the paragraph's direction.
  const auto from = static_cast<std::ptrdiff_t>(line.begin);
  std::vector<FriBidiLevel> seen(levels.begin() + from, levels.begin() + from + length);
  std::vector<FriBidiStrIndex> order(length);
  std::iota(order.begin(), order.end(), 0);
  if (fribidi_reorder_line(0, bidiTypes.data() + line.begin, length, 0, paragraphDirections[line.begin], seen.data(),
                           nullptr, order.data()) == 0) {
    std::iota(order.begin(), order.end(), 0);
  }
  for (std::size_t i = line.begin; i < line.end; ++i) {
    characters[i].rightToLeft = FRIBIDI_LEVEL_IS_RTL(seen[i - line.begin]);
    characters[i].x = NAN;
  }

  // Each stretch of one run that reads on in one direction is drawn with its shaped glyphs, in their order.
  const auto runOf = [this](std::size_t character) {
    return std::ranges::upper_bound(runs, character, {}, &Run::begin) - runs.begin() - 1;
  };
  float x = 0;
  for (FriBidiStrIndex start = 0; start < length;) {
    const std::size_t first = line.begin + order[start];
    const auto run = runOf(first);
    FriBidiStrIndex stop = start + 1;
    const std::ptrdiff_t step = stop < length ? order[stop] - order[start] : 1;
    const auto inRun = [&](std::size_t character) { return character >= runs[run].begin && character < runs[run].end; };
    while (stop < length && (step == 1 || step == -1) && order[stop] - order[stop - 1] == step &&
           inRun(line.begin + order[stop])) {
      ++stop;
    }
    const auto [low, high] = std::minmax(first, line.begin + order[stop - 1]);
    for (const Glyph& glyph : GlyphsOf(runs[run], low, high)) {
      Character& owner = characters[glyph.character];
      if (std::isnan(owner.x)) owner.x = x;
      drawn.push_back({&glyph, x});
      x += glyph.advance;
    }
    start = stop;
  }
  line.drawnEnd = drawn.size();

  // A character without glyphs of its own stands where the caret after the one before it would.
  for (std::size_t i = line.begin; i < line.end; ++i) {
    if (!std::isnan(characters[i].x)) continue;
    const Character* before = i > line.begin ? &characters[i - 1] : nullptr;
    characters[i].x = !before ? 0 : before->rightToLeft ? before->x : before->x + before->advance;
  }
}

float TextLayout::CaretX(std::size_t character) const {
  for (const Line& line : lines) {
    if (character > line.end) continue;
    if (character < line.end) {
      const Character& next = characters[character];
      return next.rightToLeft ? next.x + next.advance : next.x;
    }
    if (line.begin == line.end) return 0;
    const Character& last = characters[line.end - 1];
    return last.rightToLeft ? last.x : last.x + last.advance;
  }
  return 0;
}

float TextLayout::Width() const { return std::ranges::max(lines, {}, &Line::width).width; }

std::string WithoutTags(std::string_view text) {
  std::string plain;
  std::vector<Color> open;
  while (!text.empty()) {
    if (TakeTag(text, open)) continue;
    plain += text.front();
    text.remove_prefix(1);
  }
  return plain;
}

}  // namespace engine
