/*
 * Keeps the rating that the server sends, and answers its request for the configuration with the
 * entries that are not tests.
 */
#include "net/reports/report_messages.h"

#include "engine/reflect/json.h"
#include "sdk/config/conversion.h"
#include "sdk/config/varnok_config_repo.h"
#include "sdk/core/data_pool.h"

namespace zantrix {

void SCEloInfo::OnData() { varnok::VDataPool::Instance().Save("v_elo_to_server", elo); }

void SCGetRemoteConfig::OnData() {
  CSRemoteConfigRsp answer;
  for (const varnok::ConfigObject& entry : varnok::VarnokConfigRepo::NonTestConfigs()) {
    // An entry that has a text form goes as that, any other as JSON.
    answer.remote_configs[entry.name] = varnok::ConfigText(entry.Value).value_or(DumpJson(entry.Value));
  }
  answer.Send();
}

}  // namespace zantrix
