#include "sdk/core/data_pool.h"

namespace varnok {

VDataPool::VDataPool() {
  for (auto& [key, text] : file.LoadJson<std::map<std::string, std::optional<std::string>>>()) {
    if (text) cache.Set(key, std::move(*text));
  }
}

void VDataPool::SaveData(platform::Files::Flush flush) const { file.SaveJson(cache.Snapshot(), flush); }

}  // namespace varnok
