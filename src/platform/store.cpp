#include "platform/store.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/disk_faults.h"
#include "platform/files.h"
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

/// The table of a file of one key space, as every build before the tables had it.
constexpr std::string_view kFormerTable = "entries";

/// Table names are the program's own, never outside input; quoting keeps any of them a name.
std::string Quoted(std::string_view name) {
  std::string quoted = "\"";
  for (const char character : name) quoted += character == '"' ? std::string("\"\"") : std::string(1, character);
  return quoted + '"';
}

class SqliteError : public std::runtime_error {
 public:
  SqliteError(int code, const char* message) : std::runtime_error(message), code(code) {}

  /// The statements are fixed, so that one which does not compile has met a table that is not ours.
  bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

 private:
  int code;
};

struct Release {
  void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Release>;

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

/// Why the file or the journals beside it cannot be written, when its mode or its disk says so. SQLite's own account
/// of such a failure names a journal or the last call that it tried.
std::optional<std::string> AccessProblem(const fs::path& file) {
  for (const auto& [path, mode] : {std::pair(file, R_OK | W_OK), std::pair(file.parent_path(), W_OK | X_OK)}) {
    if (faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) != 0 && errno != ENOENT) return std::strerror(errno);
  }
  return std::nullopt;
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

fs::path WithSuffix(fs::path file, std::string_view suffix) { return file += suffix; }

/// Removes a file and its journals, the main file last, so that a file is never left without the journal it needs.
void RemoveWithJournals(const fs::path& file) {
  std::error_code mayBeMissing;
  fs::remove(WithSuffix(file, "-wal"), mayBeMissing);
  fs::remove(WithSuffix(file, "-shm"), mayBeMissing);
  fs::remove(file, mayBeMissing);
}

/// Keeps a file that cannot be used, with its journal, beside it under "<name>.damaged".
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

/// The URI under which SQLite reads a file without writing anything beside it.
std::string UntouchableUri(const fs::path& file) {
  std::string uri = "file:";
  for (const unsigned char character : file.string()) uri += fmt::format("%{:02X}", character);
  return uri + "?immutable=1";
}

}  // namespace

/// The open file. Every failure is a `SqliteError`.
class Store::Connection {
 public:
  using Values = decltype(Keyspace::values);
  using Spaces = decltype(Store::spaces);
  /// Tables by name, and where to add what they hold.
  using Targets = std::vector<std::pair<std::string, Values*>>;

  /// Opens `file` for writing. The tables that it lacks are made in one commit, each with what `spaces` holds for it
  /// and what its former file held.
  static std::unique_ptr<Connection> ForWriting(const fs::path& file, Spaces& spaces) {
    const bool created = MakePrivateFile(file);
    auto connection = std::make_unique<Connection>(file.string(), SQLITE_OPEN_READWRITE);
    std::vector<std::size_t> missing;
    for (std::size_t table = 0; table < spaces.size(); ++table) {
      if (!connection->HasTable(spaces[table].table.name)) missing.push_back(table);
    }
    // A file of ours always holds its first table, so one that exists without it has lost what it held, as a file
    // that a crash left empty has.
    connection->foundEmpty = !created && !missing.empty() && missing.front() == 0;
    connection->Execute(kSetUp);
    connection->damagedFormers = connection->ReadDamagedFormers();
    sqlite3_wal_hook(connection->database.get(), &Connection::CountJournal, connection.get());
    if (sqlite3_db_readonly(connection->database.get(), "main")) {
      // When the file's mode is not the reason, its header is.
      const bool writable = faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0;
      if (!writable) throw SqliteError(SQLITE_READONLY, "the file is read-only");
      connection->Check(SQLITE_CORRUPT);
    }
    if (!missing.empty()) connection->MakeTables(missing, spaces);
    for (const Keyspace& space : spaces) {
      const std::string table = Quoted(space.table.name);
      connection->puts.push_back(
          connection->Prepare(("INSERT INTO " + table +
                               " (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value")
                                  .c_str()));
      connection->erases.push_back(connection->Prepare(("DELETE FROM " + table + " WHERE key = ?1").c_str()));
    }
    return connection;
  }

  /// Adds what can still be read of a file that cannot be used in the normal way.
  static void Salvage(const fs::path& file, const Targets& tables) {
    // The first form sees the journal but needs the files beside it; the second needs nothing.
    for (const std::string& name : {file.string(), UntouchableUri(file)}) {
      try {
        Connection connection(name, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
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

  static Targets TargetsOf(Spaces& spaces) {
    Targets tables;
    for (Keyspace& space : spaces) tables.emplace_back(space.table.name, &space.values);
    return tables;
  }

  Connection(const std::string& name, int flags) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    database.reset(opened);
    Check(result);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
  }

  void ReadAll(Spaces& spaces) {
    for (auto& [table, values] : TargetsOf(spaces)) ReadTable(table, *values);
  }

  void ReadTable(std::string_view table, Values& values) {
    const Statement rows = Prepare(("SELECT key, value FROM " + Quoted(table)).c_str());
    while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
      if (auto value = ColumnValue(rows.get(), 1)) {
        values.try_emplace(ColumnBytes<std::string>(rows.get(), 0), std::move(*value));
      }
    }
  }

  bool HasTable(std::string_view name) {
    const Statement table = Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
    // Bound without a copy, so it must outlive the step.
    const std::string bound(name);
    Check(Bind(table.get(), 1, bound));
    return Check(sqlite3_step(table.get())) == SQLITE_ROW;
  }

  /// Whether the file was there but held no values, not even an empty table of them.
  bool FoundEmpty() const { return foundEmpty; }

  /// Whether the former file of the `table`-th table was damaged when it moved in, in this start or an earlier one.
  bool FormerDamaged(std::size_t table) const { return (damagedFormers >> table & 1u) != 0; }

  /// Finds the damage that reading the values does not meet, in the index and the free pages.
  void Verify() {
    const Statement verdict = Prepare("PRAGMA integrity_check(1)");
    Check(sqlite3_step(verdict.get()));
    if (ColumnBytes<std::string>(verdict.get(), 0) != "ok") {
      throw SqliteError(SQLITE_CORRUPT, sqlite3_errstr(SQLITE_CORRUPT));
    }
  }

  /// Moves what the journal holds into the file itself, on disk, and empties the journal.
  void Checkpoint() { Execute("PRAGMA wal_checkpoint(TRUNCATE)"); }

  /// Copies what the journal holds into the file itself, on disk. The next commit then writes the journal from its
  /// start again.
  void Fold() {
    Check(sqlite3_wal_checkpoint_v2(database.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr));
    journalPages = 0;
  }

  /// Whether the journal has grown so large that it must be folded now.
  bool JournalFull() const { return journalPages >= kMostJournalPages; }

  /// Makes the file hold what each space's values hold under its changed keys, in one transaction.
  void Write(const Spaces& spaces) {
    InTransaction([&] {
      for (std::size_t table = 0; table < spaces.size(); ++table) {
        for (const std::string& key : spaces[table].changed) {
          const auto found = spaces[table].values.find(key);
          found == spaces[table].values.end() ? Run(erases[table], key) : Put(puts[table], key, found->second);
        }
      }
    });
  }

 private:
  void MakeTables(const std::vector<std::size_t>& missing, Spaces& spaces) {
    bool moved = false;
    InTransaction([&] {
      for (const std::size_t index : missing) {
        Keyspace& space = spaces[index];
        const std::string table = Quoted(space.table.name);
        Execute(("CREATE TABLE " + table + " (key TEXT PRIMARY KEY NOT NULL, value)").c_str());
        // A table is made only with all that its former file holds, so that a table in the file says that the
        // former file may go.
        if (const auto trouble = ReadFormer(space)) throw SqliteError(SQLITE_CANTOPEN, trouble->c_str());
        moved = moved || space.formerRead;
        if (space.formerDamaged) damagedFormers |= 1u << index;
        const Statement put = Prepare(("INSERT INTO " + table + " (key, value) VALUES (?1, ?2)").c_str());
        for (const auto& [key, value] : space.values) Put(put, key, value);
      }
      // Kept in the file's header, in the same commit, for the start that finds a damaged former file still there.
      Execute(fmt::format("PRAGMA user_version = {}", damagedFormers).c_str());
    });
    // The former files go once this commit is on disk, not only in the journal.
    if (moved) Execute("PRAGMA wal_checkpoint(FULL)");
  }

  void InTransaction(const std::function<void()>& writes) {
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

  void Put(const Statement& statement, const std::string& key, const Value& value) {
    Check(std::visit([&](const auto& held) { return Bind(statement.get(), 2, held); }, value));
    Run(statement, key);
  }

  static bool IsFailure(int result) { return result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE; }

  int Check(int result) const {
    if (IsFailure(result)) throw SqliteError(result, Reason(result).c_str());
    return result;
  }

  /// The system's word for a failure of the disk, such as "No space left on device", says more than SQLite's.
  std::string Reason(int result) const {
    const int primary = result & 0xff;
    const bool fromDisk = primary == SQLITE_IOERR || primary == SQLITE_FULL || primary == SQLITE_CANTOPEN ||
                          primary == SQLITE_READONLY || primary == SQLITE_PERM;
    const int systemError = database && fromDisk ? sqlite3_system_errno(database.get()) : 0;
    return systemError ? std::strerror(systemError) : sqlite3_errstr(result);
  }

  void Execute(const char* sql) { Check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr)); }

  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
  }

  std::uint32_t ReadDamagedFormers() {
    const Statement version = Prepare("PRAGMA user_version");
    Check(sqlite3_step(version.get()));
    return static_cast<std::uint32_t>(sqlite3_column_int64(version.get(), 0));
  }

  static int CountJournal(void* self, sqlite3*, const char*, int pages) {
    static_cast<Connection*>(self)->journalPages = pages;
    return SQLITE_OK;
  }

  void Run(const Statement& statement, const std::string& key) {
    Check(Bind(statement.get(), 1, key));
    const int result = sqlite3_step(statement.get());
    // Resetting forgets the system's error.
    const std::string reason = IsFailure(result) ? Reason(result) : "";
    sqlite3_reset(statement.get());
    sqlite3_clear_bindings(statement.get());
    if (!reason.empty()) throw SqliteError(result, reason.c_str());
  }

  std::unique_ptr<sqlite3, Release> database;
  /// By table.
  std::vector<Statement> puts;
  std::vector<Statement> erases;
  bool foundEmpty = false;
  /// A bit for each table, by its place, whose former file was found damaged when it moved in.
  std::uint32_t damagedFormers = 0;
  /// In the journal since it was last folded, as the last commit left it.
  int journalPages = 0;
};

Store::Store(fs::path file) : Store(std::move(file), {{std::string(kFormerTable)}}) {}

Store::Store(fs::path file, std::vector<Table> tables) : file(fs::absolute(file)) {
  DiskFaults::Install();
  for (Table& table : tables) spaces.push_back({.table = std::move(table)});
  try {
    PutFreshFileInPlace();
    Open();
  } catch (const std::runtime_error& error) {
    connection.reset();
    Connection::Salvage(this->file, Connection::TargetsOf(spaces));
    for (Keyspace& space : spaces) ReadFormer(space);
    const auto* sqliteError = dynamic_cast<const SqliteError*>(&error);
    const std::string reason = AccessProblem(this->file).value_or(error.what());
    const bool nothingRead =
        std::all_of(spaces.begin(), spaces.end(), [](const Keyspace& space) { return space.values.empty(); });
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
  if (connection) RemoveFormerFiles();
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
  Keyspace& space = store->spaces[table];
  space.changed.emplace(key);
  space.values.insert_or_assign(std::string(key), std::move(value));
  store->WriteChanges();
}

void Store::Space::Delete(std::string_view key) {
  const std::scoped_lock lock(store->mutex);
  Keyspace& space = store->spaces[table];
  const auto found = space.values.find(key);
  if (found == space.values.end()) return;
  store->Remember(table, key);
  space.changed.emplace(key);
  space.values.erase(found);
  store->WriteChanges();
}

void Store::Space::Clear() {
  const std::scoped_lock lock(store->mutex);
  Keyspace& space = store->spaces[table];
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
  return connection && !failing && (holds > 0 || std::all_of(spaces.begin(), spaces.end(), [](const Keyspace& space) {
                                      return space.changed.empty();
                                    }));
}

void Store::WatchCommits(std::function<void(long count)> watcher) {
  CommitWatch& watch = Watch();
  const std::scoped_lock lock(watch.mutex);
  watch.watcher = std::move(watcher);
}

void Store::Open() {
  connection = Connection::ForWriting(file, spaces);
  if (connection->FoundEmpty()) {
    for (Keyspace& space : spaces) space.lostSome = space.lostSome || !space.formerRead;
    Log::Error("{} was empty: what it held is lost, and it starts afresh", file.string());
  }
  connection->ReadAll(spaces);
  connection->Verify();
}

void Store::StartAfresh(std::string_view reason) {
  for (Keyspace& space : spaces) space.lostSome = true;
  // The new file is made whole beside the damaged one and then takes its place, so that a kill on the way loses
  // nothing: the next start finds either the damaged file, to read again, or the new one, to put in place.
  const fs::path building = WithSuffix(file, ".building");
  std::size_t count = 0;
  try {
    RemoveWithJournals(building);
    {
      const std::unique_ptr<Connection> built = Connection::ForWriting(building, spaces);
      built->Checkpoint();
    }
    std::error_code mayBeMissing;
    fs::remove(WithSuffix(building, "-shm"), mayBeMissing);
    if (fs::exists(WithSuffix(building, "-wal"))) throw std::runtime_error("the new file keeps a journal");
    fs::rename(building, WithSuffix(file, ".new"));
    PutFreshFileInPlace();
    connection = Connection::ForWriting(file, spaces);
  } catch (const std::runtime_error& error) {
    return ReportTrouble(fmt::format("{}, and {}", reason, error.what()));
  }
  for (Keyspace& space : spaces) {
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

std::optional<std::string> Store::ReadFormer(Keyspace& space) {
  const fs::path& former = space.table.former;
  std::error_code mayBeMissing;
  if (space.formerRead || former.empty() || !fs::exists(former, mayBeMissing)) return std::nullopt;
  try {
    Connection old(former.string(), SQLITE_OPEN_READWRITE);
    if (!old.HasTable(kFormerTable)) {
      space.lostSome = space.formerRead = true;
      Log::Error("{} was empty: what it held is lost", former.string());
      return std::nullopt;
    }
    old.ReadTable(kFormerTable, space.values);
    old.Verify();
    space.formerRead = true;
    return std::nullopt;
  } catch (const SqliteError& error) {
    // What can be read now serves the game meanwhile.
    Connection::Salvage(former, {{std::string(kFormerTable), &space.values}});
    if (!error.IsDamage()) return fmt::format("{} cannot be read yet: {}", former.string(), error.what());
    space.lostSome = space.formerDamaged = space.formerRead = true;
    Log::Error("{} is damaged ({}): it is kept as {}, and what can be read of it is kept", former.string(),
               error.what(), WithSuffix(former.filename(), ".damaged").string());
    return std::nullopt;
  }
}

void Store::RemoveFormerFiles() {
  for (std::size_t table = 0; table < spaces.size(); ++table) {
    const Keyspace& space = spaces[table];
    const fs::path& former = space.table.former;
    std::error_code mayBeMissing;
    // A kill in the midst of setting a file aside leaves its journal alone.
    if (former.empty() ||
        (!fs::exists(former, mayBeMissing) && !fs::exists(WithSuffix(former, "-wal"), mayBeMissing))) {
      continue;
    }
    try {
      // The table is in the file, so that the file holds all that the former file held.
      space.formerDamaged || connection->FormerDamaged(table) ? SetAside(former) : RemoveWithJournals(former);
    } catch (const std::runtime_error& error) {
      Log::Warning("{} stays, though its values have moved: {}", former.string(), error.what());
    }
  }
}

void Store::Remember(std::size_t table, std::string_view key) {
  const auto found = undoLogs.find(std::this_thread::get_id());
  if (found == undoLogs.end()) return;
  const Keyspace& space = spaces[table];
  const auto value = space.values.find(key);
  found->second.back().try_emplace(
      {table, std::string(key)},
      Undo{value == space.values.end() ? std::nullopt : std::optional(value->second), space.changed.contains(key)});
}

void Store::Revert(const UndoLog& log) {
  for (const auto& [where, undo] : log) {
    Keyspace& space = spaces[where.first];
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
      std::any_of(spaces.begin(), spaces.end(), [](const Keyspace& space) { return !space.changed.empty(); });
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
    for (Keyspace& space : spaces) space.changed.clear();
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
    connection = Connection::ForWriting(file, spaces);
  } catch (const SqliteError& error) {
    if (replacing || !error.IsDamage()) return false;
    // A start afresh that the disk cut short is made again now.
    StartAfresh(error.what());
    if (!connection) return false;
  } catch (const std::runtime_error&) {
    // Told already, when the first commit failed.
    return false;
  }
  RemoveFormerFiles();
  return true;
}

void Store::WriteHeld() {
  const std::scoped_lock lock(mutex);
  WriteChanges();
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
