/*
 * Converts YAML into a tree of Document values that carry their line and share one source name, so
 * later stages can report errors where the value was written. Read passes a file's contents to
 * Parse, which turns yaml-cpp exceptions into DataError. The checked accessors underlie Find and
 * AllowOnly, and Merge combines two trees.
 */
#include "engine/assets/document.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "engine/core/fault.h"

namespace engine {
namespace {

// The root has depth 0, so a value 100 levels down is accepted and one at 101 fails.
constexpr int kDeepestNesting = 100;

Document Convert(const YAML::Node& node, const std::shared_ptr<const std::string>& source, int line, int depth) {
  Document document{.source = source, .line = line};
  // An alias can contain itself.
  if (depth > kDeepestNesting) document.Fail("nested too deeply");

  if (node.IsScalar()) {
    document.kind = Document::Kind::Scalar;
    document.text = node.Scalar();
  } else if (node.IsSequence()) {
    document.kind = Document::Kind::List;
    // YAML marks count lines from zero, reported lines from one.
    for (const YAML::Node& item : node)
      document.children.push_back(Convert(item, source, item.Mark().line + 1, depth + 1));
  } else if (node.IsMap()) {
    document.kind = Document::Kind::Map;
    for (const auto& pair : node) {
      // An entry takes the line of its key, since its value may begin further down.
      Document entry = Convert(pair.second, source, pair.first.Mark().line + 1, depth + 1);
      entry.key = pair.first.Scalar();
      if (document.Find(entry.key)) entry.Fail(fmt::format("\"{}\" is given twice", entry.key));
      document.children.push_back(std::move(entry));
    }
  }
  // A null node matches none of the branches and keeps Kind::Null.
  return document;
}

}  // namespace

Document Document::Parse(std::string_view yaml, std::string sourceName) {
  const auto source = std::make_shared<const std::string>(std::move(sourceName));
  try {
    return Convert(YAML::Load(std::string(yaml)), source, 1, 0);
  } catch (const YAML::Exception& error) {
    Document{.source = source, .line = error.mark.line + 1}.Fail(error.msg);
  }
}

Document Document::Read(const std::filesystem::path& file, std::string sourceName) {
  std::ifstream stream(file, std::ios::binary);
  // Opening a directory as a stream succeeds on some platforms, hence the separate test.
  if (!stream || std::filesystem::is_directory(file)) throw DataError(sourceName + ": the file cannot be read");
  std::ostringstream contents;
  contents << stream.rdbuf();
  return Parse(contents.view(), std::move(sourceName));
}

const std::string& Document::Text() const {
  if (!IsScalar() && !IsNull()) Fail("expected a single value");
  return text;
}

const std::vector<Document>& Document::Items() const {
  if (!IsList() && !IsNull()) Fail("expected a list");
  return children;
}

const std::vector<Document>& Document::Entries() const {
  if (!IsMap() && !IsNull()) Fail("expected a map");
  return children;
}

const Document* Document::Find(std::string_view entryKey) const {
  const auto found = std::ranges::find(Entries(), entryKey, &Document::key);
  return found == children.end() ? nullptr : &*found;
}

Document* Document::Find(std::string_view entryKey) {
  return const_cast<Document*>(std::as_const(*this).Find(entryKey));
}

void Document::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const Document& entry : Entries()) {
    if (std::ranges::find(keys, entry.key) == keys.end()) entry.Fail(fmt::format("unknown key \"{}\"", entry.key));
  }
}

void Document::Merge(Document other) {
  // Replacement takes over key and line too, so later errors point at the overriding text. Laying
  // {b: {d: 3}} over {a: 1, b: {c: 2}} gives {a: 1, b: {c: 2, d: 3}}, but laying {b: 3} over it
  // loses c.
  if (!IsMap() || !other.IsMap()) {
    *this = std::move(other);
    return;
  }
  for (Document& entry : other.children) {
    if (Document* own = Find(entry.key)) {
      own->Merge(std::move(entry));
    } else {
      children.push_back(std::move(entry));
    }
  }
}

void Document::Fail(std::string_view why) const {
  throw DataError(fmt::format("{}:{}: {}", source ? *source : "?", line, why));
}

}  // namespace engine
