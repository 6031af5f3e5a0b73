/*
 * Declares the server's rating message, its request for the configuration and the answer to that.
 * The answer is subject to the login, as are others of its base.
 */
#pragma once

#include <map>

#include "net/message.h"

namespace zantrix {

/// The player's rating, which the analytics logs then carry.
struct SCEloInfo : SCMessage {
  std::string_view GetEvent() const override { return "sc_elo_info"; }
  void OnData() override;
  int elo = 0;

  FIELDS(SCEloInfo, (SCMessage), elo)
};

// Has no fields of its own; its arrival is the whole request.
struct SCGetRemoteConfig : SCMessage {
  std::string_view GetEvent() const override { return "sc_get_remote_config"; }
  void OnData() override;

  FIELDS(SCGetRemoteConfig, (SCMessage))
};

struct CSRemoteConfigRsp : CSMessageWaitLoginSuccess {
  std::string_view GetEvent() const override { return "cs_remote_config_rsp"; }
  // Values by the name of their entry; of two entries with one name the later stays.
  std::map<std::string, std::string> remote_configs;

  FIELDS(CSRemoteConfigRsp, (CSMessageWaitLoginSuccess), remote_configs)
};

}  // namespace zantrix
