#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "sdk/analytics/log_wrapper.h"
#include "sdk/core/queue.h"
#include "sdk/core/singleton.h"

namespace varnok {

/// Keeps logs in a queue and posts them in one batch every 15 seconds. The data pool holds a copy of every log that
/// waits or is on its way, which reaches the file at the end of the frame in which the queue changed, so that a log
/// outlives a kill until it has been delivered or rejected.
class LogSendService : public VSingleton<LogSendService> {
 public:
  using Wrappers = std::vector<std::shared_ptr<LogWrapper>>;

  /// Main thread. Takes up what the last run left, and starts flushing and keeping.
  void Start();

  /// On any thread. A full queue drops its oldest.
  void Enqueue(std::shared_ptr<LogWrapper> wrapper);
  /// Oldest first, without those that are being posted.
  Wrappers Waiting() const { return waitingQueue.Snapshot(); }

  /// Posts what waits, blocking its thread. What fails goes back to the queue. Posts nothing while the game is stopped:
  /// a stopped game may be killed without a word, and the file that its stop wrote would bring back what was posted.
  void FlushQueue();
  /// Main thread. Copies what waits and what is being posted into the data pool, where the next write of its file
  /// finds it.
  void SaveRequest();
  /// For a log that a stop makes: it reaches the data pool at once, and so the file at this stop.
  void EnqueueAtStop(std::shared_ptr<LogWrapper> wrapper);
  /// At the end of every frame, after all that may log in it: writes the data pool's file when the queue has changed
  /// since it was last copied.
  void KeepChanges();

 private:
  static constexpr std::size_t kQueueSize = 100;

  void LoadRequests();
  /// The head of the queue, which counts as being posted until it is settled.
  std::shared_ptr<LogWrapper> Take();
  /// Ends the posting of `wrappers`, one log or a `batch`: delivered ones are done with, the others wait again.
  void Settle(const Wrappers& wrappers, bool delivered, bool batch);

  VLimitQueue<std::shared_ptr<LogWrapper>> waitingQueue{kQueueSize};
  /// Taken from the queue and not yet settled, oldest first. Guarded by `postingMutex`, which is taken before the
  /// queue's own lock so that a copy never misses a log on its way from one to the other.
  Wrappers posting;
  mutable std::mutex postingMutex;
  /// Set after every change of the queue, cleared before it is copied.
  std::atomic<bool> changed = false;
  /// From the game's stop to its continuation.
  std::atomic<bool> stopped = false;
  /// The JSON of each log that was copied last. Main thread.
  std::map<std::shared_ptr<LogWrapper>, std::string> texts;
};

}  // namespace varnok
