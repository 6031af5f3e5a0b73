#include "meta/lives/heart_consumer.h"

#include "board/sources/level_cache_supervisor.h"
#include "level/end/button_retry.h"
#include "meta/lives/heart_system.h"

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
  if (consumed || !LevelCacheSupervisor::InLoseProgress()) return;
  consumed = true;
  LossHeart();
}

}  // namespace zantrix
