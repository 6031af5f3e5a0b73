#include "meta/wheel/wheel_data.h"

#include <algorithm>

#include "level/end/win_lose_manager.h"
#include "player/database.h"

namespace zantrix {
namespace {

constexpr int kTargetStep = 5;

}  // namespace

int WheelData::TargetWheel() {
  return kTargetStep * (std::clamp(Database::SpinCount(), 0, MAX_TARGET / kTargetStep - 1) + 1);
}

int WheelData::WinCount() { return Database::WinCount(); }

void WheelData::SetWinCount(int value) { Database::SetWinCount(value); }

void WheelData::OnSpinEnd() {
  Database::SetSpinCount(Database::SpinCount() + 1);
  SetWinCount(0);
}

void WheelCounter::OnCreate() {
  WinLoseManager::OnWin.Subscribe(this, [] { WheelData::SetWinCount(WheelData::WinCount() + 1); });
}

}  // namespace zantrix
