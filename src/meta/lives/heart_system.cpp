#include "meta/lives/heart_system.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "meta/coins/amount.h"
#include "meta/coins/resource_log.h"
#include "player/database.h"

namespace zantrix {
namespace {

constexpr std::string_view kCurrency = "heart";
constexpr std::chrono::minutes kRecoverySpan{HeartDataManager::RecoveryMinutes};

HeartData& Data() { return Database::HeartData(); }
void Save() { Database::SetHeartData(Data()); }

}  // namespace

std::unique_ptr<IHeartSystem> IHeartSystem::MakeDefault() { return std::make_unique<HeartDataManager>(); }

int HeartDataManager::HeartCount() const { return Data().heartCount; }
bool HeartDataManager::IsMaxHeart() const { return HeartCount() >= HeartData::HeartMaxCount; }
DateTime HeartDataManager::TargetRecoveryTime() const { return Data().targetRecoveryTime.ToDateTime(); }
DateTime HeartDataManager::StartInfHeartTime() const { return Data().startInfHeartTime.ToDateTime(); }
float HeartDataManager::InfHeartTimeMinutes() const { return static_cast<float>(Data().infHeartTimeMinutes); }

DateTime HeartDataManager::EndInfHeartTime() const {
  return Data().startInfHeartTime.AddMinutes(Data().infHeartTimeMinutes);
}

bool HeartDataManager::IsInfHeart() {
  if (Data().infHeartTimeMinutes <= 0) return false;
  const DateTime now = Calendar::Now();
  if (now < StartInfHeartTime()) {
    // The clock was put back: what is left runs from now, and is never more than was given.
    Data().startInfHeartTime = DateTimeData(now);
    Save();
  }
  if (now < EndInfHeartTime()) return true;
  Data().infHeartTimeMinutes = 0;
  Save();
  return false;
}

bool HeartDataManager::RefreshData() {
  const bool isInfHeart = IsInfHeart();
  if (!isInfHeart) RecoveryHeart(GetRecoveryCount(Calendar::Now()));
  return isInfHeart;
}

int HeartDataManager::GetRecoveryCount(DateTime now) {
  const DateTime target = TargetRecoveryTime();
  if (IsMaxHeart()) return 0;
  if (target - now > kRecoverySpan) {
    // The clock was put back: the next life is never more than one span away.
    Data().targetRecoveryTime = DateTimeData(now + kRecoverySpan);
    Save();
    return 0;
  }
  if (now < target) return 0;

  const std::int64_t count = (now - target) / kRecoverySpan + 1;
  Data().targetRecoveryTime = DateTimeData(target + count * kRecoverySpan);
  return static_cast<int>(count);
}

void HeartDataManager::RewardInfHeartTime(float minutes) { RewardInfHeartTime(minutes, Calendar::Now()); }

void HeartDataManager::RewardInfHeartTime(float minutes, DateTime from) {
  // A moment after now is a clock put back since.
  from = std::min(from, Calendar::Now());
  const bool ranThen = Data().infHeartTimeMinutes > 0 && StartInfHeartTime() <= from && from < EndInfHeartTime();
  if (!ranThen && !IsInfHeart()) {
    Data().infHeartTimeMinutes = 0;
    Data().startInfHeartTime = DateTimeData(from);
  }
  RecoveryMaxHeart();
  Data().infHeartTimeMinutes += minutes;
  Save();
}

void HeartDataManager::LossHeart(int count) { LossHeartAt(count, Calendar::Now()); }

void HeartDataManager::LossHeart(std::string_view where, std::string_view itemId, int count) {
  LossHeart(where, itemId, count, Calendar::Now());
}

void HeartDataManager::LossHeart(std::string_view where, std::string_view itemId, int count, DateTime at) {
  LossHeartAt(count, at);
  LogResourceSpent(where, itemId, kCurrency, count);
}

void HeartDataManager::LossHeartAt(int count, DateTime at) {
  if (IsInfHeart()) return;
  // A moment after now is a clock put back since.
  at = std::min(at, Calendar::Now());
  // The lives that had come back by then count first, and with them whether the clock starts anew.
  RecoveryHeart(GetRecoveryCount(at));
  if (IsMaxHeart()) Data().targetRecoveryTime = DateTimeData(at + kRecoverySpan);
  Data().heartCount = std::max(HeartCount() - count, 0);
  Save();
}

void HeartDataManager::RecoveryMaxHeart() { RecoveryHeart(HeartData::HeartMaxCount); }

void HeartDataManager::RecoveryHeart(int count) {
  if (count == 0 || HeartCount() == HeartData::HeartMaxCount) return;
  Data().heartCount = std::min(SaturatingSum(HeartCount(), count), HeartData::HeartMaxCount);
  Save();
}

void HeartDataManager::RecoveryHeart(std::string_view where, std::string_view itemId, int count) {
  RecoveryHeart(count);
  LogResourceGained(where, itemId, kCurrency, count);
}

}  // namespace zantrix
