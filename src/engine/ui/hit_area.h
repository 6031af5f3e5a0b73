#pragma once

#include "engine/core/component.h"

namespace engine {

/// Makes its node's rectangle catch the pointer, so that nothing behind it is hit. Pictures and texts catch nothing.
class HitArea : public Component {
 public:
  /// How far the area reaches beyond the rectangle on each side.
  float Margin() const { return margin; }

 private:
  float margin = 0;

  FIELDS(HitArea, (Component), margin)
};

}  // namespace engine
