#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"

namespace varnok {

/// The waiting analytics logs on disk, as lines appended to one file: a log as it is queued, "+N" and its JSON, and
/// the numbers of the logs that are done with, "-N". An append costs one write and no wait for the disk, and a kill
/// leaves every line that was written. The start reads every line that it can and writes the file afresh. After a
/// write that fails, as on a full disk, the next change writes the file afresh with all that waits, and appending goes
/// on once that has worked. Safe on any thread.
class LogJournal {
 public:
  /// What the file held at the start.
  struct Contents {
    /// The JSON of each log that waits, oldest first.
    std::vector<std::string> texts;
    /// The lines that could not be read.
    int unreadable = 0;
    /// The fingerprint of what was last taken up from elsewhere.
    std::optional<std::int64_t> takenUp;
  };

  explicit LogJournal(std::filesystem::path file);
  ~LogJournal();
  LogJournal(const LogJournal&) = delete;
  LogJournal& operator=(const LogJournal&) = delete;

  Contents Read() const;
  /// Writes the file afresh with `texts`, numbered from 0, and `takenUp`, and goes on appending to it. Returns whether
  /// the file holds them.
  bool Begin(const std::vector<std::string>& texts, std::optional<std::int64_t> takenUp);
  /// Returns the log's number.
  std::int64_t Add(const std::string& text);
  void Remove(const std::vector<std::int64_t>& numbers);
  /// Writes the file afresh with all that waits if a write has failed since it was last whole, for the moments when
  /// nothing is queued or delivered: a flush and the game's stop.
  void CatchUp();
  /// How many logs wait in the file.
  std::size_t Kept() const;

 private:
  void Append(const std::string& lines);
  /// Writes the file afresh and opens it for appending; returns whether it could. Under `mutex`.
  bool Rewrite(platform::Files::Flush flush);
  void ReportTrouble(const std::string& reason);

  const std::filesystem::path file;
  mutable std::mutex mutex;
  /// The JSON of each log that waits, by number, for writing the file afresh.
  std::map<std::int64_t, std::string> waiting;
  std::optional<std::int64_t> takenUp;
  std::int64_t next = 0;
  /// Bytes appended since the file was last written afresh.
  std::size_t appended = 0;
  /// Open for appending while the file holds all that waits; -1 after a write that failed.
  int descriptor = -1;
  /// From `Begin` on, since the file that a journal finds is only to be read until then.
  bool begun = false;
  /// Since a failure, until the file is whole again.
  bool troubleReported = false;
};

}  // namespace varnok
