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

  // No more come back than are missing, and the time moves on past the one that fills the lives and no further: a
  // loss charged later as of an earlier moment tells by it whether they were full then.
  const std::int64_t missing = HeartData::HeartMaxCount - HeartCount();
  const std::int64_t count = std::min((now - target) / kRecoverySpan + 1, missing);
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
  const DateTime now = Calendar::Now();
  // A moment after now is a clock put back since.
  at = std::min(at, now);
  // The lives are counted up to now first, as a refresh since the loss, by a pill or a start, may have counted them
  // already; a clock put back is judged against now. While some were missing at the loss, taking one then would have
  // moved none of the times at which the others came back, so the time of the next one stands.
  RecoveryHeart(GetRecoveryCount(now));
  if (IsMaxHeart()) {
    // Full now, the time is a span after the life that filled them, and never more than a span away. Were they full
    // at the loss already, the next life comes a span after the loss; did they fill only after it, the loss leaves them
    // one short from then on, and the next comes a span after the one that filled them.
    Data().targetRecoveryTime =
        DateTimeData(std::max(std::min(TargetRecoveryTime(), now + kRecoverySpan), at + kRecoverySpan));
  }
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
