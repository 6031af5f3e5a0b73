#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

/// Worker threads for jobs that may block. A thread is started only when a job finds none idle.
class ThreadPool {
 public:
  explicit ThreadPool(std::size_t maxThreads) : maxThreads(maxThreads) {}
  ~ThreadPool() { Stop(); }

  /// On any thread. The job must not throw. After `Stop` it is dropped.
  void Run(std::function<void()> job);
  /// Drops the jobs that have not begun and waits for the others. Not from a job.
  void Stop();

 private:
  void Work();

  const std::size_t maxThreads;
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::function<void()>> jobs;
  std::vector<std::thread> threads;
  std::size_t idle = 0;
  bool stopped = false;
};

}  // namespace platform
