#include "player/stored_record.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/device/key_value_store.h"
#include "engine/reflect/json.h"
#include "player/user_data_manager.h"
#include "sdk/core/json_salvage.h"

namespace zantrix {
namespace {

// The bounds of what a damaged or edited text may hold. Each lies far beyond what honest play reaches, and far enough
// inside an int (2,147,483,647) that no sum that play makes of the values overflows it.

/// A count that the game only ever adds to and spends from.
constexpr int kFewest = 0;
/// A level takes some seconds at the least, so ten million are years of play without a pause. Past the last built-in
/// level, levels are played again or come from the server, so this is the level's only upper bound. The wins that the
/// wheel counts, and its spins, each need a level won.
constexpr int kMostLevels = 10'000'000;
/// Ten thousand of the largest coin pack, of 100,000 coins; a reward or a purchase adds a small part of what is left.
constexpr int kMostCoins = 1'000'000'000;
/// Gifts and purchases give power-ups one to a few at a time.
constexpr int kMostPowerUps = 1'000'000;
/// The daily tasks and rewards count afresh every day, and a day of 86,400 seconds holds fewer uses of a power-up,
/// finished levels, stars or claims than this. The tasks add up the three power-ups' uses.
constexpr int kMostInADay = 100'000;
/// Unlimited lives come half an hour at the most at a time, from a task, a reward or a pack, and a span grows only by
/// what is given while it runs: a month of them is out of reach.
constexpr double kMostUnlimitedLifeMinutes = 30 * 24 * 60;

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

template <class Number>
void Clamp(Number& value, Number lowest, Number highest, std::string_view name) {
  // A value that is not a number, as a text may give a real, is taken as the lowest.
  const Number kept = value >= lowest ? std::min(value, highest) : lowest;
  if (kept == value) return;
  Log::Warning("The saved game's {} was {}, which the game never keeps: it is taken as {}", name, value, kept);
  value = kept;
}

/// Brings the values that a damaged or edited text may hold into the ranges that play keeps them in.
void KeepInRange(GameData& progress) {
  Clamp(progress.level, 1, kMostLevels, "level");
  Clamp(progress.heartData.heartCount, kFewest, HeartData::HeartMaxCount, "heartCount");
  Clamp(progress.heartData.infHeartTimeMinutes, 0.0, kMostUnlimitedLifeMinutes, "infHeartTimeMinutes");
  PlayerDailyTaskData& today = progress.playerDailyTaskData;
  const std::tuple<int*, int, std::string_view> counts[] = {
      {&progress.coin, kMostCoins, "coin"},
      {&progress.playerPiggyBankData.storedCoin, kMostCoins, "storedCoin"},
      {&progress.hammer, kMostPowerUps, "hammer"},
      {&progress.swap, kMostPowerUps, "swap"},
      {&progress.refresh, kMostPowerUps, "refresh"},
      {&progress.spinCount, kMostLevels, "spinCount"},
      {&progress.winCount, kMostLevels, "winCount"},
      {&progress.currentStar, kMostInADay, "currentStar"},
      {&progress.dailyRewardMilestone, kMostInADay, "dailyRewardMilestone"},
      {&progress.dailyTaskRewardMilestone, kMostInADay, "dailyTaskRewardMilestone"},
      {&today.useItemHammer, kMostInADay, "useItemHammer"},
      {&today.useItemSwap, kMostInADay, "useItemSwap"},
      {&today.useItemRefresh, kMostInADay, "useItemRefresh"},
  };
  for (const auto& [count, most, name] : counts) Clamp(*count, kFewest, most, name);
  if (std::ssize(today.resultStreak) > kMostInADay) {
    Log::Warning("The saved game's resultStreak held {} levels, more than a day has: the latest {} are kept",
                 today.resultStreak.size(), kMostInADay);
    today.resultStreak.erase(today.resultStreak.begin(), today.resultStreak.end() - kMostInADay);
  }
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
