#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "drive/board.h"
#include "drive/temporary_folder.h"
#include "drive/widgets.h"
#include "engine/device/device.h"
#include "engine/device/key_value_store.h"
#include "engine/device/preferences.h"
#include "engine/reflect/json.h"
#include "meta/daily_tasks/task_conditions.h"
#include "meta/lives/heart_system.h"
#include "platform/files.h"
#include "player/database.h"
#include "player/stored_record.h"
#include "player/user_data_manager.h"
#include "support/fixtures.h"
#include "support/level_fixture.h"
#include "support/levels.h"

namespace zantrix {
namespace {

namespace fs = std::filesystem;

constexpr auto kPartLost = "Part of your saved game was damaged";
constexpr auto kAllLost = "Your saved game was damaged";
constexpr auto kSettingsLost = "Some of your settings were lost";
constexpr auto kLevelLost = "Your level in progress was damaged";
constexpr auto kPartAndSettingsLost = "Part of your saved game was damaged\nSome of your settings were lost";
constexpr int kLevel = 30;

/// What the player holds before the damage.
struct Holdings {
  int level = kLevel;
  int coin = 777;
  int hammer = 5;
  int hearts = HeartData::HeartMaxCount;

  static Holdings Now() {
    // The level as the record holds it, which the getter would hide below the first.
    return {UserDataManager::Instance().Record().gameData.level, Database::Coin(), Database::HammerAmount(),
            Database::HeartData().heartCount};
  }
  bool operator==(const Holdings&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Holdings& held) {
    return out << "level " << held.level << ", " << held.coin << " coins, " << held.hammer << " hammers, "
               << held.hearts << " lives";
  }
};

/// One way in which a disk or an old build damages what is stored.
struct Damage {
  std::string_view name;
  /// Run in the game, which is then killed. Null for none.
  std::function<void(Driver&)> inGame;
  /// Run on the data folder once the game has stopped. Null for none.
  std::function<void(const fs::path& folder)> onDisk;
  /// What the player is told; null when nothing was lost.
  const char* told;
  Holdings kept;
  /// What the log names as lost, when the test looks.
  const char* logged = nullptr;
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

std::string StoredText() { return KeyValueStore::Get(UserDataManager::keyClientData).value(); }
void StoreText(std::string text) { KeyValueStore::Set(UserDataManager::keyClientData, std::move(text)); }

/// Takes the preferences out of the record's file, as a build that kept them in a file of their own left it.
void AsAnOlderBuildLeftIt(const fs::path& folder) {
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open((folder / "store.db").c_str(), &database), SQLITE_OK);
  const int result = sqlite3_exec(database, "DROP TABLE preferences", nullptr, nullptr, nullptr);
  sqlite3_close(database);
  ASSERT_EQ(result, SQLITE_OK);
}

/// Changes the stored record's game data.
std::function<void(Driver&)> Edit(std::function<void(Json& progress)> edit) {
  return [edit](Driver&) {
    Json record = ParseJson(StoredText());
    edit(record["gameData"]);
    StoreText(record.dump());
  };
}

/// Replaces the first `from` in the stored text with `to`.
std::function<void(Driver&)> Replace(std::string from, std::string to) {
  return [from, to](Driver&) {
    std::string text = StoredText();
    text.replace(text.find(from), from.size(), to);
    StoreText(text);
  };
}

/// Cuts the stored text short just after the first `at`, as a write that stopped there leaves it.
std::function<void(Driver&)> CutAfter(std::string at) {
  return [at](Driver&) {
    const std::string text = StoredText();
    StoreText(text.substr(0, text.find(at) + at.size()));
  };
}

/// Plays the level so that it is saved in progress, and damages what was saved.
void DamageTheLevelInProgress(Driver& driver) {
  GoToLevel(driver, kLevel);
  driver.Pause();
  driver.Resume();
  const std::string key = "key_config_0.0.1_app_" + Device::AppVersion() + "_level_" + std::to_string(kLevel);
  ASSERT_TRUE(Preferences::GetBytes(key));
  Preferences::SetBytes(key, {1, 2, 3});
}

const Damage kDamages[] = {
    {"a coin count with a fraction",
     Edit([](Json& progress) { progress["coin"] = 777.5; }),
     {},
     kPartLost,
     {.coin = 0}},
    {"a coin count too large", Edit([](Json& progress) { progress["coin"] = 1e12; }), {}, kPartLost, {.coin = 0}},
    {"a power-up count that is no number",
     Edit([](Json& progress) { progress["hammer"] = "many"; }),
     {},
     kPartLost,
     {.hammer = 2}},
    {"lives that are no object", Edit([](Json& progress) { progress["heartData"] = 3; }), {}, kPartLost, {}},
    {"a byte changed in a key", Replace("\"coin\"", "\"coij\""), {}, kPartLost, {.coin = 0}},
    {"a coin count in quotes", Edit([](Json& progress) { progress["coin"] = "777"; }), {}, nullptr, {}},
    {"coins below none", Edit([](Json& progress) { progress["coin"] = -50; }), {}, nullptr, {.coin = 0}},
    {"a level below the first", Edit([](Json& progress) { progress["level"] = -3; }), {}, nullptr, {.level = 1}},
    {"more lives than the most",
     Edit([](Json& progress) { progress["heartData"]["heartCount"] = 99; }),
     {},
     nullptr,
     {.hearts = 5}},
    // A text that does not parse whole is read member by member, in every object that it nests.
    {"a letter in a number", Replace("\"coin\":777", "\"coin\":7u7"), {}, kPartLost, {.coin = 0}, "gameData.coin"},
    {"NaN for a number", Replace("\"hammer\":5", "\"hammer\":NaN"), {}, kPartLost, {.hammer = 2}},
    {"Infinity for a number", Replace("\"level\":30", "\"level\":Infinity"), {}, kPartLost, {.level = 1}},
    {"a number too large for any type", Replace("\"coin\":777", "\"coin\":1e999"), {}, kPartLost, {.coin = 0}},
    {"a number in hexadecimal", Replace("\"hammer\":5", "\"hammer\":0x10"), {}, kPartLost, {.hammer = 2}},
    {"a number with two signs",
     Replace("\"heartCount\":5", "\"heartCount\":--5"),
     {},
     kPartLost,
     {},
     "gameData.heartData.heartCount"},
    {"a control byte in a name",
     Replace("\"playerName\":\"Player", "\"playerName\":\"Pl\x01yer"),
     {},
     kPartLost,
     {},
     "gameData.profile.playerName"},
    {"a byte changed after a key", Replace("\"coin\":", "\"coin\";"), {}, kPartLost, {.coin = 0}, "gameData.coin"},
    {"the game data made an array",
     [](Driver& driver) {
       Replace("\"gameData\":{", "\"gameData\":[")(driver);
       Replace("},\"apkInfo\"", "],\"apkInfo\"")(driver);
     },
     {},
     kPartLost,
     {}},
    {"the text cut short in the game data", CutAfter("\"level\":30,"), {}, kPartLost, {.coin = 0, .hammer = 2}},
    {"the text cut short in a number", CutAfter("\"coin\":7"), {}, kPartLost, {.coin = 0}, "gameData.coin"},
    {"the text cut short after the game data", CutAfter("\"apkInfo\":{\"app"), {}, kPartLost, {}},
    {"the text cut short before anything of a record",
     CutAfter("\"sequence\":"),
     {},
     kAllLost,
     {.level = 1, .coin = 0, .hammer = 2, .hearts = 5}},
    {"an empty record",
     [](Driver&) { StoreText(""); },
     {},
     kAllLost,
     {.level = 1, .coin = 0, .hammer = 2, .hearts = 5}},
    {"an empty object",
     [](Driver&) { StoreText("{}"); },
     {},
     kAllLost,
     {.level = 1, .coin = 0, .hammer = 2, .hearts = 5}},
    {"an old build's count that cannot be read",
     [](Driver&) { Preferences::SetString("Zantrix.Runtime.DestroyAllStackInTile", "abc"); },
     {},
     nullptr,
     {}},
    {"an old build's count below none",
     [](Driver&) { Preferences::SetInt("Zantrix.Runtime.SwapStackInTile", -4); },
     {},
     nullptr,
     {}},
    // The preferences had a file of their own before they joined the record's, and a damaged one is met as it moves.
    {"an older build's damaged preferences file",
     {},
     [](const fs::path& folder) {
       AsAnOlderBuildLeftIt(folder);
       platform::Files::Replace(folder / "preferences.db", std::string(8192, '?'));
     },
     kSettingsLost,
     {}},
    {"a level in progress that cannot be read", DamageTheLevelInProgress, {}, kLevelLost, {}},
    {"a damaged record and damaged preferences at once",
     Edit([](Json& progress) { progress["coin"] = 777.5; }),
     [](const fs::path& folder) {
       AsAnOlderBuildLeftIt(folder);
       platform::Files::Replace(folder / "preferences.db", std::string(8192, '?'));
     },
     kPartAndSettingsLost,
     {.coin = 0}},
};

class DamagedData : public GameTest, public testing::WithParamInterface<Damage> {
 protected:
  /// The news of a loss that the player sees within a few seconds; empty for none.
  std::string Told() {
    std::string told;
    driver->WaitUntil(
        [&] {
          for (const char* news : {kPartLost, kAllLost, kSettingsLost, kLevelLost, kPartAndSettingsLost}) {
            if (FindWidget(news)) told = news;
          }
          return !told.empty();
        },
        kSecondsToTell);
    return told;
  }

  static constexpr float kSecondsToTell = 3;
};

TEST_P(DamagedData, KeepsWhatCanBeReadAndTellsOfTheRest) {
  const Damage& damage = GetParam();
  const TemporaryFolder folder;
  options.application.launch.dataFolder = folder.Path();
  Start();
  const Holdings before;
  Database::SetLevel(before.level);
  Database::SetCoin(before.coin);
  Database::SetHammerAmount(before.hammer);
  const int swaps = Database::SwapAmount();

  if (damage.inGame) damage.inGame(*driver);
  const std::string damagedText = StoredText();
  testing::internal::CaptureStderr();
  RestartAfter(damage.onDisk);
  const std::string logged = testing::internal::GetCapturedStderr();
  if (damage.logged) EXPECT_THAT(logged, testing::HasSubstr(damage.logged));
  // The next save replaces a text that lost something, so it is kept aside first.
  if (damage.told == kPartLost) EXPECT_EQ(KeyValueStore::Get(StoredRecord::BackupKey(1)), damagedText);
  const bool inLevel = damage.told == kLevelLost;
  if (inLevel) {
    GoToLevel(*driver, kLevel);
  } else {
    // Killed as it starts: the loss is found and may be saved over already, but the player has not seen the news,
    // which waits on disk for the next start.
    ASSERT_EQ(KeyValueStore::Get(UserDataManager::keyUntoldLoss).value_or(""), damage.told ? damage.told : "");
    driver->CrashAndRestart();
  }
  EXPECT_EQ(Told(), damage.told ? damage.told : "");
  EXPECT_EQ(Holdings::Now(), damage.kept);
  EXPECT_EQ(Database::SwapAmount(), swaps);

  driver->Settle();
  driver->CrashAndRestart();
  if (inLevel) GoToLevel(*driver, kLevel);
  EXPECT_EQ(Told(), "") << "at the second start";
  EXPECT_EQ(Holdings::Now(), damage.kept) << "at the second start";
}

/// Counts that a damaged record holds at the most that an int does.
class DamagedCounts : public LevelTest {
 protected:
  static constexpr int kMost = std::numeric_limits<int>::max();
  /// Finished levels, far more than a day has.
  static constexpr std::size_t kLongStreak = 200'000;

  static std::int64_t StoredLevel() { return UserDataManager::Instance().Record().gameData.level; }
};

// Play adds to what the record holds, a level at a win, a use at a power-up's, and sums it: no value that a damaged
// record holds can make that overflow, nor give unlimited lives for ever.
TEST_F(DamagedCounts, AreBoundedSoThatPlayAddsToThemAndSumsThem) {
  Start();
  Edit([](Json& progress) {
    for (const char* count : {"level", "winCount", "spinCount", "coin", "hammer", "currentStar"})
      progress[count] = kMost;
    Json& today = progress["playerDailyTaskData"];
    today["useItemHammer"] = today["useItemSwap"] = kMost;
    today["resultStreak"] = std::vector<int>(kLongStreak, kResultWon);
    progress["heartData"]["startInfHeartTime"] = ToJson(DateTimeData(Calendar::Now()));
    progress["heartData"]["infHeartTimeMinutes"] = 1e300;
  })(*driver);
  driver->CrashAndRestart();

  IHeartSystem& hearts = Service<IHeartSystem>::Impl();
  EXPECT_TRUE(hearts.IsInfHeart());
  EXPECT_LT(hearts.EndInfHeartTime(), DateTime(Calendar::Now() + std::chrono::days(366)));
  EXPECT_LT(PlayerDailyTaskDataManager::GetData().resultStreak.size(), kLongStreak);
  const auto allUses = FromJson<UseItemCondition>(Json{{"goal", 1}, {"type", "All"}});
  EXPECT_TRUE(allUses.IsCompleteTask()) << allUses.Progress() << " uses";

  const std::int64_t hammerUses = PlayerDailyTaskDataManager::GetData().useItemHammer;
  PlayerDailyTaskDataManager::SaveItem(1, ItemType::Hammer);
  EXPECT_EQ(PlayerDailyTaskDataManager::GetData().useItemHammer, hammerUses + 1);

  const std::int64_t level = StoredLevel();
  const std::int64_t wins = Database::WinCount();
  Play(Flower("", "target: 10"), static_cast<int>(level));
  Place("C10", 3);
  EXPECT_EQ(StoredLevel(), level + 1);
  EXPECT_EQ(Database::WinCount(), wins + 1);
}

INSTANTIATE_TEST_SUITE_P(, DamagedData, testing::ValuesIn(kDamages), RowName<Damage>);

}  // namespace
}  // namespace zantrix
