#pragma once

#include <stdexcept>

#include "platform/vendors/advertising_id.h"
#include "sandbox/sandbox_support.h"

namespace zantrix {

/// Gives an identifier that no advertiser knows.
class SandboxAdvertisingId : public platform::IAdvertisingId {
 public:
  std::string Id() override {
    ++requests;
    if (failing) throw std::runtime_error("the advertising identifier is withheld");
    return id.empty() ? SandboxId("advertising") : id;
  }

  /// In place of the made-up one.
  std::string id;
  bool failing = false;
  int requests = 0;
};

}  // namespace zantrix
