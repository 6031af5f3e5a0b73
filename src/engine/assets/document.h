#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A value of a YAML file that remembers where it was written.
struct Document {
  enum class Kind { Null, Scalar, List, Map };

  static Document Parse(std::string_view yaml, std::string sourceName);
  static Document Read(const std::filesystem::path& file, std::string sourceName);

  bool IsNull() const { return kind == Kind::Null; }
  bool IsScalar() const { return kind == Kind::Scalar; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }

  // These fail for a value of another kind; null counts as an empty one of any.
  const std::string& Text() const;
  const std::vector<Document>& Items() const;
  const std::vector<Document>& Entries() const;

  const Document* Find(std::string_view entryKey) const;
  Document* Find(std::string_view entryKey);
  /// Fails at the first entry that has none of these keys.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;
  /// Lays another value over this one: maps merge, anything else replaces.
  void Merge(Document other);

  /// Throws `DataError` with this value's file and line.
  [[noreturn]] void Fail(std::string_view why) const;

  Kind kind = Kind::Null;
  /// Its key, when it is an entry of a map.
  std::string key;
  std::string text;
  std::vector<Document> children;
  std::shared_ptr<const std::string> source;
  int line = 0;
};

}  // namespace engine
