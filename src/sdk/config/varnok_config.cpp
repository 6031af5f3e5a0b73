#include "sdk/config/varnok_config.h"

#include <atomic>
#include <mutex>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/global.h"
#include "sdk/config/conversion.h"
#include "sdk/config/varnok_config_repo.h"
#include "sdk/core/varnok_main.h"

namespace varnok {
namespace {

/// What has been worked out from one reply.
struct Derived {
  std::shared_ptr<const ReceiveConfig> reply;
  std::unordered_map<const engine::RecordType*, std::shared_ptr<void>> records;
  std::optional<std::string> abTestString;
};

struct Cache {
  /// Call with the mutex held.
  Derived& Current() {
    auto reply = VarnokConfigRepo::Current();
    if (history.empty() || history.back().reply != reply) history.push_back({std::move(reply)});
    return history.back();
  }

  std::mutex mutex;
  /// One entry for each reply of this run, which is seldom more than two: callers may still hold the older records.
  std::vector<Derived> history;
  std::atomic<ExecState> updateFromNet = ExecState::NotStarted;
};

void Apply(const ReceiveConfig& reply, const engine::RecordType& type, void* record) {
  for (const ReceiveConfigObject& entry : reply.configs) {
    if (const auto field = type.FindField(record, entry.name)) AssignConverted(*field->type, field->value, entry.Value);
  }
}

std::string DescribeTest(const ReceiveConfig& reply) {
  std::vector<std::string> values;
  for (const ReceiveConfigObject& entry : reply.configs) {
    if (entry.abTesting) values.push_back(fmt::format("{}:{}", entry.name, ConfigText(entry.Value).value_or("")));
  }
  return fmt::format("{}", fmt::join(values, "_"));
}

}  // namespace

const void* VarnokConfig::Cached(const engine::RecordType& type, std::shared_ptr<void> (*create)()) {
  auto& cache = engine::Global<Cache>();
  const std::scoped_lock lock(cache.mutex);
  Derived& derived = cache.Current();
  std::shared_ptr<void>& record = derived.records[&type];
  if (!record) {
    record = create();
    Apply(*derived.reply, type, record.get());
  }
  return record.get();
}

std::optional<std::string> VarnokConfig::RunningAbTesting() { return VarnokConfigRepo::RunningAbTesting(); }

std::string VarnokConfig::AbTestingString() {
  auto& cache = engine::Global<Cache>();
  const std::scoped_lock lock(cache.mutex);
  Derived& derived = cache.Current();
  if (!derived.abTestString) derived.abTestString = DescribeTest(*derived.reply);
  return *derived.abTestString;
}

ExecState VarnokConfig::UpdateFromNet() { return engine::Global<Cache>().updateFromNet; }

void VarnokConfig::SetUpdateFromNet(ExecState state) { engine::Global<Cache>().updateFromNet = state; }

}  // namespace varnok
