#pragma once

#include "engine/ui/text.h"
#include "framework/widgets/simple_slider.h"

namespace zantrix {

/// Shows the way to the next spin, when enabled and after each spin.
class WheelDisplay : public Component {
  void OnCreate() final;
  void OnEnable() final { Display(); }

  virtual void Display() = 0;

  FIELDS(WheelDisplay, (Component))
};

/// A badge that shows while a spin is due.
class TagWheelDisplay : public WheelDisplay {
  void Display() override;

  Ref<Node> tagGo;

  FIELDS(TagWheelDisplay, (WheelDisplay), tagGo)
};

/// The wins so far, as a bar and as "3/5".
class TargetWheelDisplay : public WheelDisplay {
  void Display() override;

  Ref<SimpleSlider> slider;
  Ref<Text> info;

  FIELDS(TargetWheelDisplay, (WheelDisplay), slider, info)
};

}  // namespace zantrix
