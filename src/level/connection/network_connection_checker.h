#pragma once

#include "framework/popups/popup.h"

namespace zantrix {

/// Says that there is no connection, until the player closes it.
class UINetworkConnection : public Component, public IPopUp {
 public:
  static constexpr auto kPath = "Assets/Zantrix/Templates/UI/NoInternetPopup.template";
  /// Above every other popup.
  static constexpr int kLayer = 999;

  FIELDS(UINetworkConnection, (Component))
};

/// From a level that remote configuration sets, probes the setting `probe.url` and complains of repeated failures.
class NetworkConnectionChecker : public Component {
  void OnStart() override { StartRoutine(Watch()); }
  Routine Watch();
  Routine Probe();

  /// The pause after each pass, in seconds.
  float interval = 1;
  /// The failures in a row that raise the popup.
  int retryTimes = 5;
  int errorCount = 0;

  FIELDS(NetworkConnectionChecker, (Component), interval, retryTimes)
};

}  // namespace zantrix
