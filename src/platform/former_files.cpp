#include "platform/former_files.h"

#include "platform/log.h"

namespace platform {

namespace fs = std::filesystem;

fs::path WithSuffix(fs::path file, std::string_view suffix) { return file += suffix; }

void RemoveWithJournals(const fs::path& file) {
  std::error_code mayBeMissing;
  fs::remove(WithSuffix(file, "-wal"), mayBeMissing);
  fs::remove(WithSuffix(file, "-shm"), mayBeMissing);
  fs::remove(file, mayBeMissing);
}

void SetAside(const fs::path& file) {
  const fs::path aside = WithSuffix(file, ".damaged");
  std::error_code mayBeMissing;
  if (fs::exists(file, mayBeMissing)) {
    fs::remove(WithSuffix(aside, "-wal"), mayBeMissing);
    fs::rename(file, aside);
  }
  // Done last, so that doing it all again after a kill finds the journal still to move.
  fs::rename(WithSuffix(file, "-wal"), WithSuffix(aside, "-wal"), mayBeMissing);
  fs::remove(WithSuffix(file, "-shm"), mayBeMissing);
}

std::optional<std::string> ReadFormer(StoredTable& table) {
  const fs::path& former = table.table.former;
  std::error_code mayBeMissing;
  if (table.formerRead || former.empty() || !fs::exists(former, mayBeMissing)) return std::nullopt;
  try {
    StoreConnection old(former.string(), SQLITE_OPEN_READWRITE);
    if (!old.HasTable(kFormerTable)) {
      table.lostSome = table.formerRead = true;
      Log::Error("{} was empty: what it held is lost", former.string());
      return std::nullopt;
    }
    StoreConnection::Values read;
    old.ReadTable(kFormerTable, read);
    old.Verify();
    // What it holds takes the place of what was salvaged of it at an earlier try, but not of what the game has changed
    // since.
    for (auto& [key, value] : read) {
      if (!table.changed.contains(key)) table.values.insert_or_assign(key, std::move(value));
    }
    table.formerRead = true;
    return std::nullopt;
  } catch (const SqliteError& error) {
    // What can be read now serves the game meanwhile, but for what the game has changed since, deletions too.
    StoreConnection::Values salvaged;
    StoreConnection::Salvage(former, {{std::string(kFormerTable), &salvaged}});
    for (auto& [key, value] : salvaged) {
      if (!table.changed.contains(key)) table.values.try_emplace(key, std::move(value));
    }
    if (!error.IsDamage()) return fmt::format("{} cannot be read yet: {}", former.string(), error.what());
    table.lostSome = table.formerDamaged = table.formerRead = true;
    Log::Error("{} is damaged ({}): it is kept as {}, and what can be read of it is kept", former.string(),
               error.what(), WithSuffix(former.filename(), ".damaged").string());
    return std::nullopt;
  }
}

void RemoveFormerFiles(const StoredTables& tables, const StoreConnection& connection) {
  for (std::size_t index = 0; index < tables.size(); ++index) {
    const StoredTable& table = tables[index];
    const fs::path& former = table.table.former;
    std::error_code mayBeMissing;
    // A kill in the midst of setting a file aside leaves its journal alone.
    if (former.empty() ||
        (!fs::exists(former, mayBeMissing) && !fs::exists(WithSuffix(former, "-wal"), mayBeMissing))) {
      continue;
    }
    try {
      // The table is in the file, so that the file holds all that the former file held.
      table.formerDamaged || connection.FormerDamaged(index) ? SetAside(former) : RemoveWithJournals(former);
    } catch (const std::runtime_error& error) {
      Log::Warning("{} stays, though its values have moved: {}", former.string(), error.what());
    }
  }
}

}  // namespace platform
