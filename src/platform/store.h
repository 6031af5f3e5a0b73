#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// Values by key in one SQLite file. Reads come from memory; a change is written at once, whole or not at all.
///
/// The disk never stops the game. A damaged file is set aside as "<name>.damaged" and what could be read of it is
/// kept. A change that cannot be written holds for this run and is tried again with the next one. Each such trouble
/// is logged once. Safe on any thread.
class Store {
 public:
  using Bytes = std::vector<std::uint8_t>;
  using Value = std::variant<std::int64_t, double, std::string, Bytes>;

  explicit Store(std::filesystem::path file);
  ~Store();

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
  /// What `changes` sets and deletes reaches the file when it ends: all of it or none.
  void Together(const std::function<void()>& changes);
  /// Whether the file holds every change made so far but those of a `Together` under way.
  bool Keeps() const;
  /// Whether the file was found damaged or emptied, so that some of what it held may be gone.
  bool LostSome() const;

  /// For tests that stop the process between two commits: `watcher` hears, on the committing thread and just before
  /// each commit of any store, the number of that commit in this process, from 1. Set it before any store is opened.
  static void WatchCommits(std::function<void(long count)> watcher);

 private:
  class Connection;

  void Open();
  void StartAfresh(std::string_view reason);
  void WriteChanges();
  void ReportTrouble(std::string_view reason);

  const std::filesystem::path file;
  mutable std::mutex mutex;
  std::map<std::string, Value, std::less<>> values;
  /// The keys whose value or absence the file does not hold yet.
  std::set<std::string, std::less<>> changed;
  /// Null when the file could not be opened.
  std::unique_ptr<Connection> connection;
  /// The calls of `Together` that are under way.
  int holds = 0;
  bool troubleReported = false;
  bool lostSome = false;
};

}  // namespace platform
