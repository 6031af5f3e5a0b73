/*
 * Keeps the settings as text in one shared map by dotted key, with a second map of the defaults
 * beside it. Building that state reads the settings file and checks each value. Overlay walks
 * another file and passes each entry to Set, which checks the sort and shape of a value before it
 * stores it. Integer and Flag parse the text anew on each call. No lock guards the map, so changes
 * have to end before other threads read.
 */
#include "engine/device/settings.h"

#include <map>
#include <optional>
#include <regex>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/assets/document.h"
#include "engine/core/global.h"
#include "engine/reflect/scalar_text.h"

namespace engine {
namespace {

using Visit = std::function<void(const std::string& key, const Document& value)>;

// Walks nested maps depth first and joins their keys with dots: a map "server" that holds "port"
// is visited as "server.port". Only the leaves are visited, so a map has no value of its own.
void ForEachValue(const Document& map, const std::string& prefix, const Visit& visit) {
  for (const Document& entry : map.Entries()) {
    entry.IsMap() ? ForEachValue(entry, prefix + entry.key + ".", visit) : visit(prefix + entry.key, entry);
  }
}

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

constexpr int kMaxPort = 65535;

// Without a dot rfind gives npos, and npos + 1 wraps to 0, so the whole key is returned.
std::string_view LastPart(std::string_view key) { return key.substr(key.rfind('.') + 1); }

bool IsPort(std::string_view key) {
  const std::string_view name = LastPart(key);
  // The capital letter matters: "gamePort" is a port, "support" is not.
  return name == "port" || name.ends_with("Port");
}

bool IsHost(std::string_view key) { return LastPart(key) == "host"; }

/// A key named so, or one whose default is a web address.
bool IsUrl(std::string_view key, std::string_view byDefault) {
  const std::string_view name = LastPart(key);
  return name == "url" || name.ends_with("Url") || byDefault.starts_with("http://") ||
         byDefault.starts_with("https://");
}

/// A name or an address, without a scheme, a user, a port or a path.
const std::regex kHost(R"([A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?|\[[0-9A-Fa-f:.]+\])");
/// An http or https address: the scheme, the host, the port and what follows.
const std::regex kUrl(R"(https?://([^/:?#@\s]+|\[[^\]\s]+\])(:([0-9]+))?([/?#]\S*)?)");

struct Url {
  std::optional<std::string> port;
  bool hasPath = false;
};

// Empty when the text is no web address. Group 3 is the port without its colon and group 4 begins
// at the first slash, question mark or hash after the host. An address that ends in ":8080/v1"
// gives the port "8080" and hasPath; a lone "/" at the end counts as a path too.
std::optional<Url> ParseUrl(std::string_view text) {
  std::match_results<std::string_view::const_iterator> parts;
  if (!std::regex_match(text.begin(), text.end(), parts, kUrl)) return std::nullopt;
  return Url{.port = parts[3].matched ? std::optional(parts[3].str()) : std::nullopt, .hasPath = parts[4].matched};
}

std::string Quoted(std::string_view key) { return fmt::format("the setting \"{}\"", key); }

void CheckPort(std::string_view key, std::string_view text) {
  const std::optional<int> port = TryParse<int>(text);
  if (!port || *port < 1 || *port > kMaxPort) {
    throw DataError(fmt::format("{} takes a port from 1 to {}, not \"{}\"", Quoted(key), kMaxPort, text));
  }
}

/// Refuses a value that the game could only fail with later, when it first uses it.
void CheckShape(std::string_view key, std::string_view byDefault, std::string_view text) {
  if (IsPort(key)) return CheckPort(key, text);
  if (IsHost(key) && !std::regex_match(text.begin(), text.end(), kHost)) {
    throw DataError(fmt::format("{} takes a host name or address, not \"{}\"", Quoted(key), text));
  }
  // An empty default means that the feature is off unless an address is given.
  if (!IsUrl(key, byDefault) || (text.empty() && byDefault.empty())) return;
  const std::optional<Url> url = ParseUrl(text);
  if (!url) throw DataError(fmt::format("{} takes an http or https address, not \"{}\"", Quoted(key), text));
  if (url->port) CheckPort(key, *url->port);
  // The game adds its own path to an address that comes without one.
  const std::optional<Url> usual = ParseUrl(byDefault);
  // The default sets the rule: a path is refused only where the default is an address without one.
  // With a default that is no address, usual is empty and a path may stand.
  if (usual && !usual->hasPath && url->hasPath) {
    throw DataError(fmt::format("{} takes an address without a path, not \"{}\"", Quoted(key), text));
  }
}

struct Values : std::map<std::string, std::string, std::less<>> {
  Values() {
    ForEachValue(Document::Read(Assets::Root() / "settings.yaml", "assets/settings.yaml"), "",
                 [this](const std::string& key, const Document& value) {
                   try {
                     // While the defaults load, each value serves as its own default, so the rule
                     // about paths cannot refuse it here.
                     CheckShape(key, value.Text(), value.Text());
                   } catch (const DataError& error) {
                     value.Fail(error.what());
                   }
                   emplace(key, value.Text());
                 });
    // Copies only the map part of this object, and has to follow the loading, or the defaults
    // would be empty.
    defaults = *this;
  }

  std::string& At(std::string_view key) {
    const auto found = find(key);
    if (found == end()) throw DataError(fmt::format("there is no setting \"{}\"", key));
    return found->second;
  }

  // Set judges a new value's shape by these and not by the current value, so earlier changes do
  // not shift the rules.
  std::map<std::string, std::string, std::less<>> defaults;
};

}  // namespace

void Settings::Overlay(const std::filesystem::path& file) {
  // Entries are applied one at a time, so those before a refused one have already taken effect.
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
  Values& values = Global<Values>();
  // An unknown key throws here. The assignment comes last, so a refused value leaves the setting
  // as it was.
  std::string& current = values.At(key);
  if (TryParse<bool>(current)) Parse<bool>(key, value);
  if (TryParse<int>(current)) Parse<int>(key, value);
  CheckShape(key, values.defaults.at(std::string(key)), value);
  current = value;
}

// The reference leads to the stored text, which Set overwrites in place.
const std::string& Settings::Text(std::string_view key) { return Global<Values>().At(key); }

int Settings::Integer(std::string_view key) { return Parse<int>(key, Text(key)); }

bool Settings::Flag(std::string_view key) { return Parse<bool>(key, Text(key)); }

}  // namespace engine
