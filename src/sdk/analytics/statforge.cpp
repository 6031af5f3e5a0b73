#include "sdk/analytics/statforge.h"

#include "sdk/analytics/play_logs.h"
#include "sdk/core/varnok_main.h"

namespace varnok {

void Statforge::OnStart() { VarnokMain::Init(); }

void Statforge::LevelLog(int level, std::chrono::duration<double> duration, int wave, std::string difficulty,
                         LevelStatus status) {
  VLevelLog(level, std::move(difficulty), status, duration, wave).Send();
}

void Statforge::ResourceLog(int level, FlowType flowType, std::string itemType, std::string itemId,
                            std::string currency, int amount) {
  VResourceLog(flowType, std::move(itemType), std::move(currency), std::move(itemId), amount, level).Send();
}

void Statforge::PropertyLog(int level, std::string name, std::string value, int priority) {
  VPropertyLog(std::move(name), std::move(value), priority, level).Send();
}

void Statforge::FunnelLog(int maxPassedLevel, std::string funnelName, std::string action, int priority) {
  VFunnelLog(std::move(funnelName), std::move(action), priority, maxPassedLevel).Send();
}

}  // namespace varnok
