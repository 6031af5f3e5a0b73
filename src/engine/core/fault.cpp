#include "engine/core/fault.h"

#include <atomic>
#include <mutex>
#include <set>
#include <string>

#include <fmt/format.h>

#include "engine/core/global.h"
#include "platform/log.h"

namespace engine {
namespace {

// Not a `Global`: faults raised while the engine shuts down must still be counted.
std::atomic<int> faultCount = 0;

/// What `ReportData` has logged in this run of the game.
struct ReportedData {
  std::mutex mutex;
  std::set<std::string, std::less<>> whys;
};

}  // namespace

void Faults::Report(std::string_view what) {
  ++faultCount;
  platform::Log::Error("fault: {}", what);
}

void Faults::ReportData(std::string_view where, std::string_view why) {
  auto& [mutex, reported] = Global<ReportedData>();
  const std::scoped_lock lock(mutex);
  if (reported.emplace(why).second) return Report(where.empty() ? std::string(why) : fmt::format("{}: {}", where, why));
  ++faultCount;
}

int Faults::Count() { return faultCount; }

int Faults::Take() { return faultCount.exchange(0); }

}  // namespace engine
