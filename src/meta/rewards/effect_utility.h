#pragma once

#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace zantrix {

/// What a counter does when something lands in it.
class EffectUtility {
 public:
  /// A flash at the node; nothing in a scene without a `BlinkEffectPool`.
  static void BlinkImpactEffect(const Node& node);
  /// Swells the node to `zoomScale` and lets it settle at 1, in 0.2 s each way.
  static Tween ZoomInOut(Node& node, float zoomScale);
};

}  // namespace zantrix
