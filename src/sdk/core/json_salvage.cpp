#include "sdk/core/json_salvage.h"

#include <nlohmann/json.hpp>

#include "engine/core/fault.h"
#include "engine/reflect/json.h"

namespace varnok {
namespace {

constexpr auto npos = std::string_view::npos;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::size_t SkipSpace(std::string_view text, std::size_t at) {
  while (at < text.size() && IsSpace(text[at])) ++at;
  return at;
}

/// Where the value that begins at `at` ends, judged by its quotes and brackets alone; `npos` when the text ends first.
std::size_t ValueEnd(std::string_view text, std::size_t at) {
  if (at >= text.size()) return npos;
  const char first = text[at];
  if (first == '"' || first == '{' || first == '[') {
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = at; i < text.size(); ++i) {
      const char c = text[i];
      if (quoted) {
        if (c == '\\') {
          ++i;
        } else if (c == '"') {
          quoted = false;
          if (depth == 0) return i + 1;
        }
      } else if (c == '"') {
        quoted = true;
      } else if (c == '{' || c == '[') {
        ++depth;
      } else if ((c == '}' || c == ']') && --depth == 0) {
        return i + 1;
      }
    }
    return npos;
  }
  std::size_t end = at;
  while (end < text.size() && !IsSpace(text[end]) && text[end] != ',' && text[end] != ']' && text[end] != '}') ++end;
  return end == at ? npos : end;
}

std::optional<engine::Json> Parse(std::string_view text) {
  try {
    return engine::ParseJson(text);
  } catch (const engine::DataError&) {
    return std::nullopt;
  }
}

struct Item {
  std::string name;
  std::string_view value;
  /// Just past the comma or at the closing bracket that follows it.
  std::size_t next = npos;
  bool closes = false;
};

/// Reads the item at `at`, a member when `named`. `name` is filled as soon as it reads, even when the value does not.
bool ReadItem(std::string_view text, std::size_t at, bool named, char close, Item& item) {
  if (named) {
    if (at >= text.size() || text[at] != '"') return false;
    const std::size_t nameEnd = ValueEnd(text, at);
    if (nameEnd == npos) return false;
    const std::optional<engine::Json> name = Parse(text.substr(at, nameEnd - at));
    if (!name || !name->is_string()) return false;
    item.name = name->get<std::string>();
    at = SkipSpace(text, nameEnd);
    if (at >= text.size() || text[at] != ':') return false;
    at = SkipSpace(text, at + 1);
  }
  const std::size_t end = ValueEnd(text, at);
  if (end == npos) return false;
  const std::size_t after = SkipSpace(text, end);
  // An item that the text's end or a stray character follows may have been cut short.
  if (after >= text.size() || (text[after] != ',' && text[after] != close)) return false;
  item.value = text.substr(at, end - at);
  if (!Parse(item.value)) return false;
  item.closes = text[after] == close;
  item.next = item.closes ? after : SkipSpace(text, after + 1);
  return true;
}

/// The start of the first item after `from` that reads.
std::size_t NextReadable(std::string_view text, std::size_t from, bool named, char close) {
  for (std::size_t comma = text.find(',', from); comma != npos; comma = text.find(',', comma + 1)) {
    const std::size_t start = SkipSpace(text, comma + 1);
    Item item;
    if (ReadItem(text, start, named, close, item)) return start;
  }
  return npos;
}

JsonSalvage Salvage(std::string_view text, bool named, char open, char close) {
  JsonSalvage salvage;
  std::size_t at = SkipSpace(text, 0);
  if (at >= text.size() || text[at] != open) {
    salvage.lost = 1;
    return salvage;
  }
  at = SkipSpace(text, at + 1);
  if (at < text.size() && text[at] == close) return salvage;
  while (at != npos && at < text.size()) {
    Item item;
    if (ReadItem(text, at, named, close, item)) {
      salvage.found.emplace_back(std::move(item.name), std::string(item.value));
      if (item.closes) return salvage;
      at = item.next;
      continue;
    }
    ++salvage.lost;
    if (!item.name.empty()) salvage.lostNames.push_back(std::move(item.name));
    at = NextReadable(text, at, named, close);
  }
  return salvage;
}

}  // namespace

JsonSalvage SalvageArray(std::string_view text) { return Salvage(text, false, '[', ']'); }

JsonSalvage SalvageObject(std::string_view text) { return Salvage(text, true, '{', '}'); }

}  // namespace varnok
