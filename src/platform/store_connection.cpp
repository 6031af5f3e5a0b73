#include "platform/store_connection.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/former_files.h"
#include "platform/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// How long a write waits for another copy of the game that uses the same folder.
constexpr int kBusyMilliseconds = 100;

// In WAL mode a commit is one append, and NORMAL leaves waiting for the disk to the checkpoints: a killed process
// loses nothing, and a power cut at most the last commits. A checkpoint takes milliseconds, too long for a frame, so
// that the journal is folded into the file when the game asks, or once it grows large.
constexpr const char* kSetUp =
    "PRAGMA synchronous = NORMAL;"
    "PRAGMA journal_mode = WAL;"
    "PRAGMA wal_autocheckpoint = 0;";
/// About 16 MB of journal, which a game that never asks to fold it reaches after some thousands of moves.
constexpr int kMostJournalPages = 4000;

/// Table names are the program's own, never outside input; quoting keeps any of them a name.
std::string Quoted(std::string_view name) {
  std::string quoted = "\"";
  for (const char character : name) quoted += character == '"' ? std::string("\"\"") : std::string(1, character);
  return quoted + '"';
}

int Bind(sqlite3_stmt* statement, int index, std::int64_t number) {
  return sqlite3_bind_int64(statement, index, number);
}
int Bind(sqlite3_stmt* statement, int index, double number) { return sqlite3_bind_double(statement, index, number); }
int Bind(sqlite3_stmt* statement, int index, const std::string& text) {
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}
int Bind(sqlite3_stmt* statement, int index, const Store::Bytes& bytes) {
  // An empty vector has no address, which would bind NULL.
  if (bytes.empty()) return sqlite3_bind_zeroblob(statement, index, 0);
  return sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), SQLITE_STATIC);
}

template <class Sequence>
Sequence ColumnBytes(sqlite3_stmt* row, int column) {
  const auto* first = static_cast<const std::uint8_t*>(sqlite3_column_blob(row, column));
  return Sequence(first, first + sqlite3_column_bytes(row, column));
}

std::optional<Store::Value> ColumnValue(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
      return std::int64_t{sqlite3_column_int64(row, column)};
    case SQLITE_FLOAT:
      return sqlite3_column_double(row, column);
    case SQLITE_TEXT:
      return ColumnBytes<std::string>(row, column);
    case SQLITE_BLOB:
      return ColumnBytes<Store::Bytes>(row, column);
    default:
      return std::nullopt;
  }
}

/// SQLite would make the file readable by all; it gives the journals the mode of the file that it finds. False when
/// the file was there already.
bool MakePrivateFile(const fs::path& file) {
  if (const auto error = MakePrivateFolder(file.parent_path())) throw std::system_error(error);
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor >= 0) {
    close(descriptor);
    return true;
  }
  if (errno != EEXIST) throw std::system_error(errno, std::generic_category());
  return false;
}

/// Who `Store::WatchCommits` named, and the commits so far.
struct CommitWatch {
  std::mutex mutex;
  std::function<void(long)> watcher;
  long count = 0;
};

CommitWatch& Watch() {
  static CommitWatch watch;
  return watch;
}

/// Tells the watcher of the commit about to be made.
void BeforeCommit() {
  CommitWatch& watch = Watch();
  std::function<void(long)> watcher;
  long count = 0;
  {
    const std::scoped_lock lock(watch.mutex);
    count = ++watch.count;
    watcher = watch.watcher;
  }
  if (watcher) watcher(count);
}

/// The URI under which SQLite reads a file without writing anything beside it.
std::string UntouchableUri(const fs::path& file) {
  std::string uri = "file:";
  for (const unsigned char character : file.string()) uri += fmt::format("%{:02X}", character);
  return uri + "?immutable=1";
}

}  // namespace

void WatchStoreCommits(std::function<void(long count)> watcher) {
  CommitWatch& watch = Watch();
  const std::scoped_lock lock(watch.mutex);
  watch.watcher = std::move(watcher);
}

std::unique_ptr<StoreConnection> StoreConnection::ForWriting(const fs::path& file, StoredTables& tables) {
  const bool created = MakePrivateFile(file);
  try {
    return ForWriting(file, tables, created);
  } catch (const std::runtime_error&) {
    // A file made here that holds nothing yet, as on a full disk, goes again: a later try makes it afresh, rather than
    // take it for a file whose values could not be read, and a later start finds no loss in it.
    std::error_code mayBeMissing;
    const auto holdsNothing = [&](const fs::path& path) {
      return !fs::exists(path, mayBeMissing) || fs::file_size(path, mayBeMissing) == 0;
    };
    if (created && holdsNothing(file) && holdsNothing(WithSuffix(file, "-wal"))) RemoveWithJournals(file);
    throw;
  }
}

std::unique_ptr<StoreConnection> StoreConnection::ForWriting(const fs::path& file, StoredTables& tables, bool created) {
  auto connection = std::make_unique<StoreConnection>(file.string(), SQLITE_OPEN_READWRITE);
  std::vector<std::size_t> missing;
  for (std::size_t table = 0; table < tables.size(); ++table) {
    if (!connection->HasTable(tables[table].table.name)) missing.push_back(table);
  }
  // A file of ours always holds its first table, so one that exists without it has lost what it held, as a file
  // that a crash left empty has.
  connection->foundEmpty = !created && !missing.empty() && missing.front() == 0;
  // A table that an older build kept in a file of its own is made with the first table, or moved in from that file
  // before the file goes: one missing beside the first, with its former file gone, has lost what it held.
  for (const std::size_t table : missing) {
    StoredTable& stored = tables[table];
    std::error_code mayBeMissing;
    if (created || connection->foundEmpty || stored.table.former.empty() ||
        fs::exists(stored.table.former, mayBeMissing))
      continue;
    stored.lostSome = true;
    Log::Error("The table {} of {} is missing: what it held is lost", stored.table.name, file.string());
  }
  connection->Execute(kSetUp);
  connection->damagedFormers = connection->ReadDamagedFormers();
  sqlite3_wal_hook(connection->database.get(), &StoreConnection::CountJournal, connection.get());
  if (sqlite3_db_readonly(connection->database.get(), "main")) {
    // When the file's mode is not the reason, its header is.
    const bool writable = faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0;
    if (!writable) throw SqliteError(SQLITE_READONLY, "the file is read-only");
    connection->Check(SQLITE_CORRUPT);
  }
  if (!missing.empty()) connection->MakeTables(missing, tables);
  for (const StoredTable& stored : tables) connection->PrepareWrites(stored.table.name);
  return connection;
}

void StoreConnection::Salvage(const fs::path& file, const Targets& tables) {
  // The first form sees the journal but needs the shared memory beside it, which a full disk may refuse. The second
  // sees the journal without it, holding the file for itself a moment, and leaves the journal as it is when it closes.
  // The last needs nothing.
  enum Form { kShared, kAlone, kUntouched };
  for (const Form form : {kShared, kAlone, kUntouched}) {
    try {
      StoreConnection connection(form == kUntouched ? UntouchableUri(file) : file.string(),
                                 (form == kAlone ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) | SQLITE_OPEN_URI);
      if (form == kAlone) {
        connection.Check(sqlite3_db_config(connection.database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
        connection.Execute("PRAGMA locking_mode = EXCLUSIVE");
      }
      connection.Execute("PRAGMA writable_schema = ON");  // Reads on in a file shorter than its header says.
      for (const auto& [table, values] : tables) {
        if (connection.HasTable(table)) connection.ReadTable(table, *values);
      }
      return;
    } catch (const SqliteError& error) {
      Log::Info("Not all of {} could be read: {}", file.string(), error.what());
    }
  }
}

StoreConnection::Targets StoreConnection::TargetsOf(StoredTables& tables) {
  Targets targets;
  for (StoredTable& stored : tables) targets.emplace_back(stored.table.name, &stored.values);
  return targets;
}

StoreConnection::StoreConnection(const std::string& name, int flags) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(name.c_str(), &opened, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  database.reset(opened);
  Check(result);
  sqlite3_busy_timeout(opened, kBusyMilliseconds);
}

void StoreConnection::ReadAll(StoredTables& tables) {
  for (auto& [table, values] : TargetsOf(tables)) ReadTable(table, *values);
}

void StoreConnection::ReadTable(std::string_view table, Values& values) {
  const Statement rows = Prepare(("SELECT key, value FROM " + Quoted(table)).c_str());
  while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
    if (auto value = ColumnValue(rows.get(), 1)) {
      values.try_emplace(ColumnBytes<std::string>(rows.get(), 0), std::move(*value));
    }
  }
}

bool StoreConnection::HasTable(std::string_view name) {
  const Statement table = Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
  // Bound without a copy, so it must outlive the step.
  const std::string bound(name);
  Check(Bind(table.get(), 1, bound));
  return Check(sqlite3_step(table.get())) == SQLITE_ROW;
}

void StoreConnection::Verify() {
  const Statement verdict = Prepare("PRAGMA integrity_check(1)");
  Check(sqlite3_step(verdict.get()));
  if (ColumnBytes<std::string>(verdict.get(), 0) != "ok") {
    throw SqliteError(SQLITE_CORRUPT, sqlite3_errstr(SQLITE_CORRUPT));
  }
}

void StoreConnection::Checkpoint() { Execute("PRAGMA wal_checkpoint(TRUNCATE)"); }

void StoreConnection::Fold() {
  Check(sqlite3_wal_checkpoint_v2(database.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr));
  journalPages = 0;
}

bool StoreConnection::JournalFull() const { return journalPages >= kMostJournalPages; }

void StoreConnection::Write(const StoredTables& tables) {
  InTransaction([&] {
    for (std::size_t table = 0; table < tables.size(); ++table) WriteChanged(tables[table], table);
  });
}

void StoreConnection::PrepareWrites(std::string_view name) {
  const std::string table = Quoted(name);
  puts.push_back(Prepare(
      ("INSERT INTO " + table + " (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value")
          .c_str()));
  erases.push_back(Prepare(("DELETE FROM " + table + " WHERE key = ?1").c_str()));
}

void StoreConnection::WriteChanged(const StoredTable& table, std::size_t index) {
  for (const std::string& key : table.changed) {
    const auto found = table.values.find(key);
    found == table.values.end() ? Run(erases[index], key) : Put(puts[index], key, found->second);
  }
}

void StoreConnection::MakeTables(const std::vector<std::size_t>& missing, StoredTables& tables) {
  bool moved = false;
  InTransaction([&] {
    for (const std::size_t index : missing) {
      StoredTable& stored = tables[index];
      const std::string table = Quoted(stored.table.name);
      Execute(("CREATE TABLE " + table + " (key TEXT PRIMARY KEY NOT NULL, value)").c_str());
      // A table is made only with all that its former file holds, so that a table in the file says that the former
      // file may go.
      if (const auto trouble = ReadFormer(stored)) throw SqliteError(SQLITE_CANTOPEN, trouble->c_str());
      moved = moved || stored.formerRead;
      if (stored.formerDamaged) damagedFormers |= 1u << index;
      const Statement put = Prepare(("INSERT INTO " + table + " (key, value) VALUES (?1, ?2)").c_str());
      for (const auto& [key, value] : stored.values) Put(put, key, value);
    }
    // Kept in the file's header, in the same commit, for the start that finds a damaged former file still there.
    Execute(fmt::format("PRAGMA user_version = {}", damagedFormers).c_str());
    // The tables made hold what the game changed in them since the start. What it changed in the others goes in the
    // same commit, as one set of changes may span the tables.
    for (std::size_t index = 0; index < tables.size(); ++index) {
      PrepareWrites(tables[index].table.name);
      if (std::find(missing.begin(), missing.end(), index) == missing.end()) WriteChanged(tables[index], index);
    }
  });
  puts.clear();
  erases.clear();
  // The former files go once this commit is on disk, not only in the journal.
  if (moved) Execute("PRAGMA wal_checkpoint(FULL)");
}

void StoreConnection::InTransaction(const std::function<void()>& writes) {
  Execute("BEGIN IMMEDIATE");
  try {
    writes();
    BeforeCommit();
    Execute("COMMIT");
  } catch (const SqliteError&) {
    // Some failures have rolled back already, which makes this one fail.
    sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void StoreConnection::Put(const Statement& statement, const std::string& key, const Store::Value& value) {
  Check(std::visit([&](const auto& held) { return Bind(statement.get(), 2, held); }, value));
  Run(statement, key);
}

bool StoreConnection::IsFailure(int result) {
  return result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE;
}

int StoreConnection::Check(int result) const {
  if (IsFailure(result)) throw SqliteError(result, Reason(result).c_str());
  return result;
}

std::string StoreConnection::Reason(int result) const {
  const int primary = result & 0xff;
  const bool fromDisk = primary == SQLITE_IOERR || primary == SQLITE_FULL || primary == SQLITE_CANTOPEN ||
                        primary == SQLITE_READONLY || primary == SQLITE_PERM;
  const int systemError = database && fromDisk ? sqlite3_system_errno(database.get()) : 0;
  return systemError ? std::strerror(systemError) : sqlite3_errstr(result);
}

void StoreConnection::Execute(const char* sql) { Check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr)); }

StoreConnection::Statement StoreConnection::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

std::uint32_t StoreConnection::ReadDamagedFormers() {
  const Statement version = Prepare("PRAGMA user_version");
  Check(sqlite3_step(version.get()));
  return static_cast<std::uint32_t>(sqlite3_column_int64(version.get(), 0));
}

int StoreConnection::CountJournal(void* self, sqlite3*, const char*, int pages) {
  static_cast<StoreConnection*>(self)->journalPages = pages;
  return SQLITE_OK;
}

void StoreConnection::Run(const Statement& statement, const std::string& key) {
  Check(Bind(statement.get(), 1, key));
  const int result = sqlite3_step(statement.get());
  // Resetting forgets the system's error.
  const std::string reason = IsFailure(result) ? Reason(result) : "";
  sqlite3_reset(statement.get());
  sqlite3_clear_bindings(statement.get());
  if (!reason.empty()) throw SqliteError(result, reason.c_str());
}

}  // namespace platform
