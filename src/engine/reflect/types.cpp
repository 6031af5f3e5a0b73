/*
 * Keeps pointers to class descriptions, found by name or by type id, so a description must outlive
 * the registry.
 */
#include "engine/reflect/types.h"

#include <stdexcept>

namespace engine {

void Types::Add(const RecordType& type) {
  // The name is tested first, so a duplicate throws before the other containers change.
  if (!byName.emplace(type.name, &type).second) throw std::logic_error(type.name + " is registered twice");
  byId.emplace(*type.id, &type);
  all.push_back(&type);
}

const RecordType* Types::Find(std::string_view name) const {
  const auto found = byName.find(name);
  return found == byName.end() ? nullptr : found->second;
}

const RecordType* Types::Find(const std::type_info& id) const {
  const auto found = byId.find(id);
  return found == byId.end() ? nullptr : found->second;
}

}  // namespace engine
