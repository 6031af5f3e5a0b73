#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "player/date_time_data.h"

// The field names and their order are those of the stored document, which the game server reads too.

namespace zantrix {

/// Which offers the home screen has announced.
struct UIPackData {
  /// The bundle's unlock level when it was last announced.
  int level = 0;
  /// Day numbers, counted from 2000-01-01.
  std::int64_t dayWelcomePack = 0;
  std::int64_t dayGreetingPack = 0;

  FIELDS(UIPackData, (), level, dayWelcomePack, dayGreetingPack)
};

/// Which parts of the three-part bundle are bought, and when it is on offer.
struct SuperHexBundleData {
  bool superHexPartOne = false;
  bool superHexPartTwo = false;
  bool superHexPartThree = false;
  /// The level from which the next offer window opens.
  int levelToUnlock = 7;
  /// Between two windows.
  bool isInRestTime = true;
  DateTimeData expireTime{kEarliestDateTime};

  FIELDS(SuperHexBundleData, (), superHexPartOne, superHexPartTwo, superHexPartThree, levelToUnlock, isInRestTime,
         expireTime)
};

/// The piggy bank.
struct PlayerPiggyBankData {
  int storedCoin = 0;
  /// The day number of the last purchase, counted from 2000-01-01; 0 when there was none.
  std::int64_t lastTime = 0;
  /// Bought, and still closed.
  bool isBuy = false;

  FIELDS(PlayerPiggyBankData, (), storedCoin, lastTime, isBuy)
};

/// The lives.
struct HeartData {
  static constexpr int HeartMaxCount = 5;

  DateTimeData startInfHeartTime;
  /// How long lives are unlimited from that start.
  double infHeartTimeMinutes = 0;
  /// When the next life comes back. While the lives are full: a span after the life that came back and filled them,
  /// if one did, by which a loss charged late as of an earlier moment tells whether they were full then.
  DateTimeData targetRecoveryTime;
  int heartCount = HeartMaxCount;

  FIELDS(HeartData, (), startInfHeartTime, infHeartTimeMinutes, targetRecoveryTime, heartCount)
};

/// How a player appears.
struct PlayerProfile {
  /// "Player" and six random digits.
  static std::string RandomName();

  virtual ~PlayerProfile() = default;
  virtual bool IsMainPlayer() const { return false; }

  std::string playerName = RandomName();
  int avatarId = 1;
  int frameId = 0;

  FIELDS(PlayerProfile, (), playerName, avatarId, frameId)
};

/// What the player has done today towards the daily tasks.
struct PlayerDailyTaskData {
  int useItemHammer = 0;
  int useItemSwap = 0;
  int useItemRefresh = 0;
  /// One entry for each finished level: 1 for a win, 0 for a loss.
  std::vector<int> resultStreak;
  std::vector<int> claimedTasks;

  FIELDS(PlayerDailyTaskData, (), useItemHammer, useItemSwap, useItemRefresh, resultStreak, claimedTasks)
};

/// All of the player's progress. The game reads and changes it through `Database`.
struct GameData {
  static constexpr int kStartingPowerUps = 2;

  int level = 1;

  bool noAds = false;
  bool hexaPack = false;
  bool welcomePack = false;
  bool greetingPack = false;
  /// The day numbers of the last purchases.
  std::int64_t dailyPack = 0;
  std::int64_t commonPack = 0;
  std::int64_t superDailyPack = 0;
  UIPackData uiPackData;
  SuperHexBundleData superHexBundle;
  PlayerPiggyBankData playerPiggyBankData;

  DateTimeData firstTimeDailyLogin;

  int swap = kStartingPowerUps;
  int refresh = kStartingPowerUps;
  int hammer = kStartingPowerUps;
  bool isCompetedHammerTutorial = false;
  bool isCompetedRefreshTutorial = false;
  bool isCompetedSwapTutorial = false;

  HeartData heartData;
  PlayerProfile profile;
  int coin = 0;
  int spinCount = 0;
  /// The wins that the wheel has counted towards its next spin.
  int winCount = 0;

  PlayerDailyTaskData playerDailyTaskData;
  /// The next daily reward to claim.
  int dailyRewardMilestone = 0;
  int currentStar = 0;
  /// The day numbers against which the daily rewards and the daily tasks notice a new day.
  int dailyRewardDay = 0;
  int dailyTaskDay = 0;
  std::vector<int> finishTaskList;
  std::vector<int> unclaimedFinishTaskList;
  /// The next chest of the daily tasks.
  int dailyTaskRewardMilestone = 0;

  bool hasRated = false;
  /// The gift that a started spin has drawn and that is not yet paid, as JSON text; empty when none is owed.
  std::string wheelPrize;
  /// A level was lost, and neither revived, retried nor paid for with a life yet.
  bool pendingLoss = false;
  /// The pending loss was made while lives were unlimited.
  bool freeLoss = false;
  /// When the pending loss was made, from which the life that it costs comes back; "never" in records of earlier
  /// builds, whose losses are charged as of the moment they are found.
  DateTimeData lossTime{kEarliestDateTime};

  FIELDS(GameData, (), level, noAds, hexaPack, welcomePack, greetingPack, dailyPack, commonPack, superDailyPack,
         uiPackData, superHexBundle, playerPiggyBankData, firstTimeDailyLogin, swap, refresh, hammer,
         isCompetedHammerTutorial, isCompetedRefreshTutorial, isCompetedSwapTutorial, heartData, profile, coin,
         spinCount, winCount, playerDailyTaskData, dailyRewardMilestone, currentStar, dailyRewardDay, dailyTaskDay,
         finishTaskList, unclaimedFinishTaskList, dailyTaskRewardMilestone, hasRated, wheelPrize, pendingLoss, freeLoss,
         lossTime)
};

}  // namespace zantrix
