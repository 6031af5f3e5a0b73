#pragma once

#include <string>

#include "engine/core/component.h"
#include "platform/vendors/app_analytics.h"

namespace varnok {

/// Starts the app-analytics service and keeps its push-messaging token.
class VarnokFirebase : public engine::Component {
 public:
  /// For logging events.
  static platform::IAppAnalytics& Service();
  /// On any thread, as is the token.
  static bool IsInitialize();
  /// The last one known, from this run or an earlier one; empty when there is none.
  static std::string FirebaseToken();

 private:
  void OnCreate() override;

  FIELDS(VarnokFirebase, (Component))
};

}  // namespace varnok
