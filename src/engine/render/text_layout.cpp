#include "engine/render/text_layout.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>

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
  return code;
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

/// Controls, joiners, direction marks and variation selectors.
bool IsInvisible(char32_t code) {
  return code < ' ' || (code >= 0x200B && code <= 0x200F) || (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF;
}

float Kerning(const Character& left, const Character& right) {
  if (!left.glyph || !right.glyph || left.glyph->face != right.glyph->face) return 0;
  return left.glyph->face->Kerning(left.glyph->index, right.glyph->index);
}

}  // namespace

TextLayout::TextLayout(std::string_view text, bool richText) {
  std::vector<Color> open;
  while (!text.empty()) {
    if (richText && TakeTag(text, open)) continue;
    Character character{TakeCharacter(text)};
    if (IsSpace(character.code)) character.code = ' ';
    if (!IsInvisible(character.code)) character.glyph = &Global<Font>().Find(character.code);
    if (!characters.empty()) character.kerning = Kerning(characters.back(), character);
    if (!open.empty()) character.color = open.back();
    characters.push_back(character);
  }
  Wrap(0);
}

bool TextLayout::Wrap(float maxWidth) {
  bool wordsWhole = true;
  lines.clear();
  Line line;
  // The line as it would be if it ended after its last whole word.
  Line toLastWord;
  while (line.end < characters.size()) {
    const Character& next = characters[line.end];
    const bool first = line.end == line.begin;
    const float width = line.width + (first ? 0 : next.kerning) + next.Advance();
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
      if (!first && IsSpace(next.code) && !IsSpace(characters[line.end - 1].code)) toLastWord = line;
      line = {line.begin, line.end + 1, width};
      if (!first && next.code == '-') toLastWord = line;
    }
  }
  lines.push_back(line);
  return wordsWhole;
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
