/*
 * Picks the single logs of one event out of those waiting to be sent, and parses their data.
 */
#include "support/analytics.h"

#include "engine/device/workers.h"
#include "sdk/analytics/log_send_service.h"

namespace zantrix {

std::vector<engine::Json> Logs(std::string_view event) {
  engine::Workers::Stop();
  std::vector<engine::Json> logs;
  for (const auto& wrapper : varnok::LogSendService::Instance().Waiting()) {
    const auto* single = dynamic_cast<const varnok::DataWrapper*>(wrapper.get());
    if (single && single->event == event) logs.push_back(engine::ParseJson(single->data));
  }
  // Order comes from `apiId`, not from the queue; a log without one counts as 0 and comes first.
  std::ranges::sort(logs, {}, [](const engine::Json& log) { return log.value("apiId", 0); });
  return logs;
}

}  // namespace zantrix
