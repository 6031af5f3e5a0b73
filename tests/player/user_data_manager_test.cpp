/*
 * Drives the player's record through saving, crashing, restarting and damage, and compares three
 * views of it: the live record, the stored JSON and what Database returns. Most tests change
 * something, crash the game so that nothing can be saved late, and look again after the restart.
 * The record's sequence number serves as a count of saves, and subscribers to OnUpdateDataToServer
 * count what is offered to the server. The last tests start the whole game, to see what the player
 * is told when the store cannot be used.
 */
#include "player/user_data_manager.h"

#include <gmock/gmock.h>

#include "drive/board.h"
#include "drive/temporary_folder.h"
#include "drive/widgets.h"
#include "engine/core/routine.h"
#include "engine/core/scenes.h"
#include "engine/device/data_folder.h"
#include "engine/device/key_value_store.h"
#include "engine/device/preferences.h"
#include "engine/reflect/json.h"
#include "engine/reflect/types.h"
#include "framework/resource.h"
#include "platform/files.h"
#include "platform/store.h"
#include "player/database.h"
#include "player/stored_record.h"
#include "sdk/core/data_pool.h"
#include "support/fixtures.h"

namespace zantrix {
namespace {

namespace fs = std::filesystem;

class PlayerRecord : public SceneTest {
 protected:
  static ClientData& Live() { return UserDataManager::Instance().Record(); }
  // Parses the text afresh at each call, so it shows what has been saved and not what is merely
  // held in memory. It throws when no record is stored.
  static Json Stored() { return ParseJson(KeyValueStore::Get(UserDataManager::keyClientData).value()); }

  // Puts the text in the store behind the manager's back; the live record learns of it only by the
  // restart.
  void RestartWith(std::string stored) {
    KeyValueStore::Set(UserDataManager::keyClientData, std::move(stored));
    driver.CrashAndRestart();
  }
};

TEST_F(PlayerRecord, ANewRecordIsStoredInTheFormThatTheServerReads) {
  EXPECT_THAT(Live().userInfo.displayName, testing::MatchesRegex("Player_[0-9a-zA-Z]{7}"));
  EXPECT_THAT(Live().gameData.profile.playerName, testing::MatchesRegex("Player[1-9][0-9]{5}"));
  EXPECT_GT(Live().userInfo.device_id.size(), 3u);

  Json stored = Stored();
  EXPECT_EQ(stored["deviceInfo"]["platform"], "android");
  EXPECT_EQ(stored["apkInfo"]["app_version_int"], 28);
  // The name is random, so it is blanked here after its pattern was checked above. The rest is
  // compared as a whole, and a member that is added, renamed or dropped fails the test.
  stored["gameData"]["profile"]["playerName"] = "";
  EXPECT_EQ(stored["gameData"], ParseJson(R"({
    "level": 1, "noAds": false, "hexaPack": false, "welcomePack": false, "greetingPack": false,
    "dailyPack": 0, "commonPack": 0, "superDailyPack": 0,
    "uiPackData": {"level": 0, "dayWelcomePack": 0, "dayGreetingPack": 0},
    "superHexBundle": {"superHexPartOne": false, "superHexPartTwo": false, "superHexPartThree": false,
      "levelToUnlock": 7, "isInRestTime": true,
      "expireTime": {"years": 1, "months": 1, "days": 1, "hours": 0, "minutes": 0, "seconds": 0}},
    "playerPiggyBankData": {"storedCoin": 0, "lastTime": 0, "isBuy": false},
    "firstTimeDailyLogin": {"years": 2027, "months": 1, "days": 4, "hours": 9, "minutes": 0, "seconds": 0},
    "swap": 2, "refresh": 2, "hammer": 2,
    "isCompetedHammerTutorial": false, "isCompetedRefreshTutorial": false, "isCompetedSwapTutorial": false,
    "heartData": {
      "startInfHeartTime": {"years": 2027, "months": 1, "days": 4, "hours": 9, "minutes": 0, "seconds": 0},
      "infHeartTimeMinutes": 0,
      "targetRecoveryTime": {"years": 2027, "months": 1, "days": 4, "hours": 9, "minutes": 0, "seconds": 0},
      "heartCount": 5},
    "profile": {"playerName": "", "avatarId": 1, "frameId": 0},
    "coin": 0, "spinCount": 0, "winCount": 0,
    "playerDailyTaskData": {"useItemHammer": 0, "useItemSwap": 0, "useItemRefresh": 0, "resultStreak": [],
      "claimedTasks": []},
    "dailyRewardMilestone": 0, "currentStar": 0, "dailyRewardDay": 0, "dailyTaskDay": 0,
    "finishTaskList": [], "unclaimedFinishTaskList": [], "dailyTaskRewardMilestone": 0, "hasRated": false,
    "wheelPrize": "", "pendingLoss": false, "freeLoss": false,
    "lossTime": {"years": 1, "months": 1, "days": 1, "hours": 0, "minutes": 0, "seconds": 0}})"));
}

TEST_F(PlayerRecord, EverySetterSavesAtOnceAndOffersTheRecordToTheServer) {
  const int sequence = Live().sequence;
  std::vector<int> offered;
  // Keeps each offer's distance from the starting sequence, so two saves in a row give 1 and 2.
  UserDataManager::OnUpdateDataToServer.Subscribe(
      Owner::App(), [&](const ClientData& record) { offered.push_back(record.sequence - sequence); });

  Database::SetCoin(40);
  // Writes through the reference that the getter returns, which saves nothing by itself. The
  // setter in the next line does, hence two offers and not three.
  Database::PlayerDailyTaskData().resultStreak = {1, 0};
  Database::SetPlayerDailyTaskData(Database::PlayerDailyTaskData());
  EXPECT_EQ(offered, (std::vector{1, 2}));

  driver.CrashAndRestart();
  EXPECT_EQ(Database::Coin(), 40);
  EXPECT_EQ(Database::PlayerDailyTaskData().resultStreak, (std::vector{1, 0}));
}

TEST_F(PlayerRecord, WhatIsSavedAsOneIsOneCommitOfRecordAndPreferencesAndAFailureKeepsNothing) {
  using Bytes = Preferences::Bytes;
  UserDataManager& manager = UserDataManager::Instance();
  const int coins = Database::Coin();
  int commits = 0;
  // Called at each commit to the store, which makes it possible to tell one joint write from
  // several small ones.
  platform::Store::WatchCommits([&](long) { ++commits; });
  int offered = 0;
  UserDataManager::OnUpdateDataToServer.Subscribe(Owner::App(), [&](const ClientData&) { ++offered; });

  manager.SaveAsOne([&] {
    Database::SetCoin(coins + 20);
    Preferences::SetBytes("level_in_progress", {1, 2});
    // A save inside a save joins the outer one: the coin, the bytes and this count reach the disk
    // in a single commit, with a single offer.
    manager.SaveAsOne([] { Resource<int>::Save("fail_count_5", 1); });
  });
  EXPECT_EQ(commits, 1);
  EXPECT_EQ(offered, 1);

  // The action changes a value, replaces another and deletes a third before it throws, so each
  // kind of change has to be undone.
  EXPECT_THROW(manager.SaveAsOne([&] {
    Database::SetCoin(coins + 40);
    Preferences::SetBytes("level_in_progress", {3});
    Preferences::Delete("fail_count_5");
    throw std::runtime_error("the action fails");
  }),
               std::runtime_error);
  EXPECT_EQ(commits, 1);
  EXPECT_EQ(offered, 1);
  EXPECT_EQ(Database::Coin(), coins + 20);
  // The sequence in memory must go back too, or the live record would be ahead of the stored one
  // after a failed save.
  EXPECT_EQ(Live().sequence, Stored()["sequence"]);
  EXPECT_EQ(Preferences::GetBytes("level_in_progress"), (Bytes{1, 2}));
  EXPECT_EQ(Preferences::GetInt("fail_count_5"), 1);

  Preferences::SetInt("plain", 1);
  Database::SetCoin(coins + 30);
  EXPECT_EQ(commits, 3) << "a change outside is a commit at once";
  // The watcher holds a reference to the local count, so it is removed before that count goes out
  // of scope.
  platform::Store::WatchCommits({});

  driver.CrashAndRestart();
  EXPECT_EQ(Database::Coin(), coins + 30);
  EXPECT_EQ(Preferences::GetBytes("level_in_progress"), (Bytes{1, 2}));
  EXPECT_EQ(Preferences::GetInt("fail_count_5"), 1);
  EXPECT_EQ(Preferences::GetInt("plain"), 1);
}

/// Counts a refresh, and throws as it is enabled, as a hook that meets a fault halfway.
class ThrowsWhenEnabled : public Component {
  // The amount is set before the throw, so there is a change to undo when the hook runs inside a
  // save.
  void OnEnable() override {
    Database::SetRefreshAmount(9);
    throw std::runtime_error("thrown on purpose");
  }

  FIELDS(ThrowsWhenEnabled, (Component))
};

// A handler that throws halfway through a save, such as one of those that count a win, undoes the whole save, and its
// throw goes on to the caller of the save. Outside a save it is a fault, and the handlers after it still run.
TEST_F(PlayerRecord, AHandlerThatThrowsInsideASaveUndoesAllOfIt) {
  Global<Types>().Add<ThrowsWhenEnabled>();
  UserDataManager& manager = UserDataManager::Instance();
  // In the order coin, hammer, swap, refresh, on which the comparisons below rely.
  const auto held = [] {
    return std::vector{Database::Coin(), Database::HammerAmount(), Database::SwapAmount(), Database::RefreshAmount()};
  };
  Event<> raised;
  raised.Subscribe(Owner::App(), [] { Database::SetHammerAmount(7); });
  raised.Subscribe(Owner::App(), [] {
    Database::SetSwapAmount(7);
    throw std::runtime_error("thrown on purpose");
  });
  // Comes after the handler that throws; a refresh amount of 7 is the proof that it ran.
  raised.Subscribe(Owner::App(), [] { Database::SetRefreshAmount(7); });
  const Callback callback(Owner::App(), [] {
    Database::SetSwapAmount(8);
    throw DataError("thrown on purpose");
  });
  const Ref<Node> asleep = Node::Create("asleep");
  // Put to sleep before the component is added, so that OnEnable waits until the node is woken
  // inside the save.
  asleep->SetActive(false);
  asleep->Add<ThrowsWhenEnabled>();
  const struct {
    const char* name;
    std::function<void()> raise;
  } throws[] = {
      {"an event's handler", [&] { raised.Raise(); }},
      {"a callback", [&] { callback(); }},
      {"a component's hook", [&] { asleep->SetActive(true); }},
      {"a routine's first step",
       [&] {
         // The routine throws before it first suspends, and so within the call that starts it. The
         // co_return is never reached, but without it the lambda would not be a coroutine.
         engine::StartRoutine(Owner::App(), []() -> engine::Routine {
           Database::SetSwapAmount(9);
           throw std::runtime_error("thrown on purpose");
           co_return;
         }());
       }},
  };
  const std::vector<int> before = held();
  for (const auto& thrown : throws) {
    SCOPED_TRACE(thrown.name);
    EXPECT_ANY_THROW(manager.SaveAsOne([&] {
      // A change made before the throw and outside the handler; it has to vanish along with the
      // handler's own.
      Database::SetCoin(before[0] + 10);
      thrown.raise();
    }));
    // Inside a save the throw reaches the caller, so it must not be counted as a fault as well.
    EXPECT_EQ(Faults::Take(), 0);
    EXPECT_EQ(held(), before);
  }

  raised.Raise();
  EXPECT_EQ(Faults::Take(), 1);
  // With no save around them, the handlers' changes stay, even the swap amount set just before the
  // throw. The coins are back at the old count because every attempt above was undone.
  EXPECT_EQ(held(), (std::vector{before[0], 7, 7, 7}));
  driver.CrashAndRestart();
  EXPECT_EQ(held(), (std::vector{before[0], 7, 7, 7}));
}

TEST_F(PlayerRecord, WhatEarlierBuildsLeftInThePreferencesIsTakenOverOnce) {
  Database::SetLevel(5);
  Database::SetHammerTutorialIsComplete(true);
  const int sequence = Live().sequence;
  // A value of 0 means not complete and overrules the true set above, while 3 counts as complete.
  // The refresh tutorial has no key here and stays incomplete.
  const std::pair<const char*, int> legacy[] = {{"HammerTutorial", 0},
                                                {"SwapStackTutorial", 3},
                                                {"Zantrix.Runtime.DestroyAllStackInTile", 7},
                                                {"Zantrix.Runtime.SwapStackInTile", 8},
                                                {"Zantrix.Runtime.SwapStackInBoundingBox", 9},
                                                {"max_level", 12}};
  for (const auto& [key, value] : legacy) Preferences::SetInt(key, value);

  // The second reading must find the same values and save nothing more. Six keys cost five saves
  // in all, and the sequence stays there.
  for (int reading = 0; reading < 2; ++reading) {
    EXPECT_FALSE(Database::HammerTutorialIsComplete());
    EXPECT_TRUE(Database::SwapTutorialIsComplete());
    EXPECT_FALSE(Database::RefreshTutorialIsComplete());
    EXPECT_EQ(Database::HammerAmount(), 7);
    EXPECT_EQ(Database::SwapAmount(), 8);
    EXPECT_EQ(Database::RefreshAmount(), 9);
    EXPECT_EQ(Database::Level(), 12);
    EXPECT_EQ(Stored()["sequence"], sequence + 5);
  }
  Database::SetLevel(13);
  EXPECT_EQ(Database::Level(), 13);
  // The old key is left at 12, yet it does not hold back the level once the record has a higher
  // one.
  EXPECT_EQ(Preferences::GetInt("max_level"), 12);
}

TEST_F(PlayerRecord, AnOldRecordIsRepairedAndPushedOnceAfterLogin) {
  // An old record in several ways at once: a member that no longer exists, a null where text
  // belongs, a foreign device identifier, and most of the game data absent. Absent members take
  // their defaults, such as five lives.
  RestartWith(R"({"sequence": 30, "unknown": 1, "userInfo": {"device_id": "abc", "token": null},
                  "gameData": {"level": 9}, "apkInfo": {"app_version": "0.1", "last_version_of_level": 3}})");
  int pushes = 0;
  UserDataManager::OnUpdateDataToServer.Subscribe(Owner::App(), [&](const ClientData&) { ++pushes; });

  EXPECT_EQ(Database::Level(), 9);
  EXPECT_EQ(Database::HeartData().heartCount, 5);
  EXPECT_EQ(Live().userInfo.device_id, UserDataManager::DeviceUniqueIdentifier());
  EXPECT_EQ(Live().deviceInfo.platform, "android");
  EXPECT_EQ(UserDataManager::Instance().LastVersionOfLevel(), 20);
  // The repair is itself saved, which moves the sequence from 30 to 31.
  EXPECT_EQ(Stored()["sequence"], 31);
  EXPECT_FALSE(Stored().contains("unknown"));

  driver.Step(5);
  EXPECT_EQ(pushes, 0);
  UserDataManager::Instance().SetLoginSuccess();
  // More steps than the one push needs, so that a push repeated at each step would be counted. The
  // push saves as well, and the sequence ends at 32.
  driver.Step(5);
  EXPECT_EQ(pushes, 1);
  EXPECT_EQ(Stored()["sequence"], 32);
}

TEST_F(PlayerRecord, IdentifiersThatCameTooLateAreTakenAtTheNextStart) {
  EXPECT_NE(Live().userInfo.advertising_id, "");
  EXPECT_EQ(Live().thirdPartyData.firebase_data.token, "");

  // Gives the token time to arrive. The record takes it up at the restart that follows.
  driver.Wait(1);
  driver.Restart();
  EXPECT_NE(Live().thirdPartyData.firebase_data.token, "");
}

TEST_F(PlayerRecord, TheAccountNumberReachesTheSdkOnceThereIsOne) {
  auto& pool = varnok::VDataPool::Instance();
  // Called only for its effect, so that the manager is there during the steps and the missing key
  // cannot be due to its absence.
  Live();
  driver.Step(3);
  EXPECT_FALSE(pool.HasKey("server_account_id"));

  // Set directly in the live record, with no setter and no save; a single step has to be enough
  // for it to be passed on, as text.
  Live().userInfo.code = 4711;
  driver.Step();
  EXPECT_EQ(pool.GetOrDefault<std::string>("server_account_id", ""), "4711");
}

TEST_F(PlayerRecord, EveryUnreadableRecordIsKeptBeforeANewOneReplacesIt) {
  // Four ways to be unreadable: cut short, null, an array in place of an object, and a level of
  // the wrong type.
  const std::string texts[] = {R"({"sequence": 30, "gameDa)", "null", "[1]", R"({"gameData": {"level": "many"}})"};
  for (const std::string& text : texts) {
    RestartWith(text);
    // Saves over the damaged text. The coin count is 1 each time because each new record starts
    // from none.
    Database::SetCoin(Database::Coin() + 1);
    EXPECT_EQ(Stored()["gameData"]["coin"], 1);
  }
  // Backup keys count from 1, so texts[0] is under key 1. All four must still be there, which
  // shows that a later backup does not replace an earlier one.
  for (int i = 0; i < std::ssize(texts); ++i) EXPECT_EQ(KeyValueStore::Get(StoredRecord::BackupKey(i + 1)), texts[i]);
}

TEST_F(PlayerRecord, OnlyItsOwnerCanReadTheDataFolder) {
  Database::SetCoin(1);
  Preferences::SetInt("key", 1);
  driver.Pause();

  EXPECT_EQ(fs::status(DataFolder::Path()).permissions(), fs::perms(0700));
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(DataFolder::Path())) {
    // Folders need the execute bit to be entered, hence 0700 for them and 0600 for files.
    EXPECT_EQ(entry.status().permissions(), fs::perms(entry.is_directory() ? 0700 : 0600)) << entry.path();
    files += entry.is_regular_file();
  }
  // Keeps the loop from passing merely because it found next to nothing to check.
  EXPECT_GE(files, 3);
}

using Player = GameTest;

TEST_F(Player, TheRecordOutlivesTheFirstSceneAndCanBePresetByTheDriver) {
  // Each entry is a member of the game data and its value, written as JSON after the equals sign.
  options.record = {"level=7", R"(heartData={"heartCount": 2})"};
  // Looked at before the home screen counts the lives that have come back.
  driver.emplace(options);
  EXPECT_EQ(Database::Level(), 7);
  EXPECT_EQ(Database::HeartData().heartCount, 2);
  driver->Settle();

  const Ref<UserDataManager> manager = UserDataManager::Instance();
  Scenes::Load(kFirstScene);
  driver->Settle();
  // Compares addresses, so a second manager that had read the same record would fail despite equal
  // values.
  EXPECT_EQ(&UserDataManager::Instance(), manager.Get());
}

TEST_F(Player, IsToldOnceWhenTheProgressIsLostOrCannotBeSaved) {
  constexpr auto kWarning = "Your progress cannot be saved";
  constexpr double kSeconds = 3;
  // Waits until the news shows or the time is up, so an answer of false takes the full three
  // seconds.
  const auto warned = [&](const char* warning = kWarning) {
    return driver->WaitUntil([&] { return FindWidget(warning).has_value(); }, kSeconds);
  };
  const TemporaryFolder folder;
  options.application.launch.dataFolder = folder.Path();
  driver.emplace(options);
  EXPECT_FALSE(warned()) << "the record is saved";
  // Ends the game, so that its store is closed before the file is taken away.
  driver.reset();

  fs::remove(folder.Path() / "store.db");
  // A folder under the database's name cannot be opened as a file, so the store fails from the
  // start of the game.
  fs::create_directory(folder.Path() / "store.db");
  testing::internal::CaptureStderr();
  driver.emplace(options);
  EXPECT_TRUE(warned());
  driver->Settle();
  GoToLevel(*driver, 2);
  // The news has been shown once, and entering a level with the store still failing must not bring
  // it back.
  EXPECT_FALSE(warned());
  driver.reset();
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Cannot open"));

  // Here the name belongs to the folder made above, which can be removed this way only while it is
  // empty.
  fs::remove(folder.Path() / "store.db");
  // Unlike the folder, this is a file that can be opened, but its content is no database. The
  // player is therefore told of a loss and not of failing saves.
  platform::Files::Replace(folder.Path() / "store.db", std::string(8192, '?'));
  testing::internal::CaptureStderr();
  driver.emplace(options);
  // The settings were kept in the same file.
  EXPECT_TRUE(warned("Your saved game was damaged\nSome of your settings were lost"));
  driver.reset();
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("is damaged"));
}

}  // namespace
}  // namespace zantrix
