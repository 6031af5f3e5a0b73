/*
 * Keeps the wheel's progress and its owed prize in the player's database. A win raises the count
 * through WheelCounter; OnSpinStart resets it and stores the prize as JSON text; PayPrize turns
 * that text back into a gift, claims it and empties the field. An empty text means that nothing is
 * owed.
 */
#include "meta/wheel/wheel_data.h"

#include <algorithm>

#include "engine/core/scenes.h"
#include "engine/reflect/json.h"
#include "level/end/win_lose_manager.h"
#include "level/loading/loading.h"
#include "meta/rewards/reward_display_utility.h"
#include "player/database.h"
#include "player/user_data_manager.h"

namespace zantrix {
namespace {

constexpr int kTargetStep = 5;
constexpr auto kPrizeSource = "wheel_reward";

/// The reward popup waits for the curtain of the scene change to lift.
Routine ShowWhenReady(std::shared_ptr<IGift> prize) {
  co_await Until([] { return !Loading::Busy() && !Scenes::Loading(); });
  RewardDisplayUtility::Show(Gifts{std::move(prize)});
}

}  // namespace

int WheelData::TargetWheel() {
  // Spin counts 0, 1, 2 and 3 give 5, 10, 15 and 20 wins; from there the clamp keeps it at 20.
  return kTargetStep * (std::clamp(Database::SpinCount(), 0, MAX_TARGET / kTargetStep - 1) + 1);
}

int WheelData::WinCount() { return Database::WinCount(); }

void WheelData::SetWinCount(int value) { Database::SetWinCount(value); }

void WheelData::OnSpinStart(const std::shared_ptr<IGift>& prize) {
  UserDataManager::Instance().SaveAsOne([&] {
    Database::SetSpinCount(Database::SpinCount() + 1);
    SetWinCount(0);
    Database::SetWheelPrize(ToJsonText(prize));
  });
}

bool WheelData::OwesPrize() { return !Database::WheelPrize().empty(); }

std::shared_ptr<IGift> WheelData::PayPrize() {
  if (!OwesPrize()) return nullptr;
  std::shared_ptr<IGift> prize;
  try {
    prize = FromJsonText<std::shared_ptr<IGift>>(Database::WheelPrize());
  } catch (const DataError& error) {
    Log::Error("The wheel's prize \"{}\" cannot be read ({}) and is dropped", Database::WheelPrize(), error.what());
  }
  UserDataManager::Instance().SaveAsOne([&] {
    if (prize) prize->ClaimGift(kPrizeSource);
    // Emptied even when the text could not be read, or it would be tried again at each start.
    Database::SetWheelPrize("");
  });
  return prize;
}

void WheelCounter::OnCreate() {
  WinLoseManager::OnWin.Subscribe(this, [] { WheelData::SetWinCount(WheelData::WinCount() + 1); });
}

void OwedWheelPrize::OnStart() {
  std::shared_ptr<IGift> prize = WheelData::PayPrize();
  if (!prize) return;
  WheelData::OnDataChange.Raise();
  // The prize is already granted here; only its popup waits.
  StartRoutine(ShowWhenReady(std::move(prize)));
}

}  // namespace zantrix
