#include "platform/store.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

#include "platform/disk_faults.h"
#include "platform/former_files.h"
#include "platform/log.h"
#include "platform/store_connection.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Why the file or the journals beside it cannot be written, when its mode or its disk says so. SQLite's own account
/// of such a failure names a journal or the last call that it tried.
std::optional<std::string> AccessProblem(const fs::path& file) {
  for (const auto& [path, mode] : {std::pair(file, R_OK | W_OK), std::pair(file.parent_path(), W_OK | X_OK)}) {
    if (faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) != 0 && errno != ENOENT) return std::strerror(errno);
  }
  return std::nullopt;
}

}  // namespace

Store::Store(fs::path file) : Store(std::move(file), {{std::string(kFormerTable)}}) {}

Store::Store(fs::path file, std::vector<Table> tables) : file(fs::absolute(file)) {
  DiskFaults::Install();
  for (Table& table : tables) spaces.push_back({.table = std::move(table)});
  try {
    PutFreshFileInPlace();
    Open();
  } catch (const std::runtime_error& error) {
    connection.reset();
    StoreConnection::Salvage(this->file, StoreConnection::TargetsOf(spaces));
    for (StoredTable& space : spaces) ReadFormer(space);
    const auto* sqliteError = dynamic_cast<const SqliteError*>(&error);
    const std::string reason = AccessProblem(this->file).value_or(error.what());
    const bool nothingRead =
        std::all_of(spaces.begin(), spaces.end(), [](const StoredTable& space) { return space.values.empty(); });
    std::error_code ignored;
    if (sqliteError && sqliteError->IsDamage()) {
      StartAfresh(error.what());
    } else if (nothingRead && fs::exists(this->file, ignored)) {
      // Writing what this run changes would replace what the file holds.
      mayOpenAgain = false;
      troubleReported = true;
      Log::Error("Cannot open {} ({}): the game goes on without what it holds, and cannot save", this->file.string(),
                 reason);
    } else {
      ReportTrouble(reason);
    }
    failing = !connection;
  }
  // Only a file that holds their values lets them go.
  if (connection) RemoveFormerFiles(spaces, *connection);
}

Store::~Store() { WriteChanges(); }

bool Store::Space::Has(std::string_view key) const {
  const std::scoped_lock lock(store->mutex);
  return store->spaces[table].values.contains(key);
}

std::optional<Store::Value> Store::Space::Get(std::string_view key) const {
  const std::scoped_lock lock(store->mutex);
  const auto& values = store->spaces[table].values;
  const auto found = values.find(key);
  return found == values.end() ? std::nullopt : std::optional(found->second);
}

void Store::Space::Set(std::string_view key, Value value) {
  const std::scoped_lock lock(store->mutex);
  store->Remember(table, key);
  StoredTable& space = store->spaces[table];
  space.changed.emplace(key);
  space.values.insert_or_assign(std::string(key), std::move(value));
  store->WriteChanges();
}

void Store::Space::Delete(std::string_view key) {
  const std::scoped_lock lock(store->mutex);
  StoredTable& space = store->spaces[table];
  const auto found = space.values.find(key);
  if (found == space.values.end()) return;
  store->Remember(table, key);
  space.changed.emplace(key);
  space.values.erase(found);
  store->WriteChanges();
}

void Store::Space::Clear() {
  const std::scoped_lock lock(store->mutex);
  StoredTable& space = store->spaces[table];
  for (const auto& [key, value] : space.values) {
    store->Remember(table, key);
    space.changed.insert(key);
  }
  space.values.clear();
  store->WriteChanges();
}

bool Store::Space::LostSome() const {
  const std::scoped_lock lock(store->mutex);
  return store->spaces[table].lostSome;
}

void Store::Together(const std::function<void()>& changes) {
  const std::thread::id thread = std::this_thread::get_id();
  {
    const std::scoped_lock lock(mutex);
    ++holds;
    undoLogs[thread].emplace_back();
  }
  // Ends this call's hold, undoing its changes or handing what they replaced to the call around it.
  const auto release = [&](bool undo) {
    const std::scoped_lock lock(mutex);
    std::vector<UndoLog>& logs = undoLogs[thread];
    UndoLog log = std::move(logs.back());
    logs.pop_back();
    if (undo) {
      Revert(log);
    } else if (!logs.empty()) {
      // The call around this one undoes these changes too, back to what was there before either began.
      logs.back().merge(log);
    }
    if (logs.empty()) undoLogs.erase(thread);
    --holds;
    WriteChanges();
  };
  try {
    changes();
  } catch (...) {
    release(true);
    throw;
  }
  release(false);
}

bool Store::Keeps() const {
  const std::scoped_lock lock(mutex);
  return connection && !failing &&
         (holds > 0 ||
          std::all_of(spaces.begin(), spaces.end(), [](const StoredTable& space) { return space.changed.empty(); }));
}

void Store::WatchCommits(std::function<void(long count)> watcher) { WatchStoreCommits(std::move(watcher)); }

void Store::Open() {
  connection = StoreConnection::ForWriting(file, spaces);
  if (connection->FoundEmpty()) {
    for (StoredTable& space : spaces) space.lostSome = space.lostSome || !space.formerRead;
    Log::Error("{} was empty: what it held is lost, and it starts afresh", file.string());
  }
  connection->ReadAll(spaces);
  connection->Verify();
}

void Store::StartAfresh(std::string_view reason) {
  for (StoredTable& space : spaces) space.lostSome = true;
  // The new file is made whole beside the damaged one and then takes its place, so that a kill on the way loses
  // nothing: the next start finds either the damaged file, to read again, or the new one, to put in place.
  const fs::path building = WithSuffix(file, ".building");
  std::size_t count = 0;
  try {
    RemoveWithJournals(building);
    {
      const std::unique_ptr<StoreConnection> built = StoreConnection::ForWriting(building, spaces);
      built->Checkpoint();
    }
    std::error_code mayBeMissing;
    fs::remove(WithSuffix(building, "-shm"), mayBeMissing);
    if (fs::exists(WithSuffix(building, "-wal"))) throw std::runtime_error("the new file keeps a journal");
    fs::rename(building, WithSuffix(file, ".new"));
    PutFreshFileInPlace();
    connection = StoreConnection::ForWriting(file, spaces);
  } catch (const std::runtime_error& error) {
    return ReportTrouble(fmt::format("{}, and {}", reason, error.what()));
  }
  for (StoredTable& space : spaces) {
    count += space.values.size();
    space.changed.clear();
  }
  Log::Error("{} is damaged ({}): it is kept as {}, and {} of its values could be read", file.string(), reason,
             WithSuffix(file.filename(), ".damaged").string(), count);
}

void Store::PutFreshFileInPlace() {
  const fs::path fresh = WithSuffix(file, ".new");
  std::error_code mayBeMissing;
  if (!fs::exists(fresh, mayBeMissing)) return;
  SetAside(file);
  fs::rename(fresh, file);
}

void Store::Remember(std::size_t table, std::string_view key) {
  const auto found = undoLogs.find(std::this_thread::get_id());
  if (found == undoLogs.end()) return;
  const StoredTable& space = spaces[table];
  const auto value = space.values.find(key);
  found->second.back().try_emplace(
      {table, std::string(key)},
      Undo{value == space.values.end() ? std::nullopt : std::optional(value->second), space.changed.contains(key)});
}

void Store::Revert(const UndoLog& log) {
  for (const auto& [where, undo] : log) {
    StoredTable& space = spaces[where.first];
    if (undo.value) {
      space.values.insert_or_assign(where.second, *undo.value);
    } else {
      space.values.erase(where.second);
    }
    if (!undo.wasChanged) space.changed.erase(where.second);
  }
}

void Store::WriteChanges() {
  if (holds > 0) return;
  const bool anyChanged =
      std::any_of(spaces.begin(), spaces.end(), [](const StoredTable& space) { return !space.changed.empty(); });
  if (anyChanged) {
    if (!connection && !OpenAgain()) return;
    bool written = Commit();
    // A connection that has met a full disk may never write again, even once there is room, as when SQLite's shared
    // memory could not be made whole. The failed one is kept until another opens, as it keeps that memory for the
    // other copies of the game that read the file.
    if (!written && failing && OpenAgain()) written = Commit();
    if (!written) {
      failing = true;
      return;
    }
    for (StoredTable& space : spaces) space.changed.clear();
  }
  if (!connection) return;
  if (std::exchange(failing, false) && std::exchange(troubleReported, false)) {
    Log::Info("{} saves again: it holds every change made so far", file.string());
  }
  if (connection->JournalFull() || std::exchange(foldDue, false)) Fold();
}

bool Store::Commit() {
  try {
    connection->Write(spaces);
    return true;
  } catch (const SqliteError& error) {
    ReportTrouble(error.what());
    return false;
  }
}

bool Store::OpenAgain() {
  if (!mayOpenAgain) return false;
  const bool replacing = connection != nullptr;
  try {
    if (!replacing) PutFreshFileInPlace();
    connection = StoreConnection::ForWriting(file, spaces);
  } catch (const SqliteError& error) {
    if (replacing || !error.IsDamage()) return false;
    // A start afresh that the disk cut short is made again now.
    StartAfresh(error.what());
    if (!connection) return false;
  } catch (const std::runtime_error&) {
    // Told already, when the first commit failed.
    return false;
  }
  RemoveFormerFiles(spaces, *connection);
  return true;
}

void Store::FoldJournal() {
  const std::scoped_lock lock(mutex);
  // Within a `Together`, such as the save that loads the next level, once that has committed.
  foldDue = true;
  WriteChanges();
}

void Store::Fold() {
  try {
    connection->Fold();
  } catch (const SqliteError& error) {
    // Only a slower commit comes of it; the next fold tries again.
    Log::Warning("Cannot fold the journal of {} into it: {}", file.string(), error.what());
  }
}

void Store::ReportTrouble(std::string_view reason) {
  if (std::exchange(troubleReported, true)) return;
  Log::Error("Cannot save to {} ({}): the game goes on, holding what it cannot save, and tries again at each change",
             file.string(), reason);
}

}  // namespace platform
