#pragma once

#include <map>
#include <string>

#include "engine/assets/document.h"

namespace engine {

/// The values that `$name` stands for at one place in an authored file.
class Scope {
 public:
  explicit Scope(const Scope* outer = nullptr) : outer(outer) {}

  /// The outermost scope: the named colours.
  static const Scope& Palette();

  void Set(const Document& entry) { values[entry.key] = entry; }
  const Document* Find(std::string_view name) const;
  /// A copy with every parameter replaced by its value.
  Document Substitute(const Document& document) const;
  /// The same for a text written at `where`.
  std::string Interpolate(std::string_view text, const Document& where) const;

 private:
  const Document& Lookup(std::string_view name, const Document& where) const;

  const Scope* outer;
  std::map<std::string, Document, std::less<>> values;
};

}  // namespace engine
