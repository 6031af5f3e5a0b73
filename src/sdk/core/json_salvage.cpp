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

/// Deeper than any document that is salvaged nests its objects, and shallow enough for the stack.
constexpr int kDeepest = 16;

struct Item {
  std::string name;
  /// Where the value begins, once the name and the colon before it have read.
  std::size_t valueAt = npos;
  std::string_view value;
  /// Just past the comma or at the closing bracket that follows it.
  std::size_t next = npos;
  bool closes = false;
};

/// The end of the name that begins at `at`, and the name; `npos` when no name reads there.
std::size_t ReadName(std::string_view text, std::size_t at, std::string& name) {
  if (at >= text.size() || text[at] != '"') return npos;
  const std::size_t end = ValueEnd(text, at);
  if (end == npos) return npos;
  const std::optional<engine::Json> read = Parse(text.substr(at, end - at));
  if (!read || !read->is_string()) return npos;
  name = read->get<std::string>();
  return end;
}

/// Reads the item at `at`, a member when `named`. `name` is filled as soon as it reads, even when the value does not.
bool ReadItem(std::string_view text, std::size_t at, bool named, char close, Item& item) {
  if (named) {
    const std::size_t nameEnd = ReadName(text, at, item.name);
    if (nameEnd == npos) return false;
    at = SkipSpace(text, nameEnd);
    if (at >= text.size() || text[at] != ':') return false;
    at = SkipSpace(text, at + 1);
    item.valueAt = at;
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

/// Whether the value at `at` is an object, or was one before its opening brace was changed into a bracket.
bool OpensObject(std::string_view text, std::size_t at) {
  if (at >= text.size()) return false;
  if (text[at] == '{') return true;
  std::string name;
  const std::size_t nameEnd = text[at] == '[' ? ReadName(text, SkipSpace(text, at + 1), name) : npos;
  return nameEnd != npos && SkipSpace(text, nameEnd) < text.size() && text[SkipSpace(text, nameEnd)] == ':';
}

/// How a salvage reads its text; `depth` counts the objects around it.
struct Reading {
  bool named;
  char open, close;
  bool intoObjects;
  int depth;
};

JsonSalvage Salvage(std::string_view text, const Reading& reading);

/// Keeps of the member `item`, whose value is an object that does not read whole, what reads of it. Returns where the
/// value ends, `npos` when the text ends first.
std::size_t SalvageMember(std::string_view text, Item& item, const Reading& reading, JsonSalvage& salvage) {
  const std::size_t end = ValueEnd(text, item.valueAt);
  std::string value(text.substr(item.valueAt, end == npos ? npos : end - item.valueAt));
  // Read as the object it was, whichever bracket closes it.
  value.front() = '{';
  if (end != npos) value.back() = '}';
  const JsonSalvage inner = Salvage(value, {true, '{', '}', true, reading.depth + 1});
  salvage.lost += inner.lost;
  for (const std::string& name : inner.lostNames) salvage.lostNames.push_back(item.name + "." + name);
  if (inner.found.empty()) {
    // An object that kept nothing is lost whole, rather than kept as one that holds nothing.
    if (inner.lost == 0) ++salvage.lost;
    salvage.lostNames.push_back(std::move(item.name));
  } else {
    salvage.found.emplace_back(std::move(item.name), engine::DumpJson(inner.Object()));
  }
  return end;
}

JsonSalvage Salvage(std::string_view text, const Reading& reading) {
  const auto [named, open, close, intoObjects, depth] = reading;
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
    if (intoObjects && depth < kDeepest && OpensObject(text, item.valueAt)) {
      const std::size_t end = SalvageMember(text, item, reading, salvage);
      // An object cut short ends the text.
      if (end == npos) return salvage;
      at = SkipSpace(text, end);
      if (at < text.size() && text[at] == close) return salvage;
      if (at < text.size() && text[at] == ',') {
        at = SkipSpace(text, at + 1);
        continue;
      }
      // What follows the object is no member.
      ++salvage.lost;
      at = NextReadable(text, at, named, close);
      continue;
    }
    ++salvage.lost;
    if (!item.name.empty()) salvage.lostNames.push_back(std::move(item.name));
    at = NextReadable(text, at, named, close);
  }
  // The text ended after a comma, cut short before the closing bracket.
  if (at != npos) ++salvage.lost;
  return salvage;
}

}  // namespace

engine::Json JsonSalvage::Object() const {
  engine::Json object = engine::Json::object();
  for (const auto& [name, value] : found) object[name] = engine::ParseJson(value);
  return object;
}

JsonSalvage SalvageArray(std::string_view text) { return Salvage(text, {false, '[', ']', false, 0}); }

JsonSalvage SalvageObject(std::string_view text, Reach reach) {
  return Salvage(text, {true, '{', '}', reach == Reach::IntoObjects, 0});
}

}  // namespace varnok
