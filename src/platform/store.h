#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

namespace platform {

class StoreConnection;
struct StoredTable;

/// Values by key in one SQLite file, in one or more key spaces, each a table of its own. Reads come from memory; a
/// change is written at once, whole or not at all.
///
/// The disk never stops the game. A damaged file is set aside as "<name>.damaged" and what could be read of it is
/// kept. A change that cannot be written, as on a full disk, holds in memory and is tried again with the next change
/// and at `FoldJournal`, as at a pause, on a connection opened afresh, until a commit writes all that was held. Each
/// such trouble is logged once. Safe on any thread.
class Store {
 public:
  using Bytes = std::vector<std::uint8_t>;
  using Value = std::variant<std::int64_t, double, std::string, Bytes>;

  /// One key space of the file.
  struct Table {
    std::string name;
    /// A file of one space, as an older build kept it, whose values move into this table when the table is made: not
    /// before all of it can be read, so that the store does not write while another copy of the game holds it. It is
    /// removed once the file holds its values, or set aside when it was damaged, which the file remembers.
    std::filesystem::path former = {};
  };

  /// The values of one table.
  class Space {
   public:
    bool Has(std::string_view key) const;
    std::optional<Value> Get(std::string_view key) const;
    /// Empty too for a value of another kind.
    template <class Kind>
    std::optional<Kind> Get(std::string_view key) const {
      std::optional<Value> value = Get(key);
      if (!value || !std::holds_alternative<Kind>(*value)) return std::nullopt;
      return std::get<Kind>(std::move(*value));
    }
    void Set(std::string_view key, Value value);
    void Delete(std::string_view key);
    void Clear();
    /// Whether the table was found damaged or emptied, so that some of what it held may be gone.
    bool LostSome() const;

   private:
    friend class Store;
    Space(Store& store, std::size_t table) : store(&store), table(table) {}

    Store* store;
    std::size_t table;
  };

  /// A file of one table.
  explicit Store(std::filesystem::path file);
  Store(std::filesystem::path file, std::vector<Table> tables);
  ~Store();

  /// The `table`-th of the tables given at construction.
  Space In(std::size_t table) const { return Space(const_cast<Store&>(*this), table); }

  // These act on the first table.
  bool Has(std::string_view key) const { return In(0).Has(key); }
  std::optional<Value> Get(std::string_view key) const { return In(0).Get(key); }
  template <class Kind>
  std::optional<Kind> Get(std::string_view key) const {
    return In(0).Get<Kind>(key);
  }
  void Set(std::string_view key, Value value) { In(0).Set(key, std::move(value)); }
  void Delete(std::string_view key) { In(0).Delete(key); }
  void Clear() { In(0).Clear(); }
  bool LostSome() const { return In(0).LostSome(); }

  /// What `changes` sets and deletes, in every table, reaches the file when it ends: all of it or none. When `changes`
  /// throws, what it changed on this thread is undone, here and on disk, and the exception goes on.
  void Together(const std::function<void()>& changes);
  /// Whether the file holds every change made so far but those of a `Together` under way. False from a failed commit
  /// until a later one writes what it held.
  bool Keeps() const;
  /// Copies the commits of the journal into the file itself, which takes some milliseconds: for a moment when the
  /// player waits anyway, such as a level's loading. Otherwise that is done after a commit once the journal is large.
  /// What earlier commits could not write is tried again first. Within a `Together`, it is done once that commits.
  /// A fold that fails only slows the commits, and is told as that.
  void FoldJournal();

  /// Has `watcher` called just before each commit that writes to a store's file, on the thread that commits, with the
  /// number of that commit in this process (the first is 1). An empty watcher stops the calls. For tests that stop
  /// the game in the middle of its saves.
  static void WatchCommits(std::function<void(long count)> watcher);

 private:
  /// What a key held before the `Together` under way changed it.
  struct Undo {
    std::optional<Value> value;
    bool wasChanged;
  };
  using UndoLog = std::map<std::pair<std::size_t, std::string>, Undo>;

  void Open();
  void StartAfresh(std::string_view reason);
  /// Ends a start afresh that was cut short.
  void PutFreshFileInPlace();
  /// Keeps what a key holds before the `Together` under way changes it on its own thread.
  void Remember(std::size_t table, std::string_view key);
  void Revert(const UndoLog& log);
  void WriteChanges();
  /// Writes what the keys of `changed` hold, in one commit. False when that fails.
  bool Commit();
  /// Opens the file for writing after its connection failed, or could not be made, keeping the connection that there
  /// was until another opens. False when no other opens yet.
  bool OpenAgain();
  /// Folds the journal, which only slows the commits when it fails.
  void Fold();
  void ReportTrouble(std::string_view reason);

  const std::filesystem::path file;
  mutable std::mutex mutex;
  /// In memory, and the same in the file but for their changed keys (`store_connection.h`).
  std::vector<StoredTable> spaces;
  /// Null when the file could not be opened.
  std::unique_ptr<StoreConnection> connection;
  /// The calls of `Together` that are under way.
  int holds = 0;
  /// For each call of `Together` under way, by thread, what its changes replaced.
  std::map<std::thread::id, std::vector<UndoLog>> undoLogs;
  bool troubleReported = false;
  /// The last commit failed, or the file could not be opened, so that some changes are held in memory only.
  bool failing = false;
  /// False when the file could not be opened and nothing of it was read, so that writing would replace what it holds.
  bool mayOpenAgain = true;
  /// The journal is to be folded once no `Together` is under way.
  bool foldDue = false;
};

}  // namespace platform
