#include "meta/lives/heart_consumer.h"

#include "board/sources/level_cache_supervisor.h"
#include "level/end/button_retry.h"
#include "level/end/win_lose_manager.h"
#include "meta/lives/heart_system.h"
#include "player/database.h"
#include "player/user_data_manager.h"

namespace zantrix {
namespace {

void LossHeart() {
  IHeartSystem& hearts = Service<IHeartSystem>::Impl();
  hearts.LossHeart("ingame", "lose_game", 1);
  hearts.OnUpdateData();
}

}  // namespace

void HeartConsumer::OnCreate() {
  ButtonRetry::OnRetry.Subscribe(this, LossHeart);
  WinLoseManager::OnLose.Subscribe(this, [] { Database::SetFreeLoss(Service<IHeartSystem>::Impl().IsInfHeart()); });
}

void HeartConsumer::ConsumeHeart() {
  if (!LevelCacheSupervisor::InLoseProgress()) return;
  // First, so that a game killed before the life is taken still owes it, and never resumes the lost board for free.
  LevelCacheSupervisor::SetHasSave(false);
  UserDataManager::Instance().SaveAsOne([] {
    LossHeart();
    LevelCacheSupervisor::SettleLoss();
  });
}

void HeartConsumer::ConsumeOwedHeart() {
  if (!LevelCacheSupervisor::InLoseProgress() || !Database::FreeLoss()) return ConsumeHeart();
  LevelCacheSupervisor::SetHasSave(false);
  LevelCacheSupervisor::SettleLoss();
}

}  // namespace zantrix
