#include "sdk/config/varnok_config_repo.h"

#include <mutex>
#include <utility>

#include "engine/core/global.h"
#include "sdk/core/data_pool.h"

namespace varnok {
namespace {

constexpr auto kPoolKey = "VARNOK_CONFIG";

struct StoredReply {
  std::mutex mutex;
  std::shared_ptr<const ReceiveConfig> reply =
      std::make_shared<ReceiveConfig>(VDataPool::Instance().GetOrSet(kPoolKey, ReceiveConfig{}));
};

std::vector<ConfigObject> Entries(bool abTesting) {
  const auto reply = VarnokConfigRepo::Current();
  std::vector<ConfigObject> entries;
  for (const ReceiveConfigObject& entry : reply->configs) {
    if (entry.abTesting == abTesting) entries.push_back({entry.name, entry.Value});
  }
  return entries;
}

}  // namespace

std::shared_ptr<const ReceiveConfig> VarnokConfigRepo::Current() {
  auto& stored = engine::Global<StoredReply>();
  const std::scoped_lock lock(stored.mutex);
  return stored.reply;
}

void VarnokConfigRepo::Save(ReceiveConfig reply) {
  const auto saved = std::make_shared<const ReceiveConfig>(std::move(reply));
  auto& stored = engine::Global<StoredReply>();
  {
    const std::scoped_lock lock(stored.mutex);
    stored.reply = saved;
  }
  VDataPool::Instance().Save(kPoolKey, *saved);
}

std::vector<ConfigObject> VarnokConfigRepo::TestingConfigs() { return Entries(true); }

std::vector<ConfigObject> VarnokConfigRepo::NonTestConfigs() { return Entries(false); }

}  // namespace varnok
