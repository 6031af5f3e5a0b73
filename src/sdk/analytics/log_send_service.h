#pragma once

#include <memory>
#include <vector>

#include "sdk/analytics/log_wrapper.h"
#include "sdk/core/queue.h"
#include "sdk/core/singleton.h"

namespace varnok {

/// Keeps logs in a queue, posts them in one batch every 15 seconds, and carries the unsent ones across a stop.
class LogSendService : public VSingleton<LogSendService> {
 public:
  using Wrappers = std::vector<std::shared_ptr<LogWrapper>>;

  /// Main thread. Takes up what the last run left, and starts flushing.
  void Start();

  /// On any thread. A full queue drops its oldest.
  void Enqueue(std::shared_ptr<LogWrapper> wrapper) { waitingQueue.Enqueue(std::move(wrapper)); }
  /// Oldest first, without those that are being posted.
  Wrappers Waiting() const { return waitingQueue.Snapshot(); }

  /// Posts what waits, blocking its thread. What fails goes back to the queue.
  void FlushQueue();
  /// Moves the queue into the data pool, behind what is there.
  void SaveRequest();
  /// For a log that a stop makes: it joins the queue where the stop keeps it, in the data pool, so that it reaches the
  /// file at this stop and goes with the next batch whether the process goes on or ends.
  void EnqueueAtStop(std::shared_ptr<LogWrapper> wrapper);

 private:
  static constexpr std::size_t kQueueSize = 100;

  void LoadRequests();

  VLimitQueue<std::shared_ptr<LogWrapper>> waitingQueue{kQueueSize};
};

}  // namespace varnok
