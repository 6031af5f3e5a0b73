#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "sdk/analytics/log_journal.h"
#include "sdk/analytics/log_wrapper.h"
#include "sdk/core/queue.h"
#include "sdk/core/singleton.h"

namespace varnok {

/// Keeps logs in a queue and posts them in one batch every 15 seconds. Each log is an entry of its own in the logs'
/// journal from the moment it is queued to the moment the service has taken or rejected it, so that a log outlives a
/// kill until then, and leaves the disk the moment it is known delivered.
class LogSendService : public VSingleton<LogSendService> {
 public:
  using Wrappers = std::vector<std::shared_ptr<LogWrapper>>;

  /// Below the persistent data folder.
  static constexpr auto kLogsFile = "data/Sdk/Logs.txt";

  /// Takes up what the last run left.
  LogSendService();

  /// Main thread. Starts flushing.
  void Start();

  /// On any thread. A full queue drops its oldest.
  void Enqueue(std::shared_ptr<LogWrapper> wrapper);
  /// Oldest first, without those that are being posted.
  Wrappers Waiting() const;
  /// How many logs the journal holds: those that wait and those on their way.
  std::size_t Kept() const { return file.Kept(); }

  /// Posts what waits, blocking its thread. What fails goes back to the queue. Posts nothing while the game is
  /// stopped: a stopped game is often killed soon after, and a post that a kill cuts short is posted again. Stopped or
  /// not, first writes the journal whole if a write to it has failed since it last was.
  void FlushQueue();

 private:
  static constexpr std::size_t kQueueSize = 100;

  /// A log and the number of its entry in the file.
  struct Entry {
    std::int64_t number = 0;
    std::shared_ptr<LogWrapper> wrapper;
  };
  using Entries = std::vector<Entry>;

  void LoadRequests();
  /// Adds to `contents` the logs that an older build kept in the data pool, unless they have joined the journal
  /// already, and returns whether the pool held any.
  static bool TakeUpPoolQueue(LogJournal::Contents& contents);
  /// Queues an entry that is on the disk already; one that the bound drops leaves the disk with it.
  void Requeue(Entry entry);
  /// Ends the posting of `entries`, one log or a `batch`: delivered ones leave the disk, the others wait again.
  void Settle(const Entries& entries, bool delivered, bool batch);

  LogJournal file;
  VLimitQueue<Entry> waitingQueue{kQueueSize};
  /// Keeps the journal's entries in the order of the queue.
  std::mutex numbering;
  /// From the game's stop to its continuation.
  std::atomic<bool> stopped = false;
};

}  // namespace varnok
