/*
 * Keeps one built mesh per model name in a global table, so that references to the same name share
 * it by pointer.
 */
#include "engine/render/mesh.h"

#include <map>

#include <fmt/format.h>

#include "engine/assets/address.h"
#include "engine/assets/assets.h"
#include "engine/core/global.h"
#include "engine/render/model.h"

namespace engine {
namespace {

struct BuiltMeshes {
  // A map's entries stay in place as others are added, and the pointers in MeshRef rely on that.
  std::map<std::string, Mesh, std::less<>> byName;
};

const Mesh& Load(std::string_view name) {
  auto& meshes = Global<BuiltMeshes>().byName;
  if (const auto known = meshes.find(name); known != meshes.end()) return known->second;
  const std::string address = fmt::format("{}Art/Models/{}.mesh", kAddressPrefix, name);
  if (!AssetExists(address)) throw DataError(fmt::format("there is no model \"{}\"", name));
  // The right side is evaluated first, so a failed read leaves no empty entry.
  return meshes[std::string(name)] = Assets::ReadData<Model>(address).Build();
}

}  // namespace

MeshRef MeshRef::FromText(std::string_view name) {
  MeshRef ref;
  ref.name = name;
  if (!name.empty()) ref.mesh = &Load(name);
  return ref;
}

}  // namespace engine
