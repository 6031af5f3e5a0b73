#pragma once

#include "framework/prelude.h"

namespace zantrix {

/// The two moments at which whatever shows an offer must look at it again: a pack was bought, or the prices came.
struct OfferChanges {
  static void Subscribe(Owner owner, std::function<void()> refresh);
  static void Unsubscribe(Owner owner);
};

}  // namespace zantrix
