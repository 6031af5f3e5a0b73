#pragma once

#include "framework/prelude.h"

namespace zantrix {

/// Keeps the banner and app-open advertisements in line with the no-ads purchase, in each scene where it can be made.
class HomeScene : public Component {
  void OnEnable() override;
  void OnDisable() override;

  FIELDS(HomeScene, (Component))
};

}  // namespace zantrix
