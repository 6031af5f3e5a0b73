/*
 * Resolves parameters in authored text. Lookup runs from the innermost scope outwards through
 * `outer`, so an inner value hides an outer one of the same name. Substitute walks a whole
 * Document and uses Interpolate for its texts and keys; a name that no scope knows fails at the
 * place where it was written.
 */
#include "engine/assets/scope.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/assets/address.h"
#include "engine/core/global.h"

namespace engine {
namespace {

struct PaletteScope : Scope {
  PaletteScope() {
    // Read directly and without substitution, because Assets::ReadData would itself ask for the
    // palette.
    const Document palette = ReadDocument(DataAddress("Palette"));
    for (const Document& entry : palette.Entries()) Set(entry);
  }
};

bool IsWholeParameter(std::string_view text) {
  // "$size_2" qualifies; "$2" and "$a-b" do not.
  return text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1])) &&
         std::ranges::all_of(text.substr(1), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

}  // namespace

const Scope& Scope::Palette() { return Global<PaletteScope>(); }

const Document* Scope::Find(std::string_view name) const {
  if (const auto found = values.find(name); found != values.end()) return &found->second;
  return outer ? outer->Find(name) : nullptr;
}

const Document& Scope::Lookup(std::string_view name, const Document& where) const {
  const Document* value = Find(name);
  if (!value) where.Fail(fmt::format("unknown parameter or colour \"{}\"", name));
  return *value;
}

std::string Scope::Interpolate(std::string_view text, const Document& where) const {
  if (IsWholeParameter(text)) return Lookup(text.substr(1), where).Text();

  std::string result;
  // With w as 20, "${w}px" becomes "20px" and "$$5" becomes "$5". Inside longer text a name needs
  // braces: the dollar in "a$w" stays as written.
  for (std::size_t dollar; (dollar = text.find('$')) != std::string_view::npos;) {
    result += text.substr(0, dollar);
    text.remove_prefix(dollar);
    if (text.starts_with("${")) {
      const std::size_t close = text.find('}');
      if (close == std::string_view::npos) where.Fail("\"${\" is never closed");
      result += Lookup(text.substr(2, close - 2), where).Text();
      text.remove_prefix(close + 1);
    } else {
      result += '$';
      text.remove_prefix(text.starts_with("$$") ? 2 : 1);
    }
  }
  return result += text;
}

Document Scope::Substitute(const Document& document) const {
  Document result;
  // A whole parameter brings in its complete value, which may be a list or map, along with the
  // file and line where that value was written.
  if (IsWholeParameter(document.text)) {
    result = Lookup(std::string_view(document.text).substr(1), document);
  } else {
    result = {document.kind, {}, Interpolate(document.text, document), {}, document.source, document.line};
    result.children.reserve(document.children.size());
    for (const Document& child : document.children) result.children.push_back(Substitute(child));
  }
  // The key belongs to the place of use: color: $accent stays an entry named "color".
  result.key = Interpolate(document.key, document);
  return result;
}

}  // namespace engine
