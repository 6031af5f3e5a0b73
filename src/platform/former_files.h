#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/store_connection.h"

namespace platform {

// The files beside a store's file: its journals, what a damaged file leaves, and the files of one key space each that
// builds before the tables kept.

/// The table of a file of one key space, as every build before the tables had it.
inline constexpr std::string_view kFormerTable = "entries";

std::filesystem::path WithSuffix(std::filesystem::path file, std::string_view suffix);

/// Removes a file and its journals, the main file last, so that a file is never left without the journal it needs.
void RemoveWithJournals(const std::filesystem::path& file);

/// Keeps a file that cannot be used, with its journal, beside it under "<name>.damaged". Safe to do again after a kill
/// at any step.
void SetAside(const std::filesystem::path& file);

/// Adds the values of a table's former file that are not in it yet. Says why when the file is there but cannot be
/// read yet, for a reason other than damage, such as another copy of the game that holds it.
std::optional<std::string> ReadFormer(StoredTable& table);

/// Removes the former files of tables that `connection`'s file holds, or sets aside those that were damaged.
void RemoveFormerFiles(const StoredTables& tables, const StoreConnection& connection);

}  // namespace platform
