/*
 * Finds the asset folder and turns its files into templates, scenes and typed data, cached by full
 * address in the global Loaded. A template goes from Document to NodePlan to dormant nodes, and
 * Spawn copies the result. Data has its palette names substituted and is then read into a typed
 * value; only CachedData keeps that value.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <map>
#include <typeindex>

#include <fmt/format.h>

#include "engine/assets/address.h"
#include "engine/assets/scope.h"
#include "engine/assets/template_builder.h"
#include "engine/assets/value_reader.h"
#include "engine/core/global.h"
#include "platform/program.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Data is keyed by type as well as address, so one file read as two types gives two separate
// objects.
struct Loaded {
  std::map<std::string, Ref<Node>> templates;
  std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> data;
};

fs::path FindRoot() {
  const fs::path start = platform::ProgramFolder();
  for (fs::path folder = start;; folder = folder.parent_path()) {
    if (fs::is_directory(folder / "assets" / "Zantrix")) return folder / "assets";
    // The topmost folder is its own parent, which ends the climb.
    if (folder == folder.parent_path()) throw DataError("there is no assets folder in or above " + start.string());
  }
}

/// `entry` is set before the fields are read, so that templates may refer to each other.
Node& Build(const Document& document, std::string name, Ref<Node>& entry) {
  // The builder keeps pointers into this plan, so it must live until ReadFields has returned.
  const NodePlan plan = NodePlan::Compose(document, std::move(name));
  entry = Node::CreateDormant(plan.name);
  try {
    TemplateBuilder builder;
    builder.BuildShape(plan, *entry);
    builder.ReadFields();
  } catch (const DataError&) {
    entry->DestroyNow();
    throw;
  }
  return *entry;
}

Ref<Node> Load(const std::string& fullAddress) {
  // Building may load further templates and insert them here; a std::map keeps this reference
  // valid meanwhile. A missing file leaves the entry null, so the next call looks for it again.
  Ref<Node>& entry = Global<Loaded>().templates[fullAddress];
  if (!entry && AssetExists(fullAddress)) Build(ReadDocument(fullAddress), fs::path(fullAddress).stem(), entry);
  return entry;
}

Node& Require(const std::string& fullAddress) {
  const Ref<Node> loaded = Load(fullAddress);
  if (!loaded) throw DataError(fmt::format("there is no \"{}\"", fullAddress));
  return *loaded;
}

}  // namespace

const fs::path& Assets::Root() {
  static const fs::path root = FindRoot();
  return root;
}

fs::path Assets::File(std::string_view address) {
  if (address.starts_with(kAddressPrefix)) address.remove_prefix(kAddressPrefix.size());
  return Root() / "Zantrix" / address;
}

std::vector<std::string> Assets::List(std::string_view folder) {
  std::vector<std::string> addresses;
  std::error_code missing;
  // With an error code, a folder that cannot be opened gives an empty range instead of an
  // exception.
  for (const auto& entry : fs::recursive_directory_iterator(File(folder), missing)) {
    if (!entry.is_regular_file()) continue;
    addresses.push_back(std::string(kAddressPrefix) + entry.path().lexically_relative(File("")).generic_string());
  }
  std::ranges::sort(addresses);
  return addresses;
}

Ref<Node> Assets::LoadTemplate(std::string_view address) { return Load(TemplateAddress(address)); }

Node& Assets::Spawn(std::string_view address, Node* parent) {
  return Instantiate(Require(TemplateAddress(address)), parent);
}

Node& Assets::ParseTemplate(std::string_view yaml) {
  Ref<Node> entry;
  return Build(Document::Parse(yaml, "text"), "Template", entry);
}

// Returns the cached tree itself, so a change made to it shows in later calls.
Node& Assets::LoadScene(std::string_view name) { return Require(SceneAddress(name)); }

bool Assets::HasData(std::string_view address) { return AssetExists(DataAddress(address)); }

const void* Assets::CachedData(std::string_view address, const Type& type, std::shared_ptr<void> (*create)()) {
  std::shared_ptr<void>& entry = Global<Loaded>().data[{DataAddress(address), *type.id}];
  if (!entry) {
    // The value is stored only once it has been read completely; if reading throws, the entry
    // stays null and the next call starts afresh.
    std::shared_ptr<void> value = create();
    ReadData(address, type, value.get());
    entry = std::move(value);
  }
  return entry.get();
}

void Assets::ReadData(std::string_view address, const Type& type, void* value) {
  ReadValue(Scope::Palette().Substitute(ReadDocument(DataAddress(address))), type, value);
}

void Assets::ParseData(std::string_view yaml, const Type& type, void* value) {
  ReadValue(Scope::Palette().Substitute(Document::Parse(yaml, "text")), type, value);
}

}  // namespace engine
