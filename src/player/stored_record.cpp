#include "player/stored_record.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/device/key_value_store.h"
#include "engine/reflect/json.h"
#include "player/user_data_manager.h"
#include "sdk/core/json_salvage.h"

namespace zantrix {
namespace {

/// A count that the game only ever adds to and spends from.
constexpr int kFewest = 0;

std::optional<std::string> StoredText() { return KeyValueStore::Get(UserDataManager::keyClientData); }

/// Returns the key, which is never one that holds another text.
std::string BackUp(const std::string& text) {
  for (int number = 1;; ++number) {
    std::string key = StoredRecord::BackupKey(number);
    if (KeyValueStore::Get(key).value_or(text) != text) continue;
    KeyValueStore::Set(key, text);
    return key;
  }
}

/// The record's text as JSON. A text that does not parse whole is read member by member, into every object that it
/// nests, and what could not be read is named in `lost`; one that yields no member at all throws `DataError`.
Json ReadDocument(const std::string& text, std::vector<std::string>& lost) {
  try {
    return ParseJson(text);
  } catch (const DataError&) {
    const varnok::JsonSalvage salvage = varnok::SalvageObject(text, varnok::Reach::IntoObjects);
    if (salvage.found.empty()) throw;
    for (const std::string& name : salvage.lostNames) lost.push_back(fmt::format("{}: cannot be read", name));
    const int unnamed = salvage.lost - static_cast<int>(salvage.lostNames.size());
    if (unnamed > 0) lost.push_back(fmt::format("{} stretches of its text that name nothing", unnamed));
    if (lost.empty()) lost.emplace_back("nothing that it names, though its text does not parse whole");
    return salvage.Object();
  }
}

/// A text that parses but holds nothing of a record is as empty as no text.
bool HoldsSomeOfTheRecord(const Json& document) {
  bool some = false;
  ClientData probe;
  RecordOf<ClientData>().ForEachField(
      &probe, [&](std::string_view name, const Type&, void*) { some = some || document.contains(name); });
  return some;
}

void Clamp(int& value, int lowest, int highest, std::string_view name) {
  const int kept = std::clamp(value, lowest, highest);
  if (kept == value) return;
  Log::Warning("The saved game's {} was {}, which the game never keeps: it is taken as {}", name, value, kept);
  value = kept;
}

/// Brings the values that a damaged or edited text may hold into the ranges that play keeps them in. A level may pass
/// the last built-in one, which is played again or comes from the server, so it has no upper bound.
void KeepInRange(GameData& progress) {
  constexpr int kMost = std::numeric_limits<int>::max();
  Clamp(progress.level, 1, kMost, "level");
  Clamp(progress.heartData.heartCount, kFewest, HeartData::HeartMaxCount, "heartCount");
  const std::pair<int*, std::string_view> counts[] = {
      {&progress.coin, "coin"},
      {&progress.hammer, "hammer"},
      {&progress.swap, "swap"},
      {&progress.refresh, "refresh"},
      {&progress.spinCount, "spinCount"},
      {&progress.winCount, "winCount"},
      {&progress.currentStar, "currentStar"},
      {&progress.playerPiggyBankData.storedCoin, "storedCoin"},
      {&progress.playerDailyTaskData.useItemHammer, "useItemHammer"},
      {&progress.playerDailyTaskData.useItemSwap, "useItemSwap"},
      {&progress.playerDailyTaskData.useItemRefresh, "useItemRefresh"},
  };
  for (const auto& [count, name] : counts) Clamp(*count, kFewest, kMost, name);
}

}  // namespace

bool StoredRecord::Exists() { return !StoredText().value_or("").empty(); }

bool StoredRecord::Emptied() { return StoredText() == ""; }

std::optional<ClientData> StoredRecord::Read(bool& lostSome) {
  const std::string text = StoredText().value_or("");
  lostSome = false;
  try {
    std::vector<std::string> lost;
    const Json document = ReadDocument(text, lost);
    if (!document.is_object()) throw DataError(fmt::format("the document is {}", document.type_name()));
    if (!HoldsSomeOfTheRecord(document)) throw DataError("the document holds nothing of a record");
    std::vector<std::string> unread;
    ClientData record = FromJsonKeeping<ClientData>(document, unread);
    lost.insert(lost.end(), unread.begin(), unread.end());
    if (!lost.empty()) {
      lostSome = true;
      Log::Error("The saved game is damaged: it is kept as \"{}\", and all of it is taken but {}", BackUp(text),
                 fmt::join(lost, "; "));
    }
    KeepInRange(record.gameData);
    return record;
  } catch (const DataError& error) {
    Log::Error("The saved game cannot be read ({}): it is kept as \"{}\" and a new one begins", error.what(),
               BackUp(text));
    return std::nullopt;
  }
}

void StoredRecord::Write(const ClientData& record) {
  KeyValueStore::Set(UserDataManager::keyClientData, ToJsonText(record));
}

std::string StoredRecord::BackupKey(int number) {
  return fmt::format("{}_backup_{}", UserDataManager::keyClientData, number);
}

}  // namespace zantrix
