#pragma once

#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace zantrix {

/// A motion that can be played again and again.
class ITweenEffect {
 public:
  virtual ~ITweenEffect() = default;

  virtual Tween GetTween() = 0;
};

/// The base of the authored tween effects.
class MonoEffect : public Component, public ITweenEffect {
  FIELDS(MonoEffect, (Component))
};

/// A short shake about z, whose target is the node.
class VibrateEffect : public MonoEffect {
 public:
  Tween GetTween() override;

 private:
  /// Degrees to either side.
  float targetZ = 10;
  /// Of one swing.
  float duration = 0.06f;

  FIELDS(VibrateEffect, (MonoEffect), targetZ, duration)
};

}  // namespace zantrix
