#include "engine/core/fault.h"

#include <atomic>

#include "platform/log.h"

namespace engine {
namespace {

// Not a `Global`: faults raised while the engine shuts down must still be counted.
std::atomic<int> faultCount = 0;

}  // namespace

void Faults::Report(std::string_view what) {
  ++faultCount;
  platform::Log::Error("fault: {}", what);
}

int Faults::Count() { return faultCount; }

int Faults::Take() { return faultCount.exchange(0); }

}  // namespace engine
