#include "engine/device/settings.h"

#include <map>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/assets/document.h"
#include "engine/core/global.h"
#include "engine/reflect/scalar_text.h"

namespace engine {
namespace {

using Visit = std::function<void(const std::string& key, const Document& value)>;

void ForEachValue(const Document& map, const std::string& prefix, const Visit& visit) {
  for (const Document& entry : map.Entries()) {
    entry.IsMap() ? ForEachValue(entry, prefix + entry.key + ".", visit) : visit(prefix + entry.key, entry);
  }
}

struct Values : std::map<std::string, std::string, std::less<>> {
  Values() {
    ForEachValue(Document::Read(Assets::Root() / "settings.yaml", "assets/settings.yaml"), "",
                 [this](const std::string& key, const Document& value) { emplace(key, value.Text()); });
  }

  std::string& At(std::string_view key) {
    const auto found = find(key);
    if (found == end()) throw DataError(fmt::format("there is no setting \"{}\"", key));
    return found->second;
  }
};

template <class T>
std::optional<T> TryParse(std::string_view text) {
  try {
    T value{};
    ReadScalar(TypeOf<T>(), &value, text);
    return value;
  } catch (const DataError&) {
    return std::nullopt;
  }
}

template <class T>
T Parse(std::string_view key, std::string_view text) {
  if (const std::optional<T> value = TryParse<T>(text)) return *value;
  throw DataError(fmt::format("the setting \"{}\" takes {}, not \"{}\"", key,
                              std::is_same_v<T, bool> ? "true or false" : "a whole number", text));
}

}  // namespace

void Settings::Overlay(const std::filesystem::path& file) {
  ForEachValue(Document::Read(file, file), "", [](const std::string& key, const Document& value) {
    const std::string& text = value.Text();
    try {
      Set(key, text);
    } catch (const DataError& error) {
      value.Fail(error.what());
    }
  });
}

void Settings::Set(std::string_view key, std::string_view value) {
  std::string& current = Global<Values>().At(key);
  if (TryParse<bool>(current)) Parse<bool>(key, value);
  if (TryParse<int>(current)) Parse<int>(key, value);
  current = value;
}

const std::string& Settings::Text(std::string_view key) { return Global<Values>().At(key); }

int Settings::Integer(std::string_view key) { return Parse<int>(key, Text(key)); }

bool Settings::Flag(std::string_view key) { return Parse<bool>(key, Text(key)); }

}  // namespace engine
