/*
 * Applies key=JSON assignments to the stored configuration and to the player's record. Both entry
 * points go through one loop, which parses a value, hands it to a callback and puts the option and
 * key in front of a `DataError` from either step. The configuration is changed in a copy and the
 * record in place, and each is saved once, after the last assignment.
 */
#include "drive/presets.h"

#include <functional>

#include "app/application.h"
#include "engine/reflect/json.h"
#include "player/user_data_manager.h"
#include "sdk/config/varnok_config_repo.h"

namespace zantrix {
namespace {

void ForEachAssignment(std::string_view option, const std::vector<std::string>& assignments,
                       const std::function<void(const std::string& key, const Json& value)>& assign) {
  for (const std::string& assignment : assignments) {
    const auto [key, value] = SplitAssignment(option, assignment);
    try {
      assign(key, ParseJson(value));
    } catch (const DataError& error) {
      throw DataError(fmt::format("{} {}: {}", option, key, error.what()));
    }
  }
}

}  // namespace

void PresetConfig(const std::vector<std::string>& assignments) {
  if (assignments.empty()) return;
  varnok::ReceiveConfig reply = *varnok::VarnokConfigRepo::Current();
  ForEachAssignment("--config", assignments, [&](const std::string& key, const Json& value) {
    // Dropping the old entry first keeps a name unique, so of two assignments to one key the later
    // wins.
    std::erase_if(reply.configs, [&](const auto& entry) { return entry.name == key; });
    reply.configs.push_back({key, value});
  });
  varnok::VarnokConfigRepo::Save(std::move(reply));
}

void PresetRecord(const std::vector<std::string>& assignments) {
  if (assignments.empty()) return;
  UserDataManager& manager = UserDataManager::Instance();
  ForEachAssignment("--record", assignments, [&](const std::string& key, const Json& value) {
    const auto field = RecordOf<GameData>().FindField(&manager.Record().gameData, key);
    if (!field) throw DataError("the game data has no such field");
    ReadJson(*field->type, field->value, value);
  });
  manager.SaveDataToLocal(false);
}

}  // namespace zantrix
