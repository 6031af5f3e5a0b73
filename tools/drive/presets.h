#pragma once

#include <string>
#include <vector>

namespace zantrix {

// Each assignment is "key=JSON". A faulty one throws `DataError`, which names the option.

/// Sets remote-configuration values, as if an earlier run had fetched them.
void PresetConfig(const std::vector<std::string>& assignments);

/// Sets fields of the record's game data. An object changes only the members that it names.
void PresetRecord(const std::vector<std::string>& assignments);

}  // namespace zantrix
