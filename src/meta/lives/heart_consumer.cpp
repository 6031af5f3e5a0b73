#include "meta/lives/heart_consumer.h"

#include "board/level_manager.h"
#include "board/sources/level_cache_supervisor.h"
#include "level/end/button_retry.h"
#include "level/end/win_lose_manager.h"
#include "meta/lives/heart_system.h"
#include "player/database.h"
#include "player/user_data_manager.h"
#include "sdk/core/player_info.h"

namespace zantrix {
namespace {

void LossHeart(DateTime at) {
  IHeartSystem& hearts = Service<IHeartSystem>::Impl();
  hearts.LossHeart("ingame", "lose_game", 1, at);
  hearts.OnUpdateData();
}

/// A loss is dated when it is made: its life is charged as of then, however long the lose screen stays up, and whether
/// the game is left, closed or killed there. A loss found only as a killed game's board is taken up is dated as of the
/// drop that made it.
void DateLoss() {
  Database::SetFreeLoss(Service<IHeartSystem>::Impl().IsInfHeart());
  const Ref<LevelManager> level = LevelManager::Instance();
  Database::SetLossTime(level ? level->BoardMoment() : Calendar::Now());
}

/// Records of earlier builds left their pending losses undated. A moment before the game was installed is damage, or a
/// clock that was set wrong, and dates the loss now too, rather than years back; one yet to come is taken as now when
/// the life is charged.
DateTime LossTime() {
  const DateTime at = Database::LossTime();
  const DateTime installed{std::chrono::milliseconds(varnok::VPlayerInfoRepo::FirstLogInMillis())};
  return at == kEarliestDateTime || at < installed ? Calendar::Now() : at;
}

/// A retry of a lost level pays that loss as leaving it would, as of its moment, and ends it; one from the pause pays
/// a life now.
void ChargeRetry() {
  if (!LevelCacheSupervisor::InLoseProgress()) return LossHeart(Calendar::Now());
  if (!Database::FreeLoss()) LossHeart(LossTime());
  LevelCacheSupervisor::SettleLoss();
}

}  // namespace

void HeartConsumer::OnCreate() {
  ButtonRetry::OnRetry.Subscribe(this, ChargeRetry);
  WinLoseManager::OnLose.Subscribe(this, DateLoss);
}

void HeartConsumer::ConsumeHeart() {
  if (!LevelCacheSupervisor::InLoseProgress()) return;
  // One save, so that a killed game either owes the life still, and never resumes the lost board for free, or has paid
  // it. Whenever it is paid, its life comes back as if it had been paid at the loss.
  // A loss made while lives were unlimited costs nothing, however the screen is left and whenever.
  UserDataManager::Instance().SaveAsOne([] {
    LevelCacheSupervisor::SetHasSave(false);
    if (!Database::FreeLoss()) LossHeart(LossTime());
    LevelCacheSupervisor::SettleLoss();
  });
}

void HeartConsumer::ConsumeOwedHeart() { ConsumeHeart(); }

}  // namespace zantrix
