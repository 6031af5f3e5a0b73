#pragma once

#include "sdk/core/varnok_main.h"

namespace varnok {

/// The start-up step that fetches the remote configuration. It ends with the fetch, however that went.
class VConfigInit : public IVInit {
 public:
  Steps Init() override;

  FIELDS(VConfigInit, (IVInit))
};

}  // namespace varnok
