#include "meta/lives/heart_consumer.h"

#include "board/sources/level_cache_supervisor.h"
#include "level/end/button_retry.h"
#include "meta/lives/heart_system.h"
#include "player/user_data_manager.h"

namespace zantrix {
namespace {

void LossHeart() {
  IHeartSystem& hearts = Service<IHeartSystem>::Impl();
  hearts.LossHeart("ingame", "lose_game", 1);
  hearts.OnUpdateData();
}

}  // namespace

void HeartConsumer::OnCreate() { ButtonRetry::OnRetry.Subscribe(this, LossHeart); }

void HeartConsumer::ConsumeHeart() {
  if (!LevelCacheSupervisor::InLoseProgress()) return;
  // First, so that a game killed before the life is taken still owes it, and never resumes the lost board for free.
  LevelCacheSupervisor::SetHasSave(false);
  UserDataManager::Instance().SaveAsOne([] {
    LossHeart();
    LevelCacheSupervisor::SettleLoss();
  });
}

}  // namespace zantrix
