/*
 * Gives named access to the fields of the player's record, which `UserDataManager` holds; nothing
 * is cached here. Setters go through `Store`, which changes the field and then saves the record.
 * The getters of the power-up counts and tutorial flags go through `Migrated`, which first takes
 * over a value that an earlier build left in the preferences. Some getters return a reference into
 * the record, and a change made through it is not saved until a setter or `SaveDataToServer` is
 * called.
 */
#include "player/database.h"

#include <algorithm>
#include <optional>
#include <type_traits>
#include <utility>

#include "framework/resource.h"
#include "player/user_data_manager.h"

namespace zantrix {
namespace {

// Earlier builds kept each power-up's count in the preferences, under the full name of its class.
constexpr std::string_view kHammerCountKey = "Zantrix.Runtime.DestroyAllStackInTile";
// These strings must stay as they are even if the classes are renamed, since they have to match
// what is already on players' devices.
constexpr std::string_view kSwapCountKey = "Zantrix.Runtime.SwapStackInTile";
constexpr std::string_view kRefreshCountKey = "Zantrix.Runtime.SwapStackInBoundingBox";

// Looked up at every call, so no reference to the record is kept between calls.
GameData& Progress() { return UserDataManager::Instance().Record().gameData; }

// `T` is deduced from both parameters, so the value must have exactly the field's type. That is
// why the date setters convert to `DateTimeData` first.
template <class T>
void Store(T GameData::*field, T value) {
  Progress().*field = std::move(value);
  // Comes after the assignment, so that the save includes the new value. It happens at every call,
  // even when the value is the same as before.
  Database::SaveDataToServer();
}

/// The whole number that an earlier build kept under `key`; empty when the value there is something else.
std::optional<int> OldNumber(std::string_view key) {
  // Only a value that cannot be read gives back the fallback it is asked with, whichever that is.
  const int number = Preferences::GetInt(key, 0);
  // A stored 5 answers 5 both times, and a stored 0 answers 0 both times. An unreadable value
  // answers 0 and then 1, and the difference gives it away.
  if (number != Preferences::GetInt(key, 1)) return std::nullopt;
  return number;
}

/// A field, after moving into it the value that an earlier build kept under `key`. A value that cannot be read, or a
/// count below none, would cost the player what the record holds: it is dropped and the record's value kept.
template <class T>
T Migrated(T GameData::*field, std::string_view key) {
  // Once the key is gone, this is a plain read of the record.
  if (Preferences::Has(key)) {
    const std::optional<int> number = OldNumber(key);
    // A count of 3 is taken over and one of -2 is dropped. For a flag every readable number will
    // do: 0 becomes false and the rest true.
    if (number && (std::is_same_v<T, bool> || *number >= 0)) {
      // The key goes last, so that a process killed in between has lost nothing.
      Store(field, static_cast<T>(*number));
    } else {
      Log::Warning("An earlier build's \"{}\" cannot be taken over, and the saved game keeps its own value", key);
    }
    // Deleted in both cases. If it stayed, the next read would put the old value over whatever the
    // game has stored since, or repeat the warning.
    Preferences::Delete(key);
  }
  return Progress().*field;
}

}  // namespace

// Also the way to save changes that were made through the references that getters return.
void Database::SaveDataToServer() { UserDataManager::Instance().SaveDataToLocalLocalAndServer(true); }

// The higher of the two sources wins: with 12 in the record and 15 under `KEY_MAX_LEVEL` the level
// is 15. `SetLevel` writes only the record, so it cannot bring the result below the other number.
int Database::Level() { return std::max(Progress().level, Resource<int>::Load(KEY_MAX_LEVEL, 1)); }
void Database::SetLevel(int value) { Store(&GameData::level, value); }

int Database::Coin() { return Progress().coin; }
void Database::SetCoin(int value) { Store(&GameData::coin, value); }

HeartData& Database::HeartData() { return Progress().heartData; }
// Inside the class the plain name `HeartData` means the getter, so the parameter needs the
// namespace to name the type. The same holds for the other setters that spell out `zantrix::`.
void Database::SetHeartData(zantrix::HeartData value) { Store(&GameData::heartData, value); }

PlayerProfile& Database::Profile() { return Progress().profile; }
void Database::SetProfile(PlayerProfile value) { Store(&GameData::profile, value); }

bool Database::HasRated() { return Progress().hasRated; }
void Database::SetHasRated(bool value) { Store(&GameData::hasRated, value); }

// A getter that may write: the first call that finds an old count stores it, saves the record and
// deletes the key.
int Database::HammerAmount() { return Migrated(&GameData::hammer, kHammerCountKey); }
void Database::SetHammerAmount(int value) { Store(&GameData::hammer, value); }

int Database::SwapAmount() { return Migrated(&GameData::swap, kSwapCountKey); }
void Database::SetSwapAmount(int value) { Store(&GameData::swap, value); }

int Database::RefreshAmount() { return Migrated(&GameData::refresh, kRefreshCountKey); }
void Database::SetRefreshAmount(int value) { Store(&GameData::refresh, value); }

// The old flag was kept as a number, so a stored 1 reads as true and is moved into the record as a
// bool.
bool Database::HammerTutorialIsComplete() { return Migrated(&GameData::isCompetedHammerTutorial, HAMMER_TUTORIAL_KEY); }
void Database::SetHammerTutorialIsComplete(bool value) { Store(&GameData::isCompetedHammerTutorial, value); }

bool Database::SwapTutorialIsComplete() { return Migrated(&GameData::isCompetedSwapTutorial, SWAP_TUTORIAL_KEY); }
void Database::SetSwapTutorialIsComplete(bool value) { Store(&GameData::isCompetedSwapTutorial, value); }

bool Database::RefreshTutorialIsComplete() {
  return Migrated(&GameData::isCompetedRefreshTutorial, REFRESH_TUTORIAL_KEY);
}
void Database::SetRefreshTutorialIsComplete(bool value) { Store(&GameData::isCompetedRefreshTutorial, value); }

bool Database::NoAds() { return Progress().noAds; }
void Database::SetNoAds(bool value) { Store(&GameData::noAds, value); }

bool Database::HexaPack() { return Progress().hexaPack; }
void Database::SetHexaPack(bool value) { Store(&GameData::hexaPack, value); }

bool Database::WelcomePack() { return Progress().welcomePack; }
void Database::SetWelcomePack(bool value) { Store(&GameData::welcomePack, value); }

bool Database::GreetingPack() { return Progress().greetingPack; }
void Database::SetGreetingPack(bool value) { Store(&GameData::greetingPack, value); }

std::int64_t Database::DailyPack() { return Progress().dailyPack; }
void Database::SetDailyPack(std::int64_t value) { Store(&GameData::dailyPack, value); }

std::int64_t Database::CommonPack() { return Progress().commonPack; }
void Database::SetCommonPack(std::int64_t value) { Store(&GameData::commonPack, value); }

std::int64_t Database::SuperDailyPack() { return Progress().superDailyPack; }
void Database::SetSuperDailyPack(std::int64_t value) { Store(&GameData::superDailyPack, value); }

SuperHexBundleData& Database::SuperHexBundle() { return Progress().superHexBundle; }
void Database::SetSuperHexBundle(SuperHexBundleData value) { Store(&GameData::superHexBundle, value); }

PlayerPiggyBankData& Database::PlayerPiggyBankData() { return Progress().playerPiggyBankData; }
void Database::SetPlayerPiggyBankData(zantrix::PlayerPiggyBankData value) {
  Store(&GameData::playerPiggyBankData, value);
}

UIPackData& Database::UIPackData() { return Progress().uiPackData; }
void Database::SetUIPackData(zantrix::UIPackData value) { Store(&GameData::uiPackData, value); }

int Database::SpinCount() { return Progress().spinCount; }
void Database::SetSpinCount(int value) { Store(&GameData::spinCount, value); }

int Database::WinCount() { return Progress().winCount; }
void Database::SetWinCount(int value) { Store(&GameData::winCount, value); }

// Returned as const, unlike the structures and lists, so the prize can be changed only through its
// setter, which saves it.
const std::string& Database::WheelPrize() { return Progress().wheelPrize; }
void Database::SetWheelPrize(std::string value) { Store(&GameData::wheelPrize, std::move(value)); }

bool Database::PendingLoss() { return Progress().pendingLoss; }
void Database::SetPendingLoss(bool value) { Store(&GameData::pendingLoss, value); }
bool Database::FreeLoss() { return Progress().freeLoss; }
void Database::SetFreeLoss(bool value) { Store(&GameData::freeLoss, value); }
DateTime Database::LossTime() { return Progress().lossTime.ToDateTime(); }
// The record holds a `DateTimeData`, and the getter turns it back into a `DateTime` at each read.
void Database::SetLossTime(DateTime value) { Store(&GameData::lossTime, DateTimeData(value)); }

DateTime Database::FirstTimeDailyLogin() { return Progress().firstTimeDailyLogin; }
void Database::SetFirstTimeDailyLogin(DateTime value) { Store(&GameData::firstTimeDailyLogin, DateTimeData(value)); }

int Database::DailyRewardMilestone() { return Progress().dailyRewardMilestone; }
void Database::SetDailyRewardMilestone(int value) { Store(&GameData::dailyRewardMilestone, value); }

int Database::DailyRewardDay() { return Progress().dailyRewardDay; }
void Database::SetDailyRewardDay(int value) { Store(&GameData::dailyRewardDay, value); }

// Edits through this reference are in the record at once, but they trigger no save of their own.
PlayerDailyTaskData& Database::PlayerDailyTaskData() { return Progress().playerDailyTaskData; }
void Database::SetPlayerDailyTaskData(zantrix::PlayerDailyTaskData value) {
  Store(&GameData::playerDailyTaskData, std::move(value));
}

int Database::DailyTaskDay() { return Progress().dailyTaskDay; }
void Database::SetDailyTaskDay(int value) { Store(&GameData::dailyTaskDay, value); }

int Database::CurrentStar() { return Progress().currentStar; }
void Database::SetCurrentStar(int value) { Store(&GameData::currentStar, value); }

int Database::DailyTaskRewardMilestone() { return Progress().dailyTaskRewardMilestone; }
void Database::SetDailyTaskRewardMilestone(int value) { Store(&GameData::dailyTaskRewardMilestone, value); }

std::vector<int>& Database::FinishTaskList() { return Progress().finishTaskList; }
// Taking the list by value allows a caller to pass the very list that `FinishTaskList` returned:
// it is copied before the field is overwritten. Iterators into the old contents do not survive the
// call.
void Database::SetFinishTaskList(std::vector<int> value) { Store(&GameData::finishTaskList, std::move(value)); }

// A list of its own beside `finishTaskList`. Nothing here keeps the two in step, so moving a task
// from one to the other takes a change to each.
std::vector<int>& Database::UnclaimedFinishTaskList() { return Progress().unclaimedFinishTaskList; }
void Database::SetUnclaimedFinishTaskList(std::vector<int> value) {
  Store(&GameData::unclaimedFinishTaskList, std::move(value));
}

}  // namespace zantrix
