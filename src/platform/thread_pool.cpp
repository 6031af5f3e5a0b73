/*
 * Queues jobs under one mutex for worker threads that start on demand and wait for more until the
 * pool stops.
 */
#include "platform/thread_pool.h"

#include <utility>

namespace platform {

void ThreadPool::Run(std::function<void()> job) {
  const std::lock_guard lock(mutex);
  if (stopped) return;
  jobs.push_back(std::move(job));
  // With one idle thread and two queued jobs, 2 > 1 starts another.
  if (jobs.size() > idle && threads.size() < maxThreads) threads.emplace_back([this] { Work(); });
  wake.notify_one();
}

void ThreadPool::Stop() {
  std::unique_lock lock(mutex);
  stopped = true;
  const auto dropped = std::exchange(jobs, {});
  auto running = std::exchange(threads, {});
  // Workers need the mutex to leave their wait, so joining while holding it would deadlock.
  lock.unlock();
  wake.notify_all();
  for (std::thread& thread : running) thread.join();
}

void ThreadPool::Work() {
  while (true) {
    std::unique_lock lock(mutex);
    ++idle;
    wake.wait(lock, [this] { return stopped || !jobs.empty(); });
    --idle;
    if (stopped) return;
    const std::function<void()> job = std::move(jobs.front());
    jobs.pop_front();
    lock.unlock();
    job();
  }
}

}  // namespace platform
