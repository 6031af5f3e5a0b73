#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sqlite3.h>

#include "platform/store.h"

namespace platform {

/// A table of a `Store`, as it holds it in memory.
struct StoredTable {
  Store::Table table;
  std::map<std::string, Store::Value, std::less<>> values;
  /// The keys whose value or absence the file does not hold yet.
  std::set<std::string, std::less<>> changed;
  bool lostSome = false;
  /// The former file was found and read whole, or read as far as its damage lets it.
  bool formerRead = false;
  /// The former file was damaged, and is set aside rather than removed. The file keeps that too, for a later start.
  bool formerDamaged = false;
};
using StoredTables = std::vector<StoredTable>;

class SqliteError : public std::runtime_error {
 public:
  SqliteError(int code, const char* message) : std::runtime_error(message), code(code) {}

  /// The statements are fixed, so that one which does not compile has met a table that is not ours.
  bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

 private:
  int code;
};

/// Has `watcher` called just before each commit of any connection, with the number of that commit in this process.
void WatchStoreCommits(std::function<void(long count)> watcher);

/// A store's SQLite file, open. Every failure is a `SqliteError`.
class StoreConnection {
 public:
  using Values = decltype(StoredTable::values);
  /// Tables by name, and where to add what they hold.
  using Targets = std::vector<std::pair<std::string, Values*>>;

  /// Opens `file` for writing. The tables that it lacks are made in one commit, each with what `tables` holds for it
  /// and what its former file held.
  static std::unique_ptr<StoreConnection> ForWriting(const std::filesystem::path& file, StoredTables& tables);
  /// Adds what can still be read of a file that cannot be used in the normal way.
  static void Salvage(const std::filesystem::path& file, const Targets& tables);
  static Targets TargetsOf(StoredTables& tables);

  StoreConnection(const std::string& name, int flags);

  void ReadAll(StoredTables& tables);
  /// Adds the rows of `table` whose keys `values` lacks.
  void ReadTable(std::string_view table, Values& values);
  bool HasTable(std::string_view name);
  /// Whether the file was there but held no values, not even an empty table of them.
  bool FoundEmpty() const { return foundEmpty; }
  /// Whether the former file of the `table`-th table was damaged when it moved in, in this start or an earlier one.
  bool FormerDamaged(std::size_t table) const { return (damagedFormers >> table & 1u) != 0; }
  /// Finds the damage that reading the values does not meet, in the index and the free pages.
  void Verify();
  /// Moves what the journal holds into the file itself, on disk, and empties the journal.
  void Checkpoint();
  /// Copies what the journal holds into the file itself, on disk. The next commit then writes the journal from its
  /// start again.
  void Fold();
  /// Whether the journal has grown so large that it must be folded now.
  bool JournalFull() const;
  /// Makes the file hold what each table's values hold under its changed keys, in one transaction.
  void Write(const StoredTables& tables);

 private:
  struct Release {
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Release>;

  /// `created`: the file was made just now.
  static std::unique_ptr<StoreConnection> ForWriting(const std::filesystem::path& file, StoredTables& tables,
                                                     bool created);
  void MakeTables(const std::vector<std::size_t>& missing, StoredTables& tables);
  /// Adds the statements that write the table named `name`, after those of the tables before it.
  void PrepareWrites(std::string_view name);
  /// Writes what the `index`-th table holds under its changed keys.
  void WriteChanged(const StoredTable& table, std::size_t index);
  void InTransaction(const std::function<void()>& writes);
  void Put(const Statement& statement, const std::string& key, const Store::Value& value);
  static bool IsFailure(int result);
  int Check(int result) const;
  /// The system's word for a failure of the disk, such as "No space left on device", says more than SQLite's.
  std::string Reason(int result) const;
  void Execute(const char* sql);
  Statement Prepare(const char* sql);
  std::uint32_t ReadDamagedFormers();
  static int CountJournal(void* self, sqlite3*, const char*, int pages);
  void Run(const Statement& statement, const std::string& key);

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

}  // namespace platform
