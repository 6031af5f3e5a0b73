#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/reflect/fields.h"

namespace engine {

/// The standard easing shapes. `Unset` is what an authored field holds when it names none; it plays as `OutQuad`.
// clang-format off
enum class Ease {
  Unset, Linear,
  InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on
ENUM_NAMES(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
           InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
           InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce)

/// The eased progress at `t`: exactly 0 up to 0, and exactly 1 from 1 on.
float Eased(Ease ease, float t);

/// A function of time, authored as the name of an ease or as "time:value" keys: "0:0 0.7:1.1 1:1".
///
/// It runs smoothly through its keys, never overshoots them, and is level beyond the outer ones. Linear by default.
class Curve {
 public:
  Curve(Ease ease = Ease::Linear) : ease(ease) {}
  static Curve FromText(std::string_view text);
  std::string ToText() const;

  float Evaluate(float time) const;

 private:
  float SlopeAt(std::size_t key) const;

  Ease ease;
  std::vector<Vec2> keys;
};

}  // namespace engine
