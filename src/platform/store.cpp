#include "platform/store.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// How long a write waits for another copy of the game that uses the same folder.
constexpr int kBusyMilliseconds = 100;

// In WAL mode a commit is one append, and NORMAL leaves waiting for the disk to the checkpoints: a killed process
// loses nothing, and a power cut at most the last commits.
constexpr const char* kSetUp =
    "PRAGMA synchronous = NORMAL;"
    "PRAGMA journal_mode = WAL;"
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value);";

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

/// Heard before each commit; see `Store::WatchCommits`.
std::function<void(long)> commitWatcher;
std::atomic<long> commitsMade = 0;

fs::path WithSuffix(fs::path file, std::string_view suffix) { return file += suffix; }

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
  using Values = decltype(Store::values);
  using Keys = decltype(Store::changed);

  static std::unique_ptr<Connection> ForWriting(const fs::path& file) {
    const bool created = MakePrivateFile(file);
    auto connection = std::make_unique<Connection>(file.string(), SQLITE_OPEN_READWRITE);
    // A file of ours always holds the table, so one that exists without it has lost what it held, as a file that a
    // crash left empty has.
    connection->foundEmpty = !created && !connection->HasTable();
    connection->Execute(kSetUp);
    if (sqlite3_db_readonly(connection->database.get(), "main")) {
      // When the file's mode is not the reason, its header is.
      const bool writable = faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0;
      if (!writable) throw SqliteError(SQLITE_READONLY, "the file is read-only");
      connection->Check(SQLITE_CORRUPT);
    }
    connection->put = connection->Prepare(
        "INSERT INTO entries (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    connection->erase = connection->Prepare("DELETE FROM entries WHERE key = ?1");
    return connection;
  }

  /// Adds what can still be read of a file that cannot be used in the normal way.
  static void Salvage(const fs::path& file, Values& values) {
    // The first form sees the journal but needs the files beside it; the second needs nothing.
    for (const std::string& name : {file.string(), UntouchableUri(file)}) {
      try {
        Connection connection(name, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        connection.Execute("PRAGMA writable_schema = ON");  // Reads on in a file shorter than its header says.
        return connection.ReadAll(values);
      } catch (const SqliteError& error) {
        Log::Info("Not all of {} could be read: {}", file.string(), error.what());
      }
    }
  }

  Connection(const std::string& name, int flags) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    database.reset(opened);
    Check(result);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
  }

  void ReadAll(Values& values) {
    const Statement rows = Prepare("SELECT key, value FROM entries");
    while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
      if (auto value = ColumnValue(rows.get(), 1)) {
        values.try_emplace(ColumnBytes<std::string>(rows.get(), 0), std::move(*value));
      }
    }
  }

  /// Whether the file was there but held no values, not even an empty table of them.
  bool FoundEmpty() const { return foundEmpty; }

  /// Finds the damage that reading the values does not meet, in the index and the free pages.
  void Verify() {
    const Statement verdict = Prepare("PRAGMA integrity_check(1)");
    Check(sqlite3_step(verdict.get()));
    if (ColumnBytes<std::string>(verdict.get(), 0) != "ok") {
      throw SqliteError(SQLITE_CORRUPT, sqlite3_errstr(SQLITE_CORRUPT));
    }
  }

  /// Makes the file hold what `values` holds under `keys`, in one transaction.
  void Write(const Keys& keys, const Values& values) {
    Execute("BEGIN IMMEDIATE");
    try {
      for (const std::string& key : keys) {
        const auto found = values.find(key);
        found == values.end() ? Run(erase, key) : Put(key, found->second);
      }
      const long count = ++commitsMade;
      if (commitWatcher) commitWatcher(count);
      Execute("COMMIT");
    } catch (const SqliteError&) {
      // Some failures have rolled back already, which makes this one fail.
      sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

 private:
  void Put(const std::string& key, const Value& value) {
    Check(std::visit([this](const auto& held) { return Bind(put.get(), 2, held); }, value));
    Run(put, key);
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

  bool HasTable() {
    const Statement table = Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'entries'");
    return Check(sqlite3_step(table.get())) == SQLITE_ROW;
  }

  void Execute(const char* sql) { Check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr)); }

  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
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
  Statement put;
  Statement erase;
  bool foundEmpty = false;
};

Store::Store(fs::path file) : file(fs::absolute(file)) {
  try {
    Open();
  } catch (const std::runtime_error& error) {
    connection.reset();
    Connection::Salvage(this->file, values);
    const auto* sqliteError = dynamic_cast<const SqliteError*>(&error);
    const std::string reason = AccessProblem(this->file).value_or(error.what());
    std::error_code ignored;
    if (sqliteError && sqliteError->IsDamage()) {
      StartAfresh(error.what());
    } else if (values.empty() && fs::exists(this->file, ignored)) {
      troubleReported = true;
      Log::Error("Cannot open {} ({}): the game goes on without what it holds, and cannot save", this->file.string(),
                 reason);
    } else {
      ReportTrouble(reason);
    }
  }
}

Store::~Store() { WriteChanges(); }

bool Store::Has(std::string_view key) const {
  const std::scoped_lock lock(mutex);
  return values.contains(key);
}

std::optional<Store::Value> Store::Get(std::string_view key) const {
  const std::scoped_lock lock(mutex);
  const auto found = values.find(key);
  return found == values.end() ? std::nullopt : std::optional(found->second);
}

void Store::Set(std::string_view key, Value value) {
  const std::scoped_lock lock(mutex);
  changed.emplace(key);
  values.insert_or_assign(std::string(key), std::move(value));
  WriteChanges();
}

void Store::Delete(std::string_view key) {
  const std::scoped_lock lock(mutex);
  const auto found = values.find(key);
  if (found == values.end()) return;
  changed.emplace(key);
  values.erase(found);
  WriteChanges();
}

void Store::Clear() {
  const std::scoped_lock lock(mutex);
  for (const auto& [key, value] : values) changed.insert(key);
  values.clear();
  WriteChanges();
}

void Store::Together(const std::function<void()>& changes) {
  const auto hold = [this](int step) {
    const std::scoped_lock lock(mutex);
    holds += step;
    WriteChanges();
  };
  hold(1);
  try {
    changes();
  } catch (...) {
    hold(-1);
    throw;
  }
  hold(-1);
}

bool Store::Keeps() const {
  const std::scoped_lock lock(mutex);
  return connection && (holds > 0 || changed.empty());
}

bool Store::LostSome() const {
  const std::scoped_lock lock(mutex);
  return lostSome;
}

void Store::WatchCommits(std::function<void(long count)> watcher) { commitWatcher = std::move(watcher); }

void Store::Open() {
  connection = Connection::ForWriting(file);
  lostSome = connection->FoundEmpty();
  if (lostSome) Log::Error("{} was empty: what it held is lost, and it starts afresh", file.string());
  connection->ReadAll(values);
  connection->Verify();
}

void Store::StartAfresh(std::string_view reason) {
  lostSome = true;
  const fs::path aside = WithSuffix(file, ".damaged");
  try {
    fs::rename(file, aside);
    std::error_code mayBeMissing;
    fs::rename(WithSuffix(file, "-wal"), WithSuffix(aside, "-wal"), mayBeMissing);
    fs::remove(WithSuffix(file, "-shm"), mayBeMissing);
    connection = Connection::ForWriting(file);
  } catch (const std::runtime_error& error) {
    return ReportTrouble(fmt::format("{}, and {}", reason, error.what()));
  }
  Log::Error("{} is damaged ({}): it is kept as {}, and {} of its values could be read", file.string(), reason,
             aside.filename().string(), values.size());
  for (const auto& [key, value] : values) changed.insert(key);
  WriteChanges();
}

void Store::WriteChanges() {
  if (!connection || holds > 0 || changed.empty()) return;
  try {
    connection->Write(changed, values);
    changed.clear();
  } catch (const SqliteError& error) {
    ReportTrouble(error.what());
  }
}

void Store::ReportTrouble(std::string_view reason) {
  if (std::exchange(troubleReported, true)) return;
  Log::Error("Cannot save to {} ({}): the game goes on, but what it cannot save by the time it closes is lost",
             file.string(), reason);
}

}  // namespace platform
