#include "engine/device/workers.h"

#include <atomic>

#include "engine/core/fault.h"
#include "engine/core/global.h"
#include "engine/device/http.h"
#include "platform/thread_pool.h"

namespace engine {
namespace {

/// Jobs mostly wait for the network, so this need not follow the number of cores.
constexpr std::size_t kMaxWorkers = 8;

struct SharedPool {
  std::atomic<bool> stopping = false;
  platform::ThreadPool pool{kMaxWorkers};
};

}  // namespace

void Workers::Run(std::function<void()> job) {
  Global<SharedPool>().pool.Run([job = std::move(job)] { Guarded(job); });
}

bool Workers::Stopping() { return Global<SharedPool>().stopping; }

void Workers::Stop() {
  Global<SharedPool>().stopping = true;
  Http::Close();
  Global<SharedPool>().pool.Stop();
}

}  // namespace engine
