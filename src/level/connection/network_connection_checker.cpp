/*
 * Runs an endless loop that probes a configured address and counts the failures in a row. When the
 * count reaches the limit, the popup is shown and the loop waits inside Probe until it closes, so
 * no probe runs behind it.
 */
#include "level/connection/network_connection_checker.h"

#include "engine/device/http.h"
#include "engine/device/reachability.h"
#include "engine/device/settings.h"
#include "player/database.h"
#include "sdk/config/game_configs.h"

namespace zantrix {
namespace {

constexpr auto kProbeTimeout = std::chrono::seconds(5);

const std::string& ProbeUrl() { return Settings::Text("probe.url"); }

bool RequiresInternet() {
  // A game whose own server is on this machine is online even where there is no way out of it.
  const bool selfContained = Reachability::Online() && !Reachability::Of(ProbeUrl());
  return !selfContained && Database::Level() >= VarnokConfig::Instance<InternetConfig>().levelRequireInternet;
}

}  // namespace

Routine NetworkConnectionChecker::Watch() {
  while (true) {
    // Asked again on every pass, so probing begins once the player reaches the required level.
    if (RequiresInternet()) co_await Probe();
    co_await Seconds(interval);
  }
}

Routine NetworkConnectionChecker::Probe() {
  const HttpCall call = Http::Start({.url = ProbeUrl(), .timeout = kProbeTimeout});
  co_await Until([call] { return call.Done(); });
  // One success clears the count: with retryTimes 5, four failures and a success start again from
  // 0.
  errorCount = call.Response().Ok() ? 0 : errorCount + 1;
  if (errorCount < retryTimes) co_return;

  // Reset before the popup, so a full run of new failures is needed to raise it again.
  errorCount = 0;
  const auto popUp = PopUp::Get<UINetworkConnection>();
  co_await PopUp::Show(popUp, UINetworkConnection::kLayer);
  co_await Until([popUp] { return !popUp || !popUp->GetNode().ActiveSelf(); });
}

}  // namespace zantrix
