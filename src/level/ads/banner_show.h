#pragma once

#include "framework/prelude.h"

namespace zantrix {

/// Shows the banner a moment after its scene starts, unless the player has paid to be rid of it.
class BannerShow : public Component {
  void OnStart() override { StartRoutine(ShowSoon()); }
  Routine ShowSoon();

  FIELDS(BannerShow, (Component))
};

}  // namespace zantrix
