#include "sdk/core/data_pool.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "sdk/core/json_salvage.h"

namespace varnok {

VDataPool::VDataPool() {
  const std::optional<std::string> text = file.Load();
  if (!text) return;
  using Entries = std::map<std::string, std::optional<std::string>>;
  if (const std::optional<Entries> entries = JsonUtil::TryFromJson<Entries>(text)) {
    for (const auto& [key, value] : *entries) {
      if (value) cache.Set(key, *value);
    }
    return;
  }
  Salvage(*text);
}

void VDataPool::SaveData(platform::Files::Flush flush) const { file.SaveJson(cache.Snapshot(), flush); }

void VDataPool::TellOfUnreadable(const std::string& key) const {
  file.LogDamage(fmt::format("the value of {} cannot be read, and is replaced", key));
}

void VDataPool::Salvage(std::string_view text) {
  JsonSalvage salvage = SalvageObject(text);
  for (const auto& [key, value] : salvage.found) {
    const engine::Json json = engine::ParseJson(value);
    // Each value is the JSON text of one fact; one written as the JSON itself is taken as that.
    if (json.is_string()) {
      cache.Set(key, json.get<std::string>());
    } else if (!json.is_null()) {
      cache.Set(key, engine::DumpJson(json));
    }
  }
  if (salvage.lost == 0) return;
  const std::string names = salvage.lostNames.empty() ? "" : fmt::format(" ({})", fmt::join(salvage.lostNames, ", "));
  file.LogDamage(fmt::format("{} entries are kept, and {} stretches that could not be read are dropped{}",
                             salvage.found.size(), salvage.lost, names));
}

}  // namespace varnok
