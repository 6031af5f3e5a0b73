#pragma once

#include "framework/singleton.h"

namespace zantrix {

/// Runs the consent step at start, which in its turn starts the mediation and attribution.
class PopupConsent : public Singleton<PopupConsent> {
 public:
  /// Raised once for each network that has started.
  static inline Event<> OnMediationInitialized;

 private:
  void OnStart() override;

  static void InitMediation(bool consent);

  FIELDS(PopupConsent, (Component))
};

}  // namespace zantrix
