#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "player/game_data.h"

namespace zantrix {

/// The game's only door to the player's progress. Every setter saves the whole record and offers it to the server.
///
/// A getter that returns a reference gives the live sub-record: after changing it in place, hand it to its setter or
/// call `SaveDataToServer`. Do not keep the reference, since the server may replace the record.
class Database {
 public:
  // Preferences that earlier builds wrote.
  static constexpr std::string_view KEY_MAX_LEVEL = "max_level";
  static constexpr std::string_view HAMMER_TUTORIAL_KEY = "HammerTutorial";
  static constexpr std::string_view SWAP_TUTORIAL_KEY = "SwapStackTutorial";
  static constexpr std::string_view REFRESH_TUTORIAL_KEY = "RefreshTutorial";

  /// Saves as a setter does, without changing anything.
  static void SaveDataToServer();

  /// The level that the player is on, from 1.
  static int Level();
  static void SetLevel(int value);

  static int Coin();
  static void SetCoin(int value);
  static zantrix::HeartData& HeartData();
  static void SetHeartData(zantrix::HeartData value);
  static PlayerProfile& Profile();
  static void SetProfile(PlayerProfile value);
  static bool HasRated();
  static void SetHasRated(bool value);

  // Power-ups. Reading one first takes over what an earlier build left in the preferences.

  static int HammerAmount();
  static void SetHammerAmount(int value);
  static int SwapAmount();
  static void SetSwapAmount(int value);
  static int RefreshAmount();
  static void SetRefreshAmount(int value);
  static bool HammerTutorialIsComplete();
  static void SetHammerTutorialIsComplete(bool value);
  static bool SwapTutorialIsComplete();
  static void SetSwapTutorialIsComplete(bool value);
  static bool RefreshTutorialIsComplete();
  static void SetRefreshTutorialIsComplete(bool value);

  // Purchases and offers

  static bool NoAds();
  static void SetNoAds(bool value);
  static bool HexaPack();
  static void SetHexaPack(bool value);
  static bool WelcomePack();
  static void SetWelcomePack(bool value);
  static bool GreetingPack();
  static void SetGreetingPack(bool value);
  static std::int64_t DailyPack();
  static void SetDailyPack(std::int64_t value);
  static std::int64_t CommonPack();
  static void SetCommonPack(std::int64_t value);
  static std::int64_t SuperDailyPack();
  static void SetSuperDailyPack(std::int64_t value);
  static SuperHexBundleData& SuperHexBundle();
  static void SetSuperHexBundle(SuperHexBundleData value);
  static zantrix::PlayerPiggyBankData& PlayerPiggyBankData();
  static void SetPlayerPiggyBankData(zantrix::PlayerPiggyBankData value);
  static zantrix::UIPackData& UIPackData();
  static void SetUIPackData(zantrix::UIPackData value);

  // The wheel

  static int SpinCount();
  static void SetSpinCount(int value);
  static int WinCount();
  static void SetWinCount(int value);
  static const std::string& WheelPrize();
  static void SetWheelPrize(std::string value);

  // Lives

  static bool PendingLoss();
  static void SetPendingLoss(bool value);
  static bool FreeLoss();
  static void SetFreeLoss(bool value);
  static DateTime LossTime();
  static void SetLossTime(DateTime value);

  // Daily rewards

  static DateTime FirstTimeDailyLogin();
  static void SetFirstTimeDailyLogin(DateTime value);
  static int DailyRewardMilestone();
  static void SetDailyRewardMilestone(int value);
  static int DailyRewardDay();
  static void SetDailyRewardDay(int value);

  // Daily tasks

  static zantrix::PlayerDailyTaskData& PlayerDailyTaskData();
  static void SetPlayerDailyTaskData(zantrix::PlayerDailyTaskData value);
  static int DailyTaskDay();
  static void SetDailyTaskDay(int value);
  static int CurrentStar();
  static void SetCurrentStar(int value);
  static int DailyTaskRewardMilestone();
  static void SetDailyTaskRewardMilestone(int value);
  static std::vector<int>& FinishTaskList();
  static void SetFinishTaskList(std::vector<int> value);
  static std::vector<int>& UnclaimedFinishTaskList();
  static void SetUnclaimedFinishTaskList(std::vector<int> value);
};

}  // namespace zantrix
