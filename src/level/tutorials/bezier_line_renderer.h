#pragma once

#include <vector>

#include "framework/prelude.h"

namespace zantrix {

/// Bends the `LineRenderer` beside it into an arc.
class BezierLineRenderer : public Component {
 public:
  /// Shows the arc, which stops a little short of `end`, and returns its points.
  std::vector<Vec3> Draw(Vec3 start, Vec3 end);
  void Hide();

 private:
  float vertexCount = 12;
  /// How many points are left off the end.
  int hideVertex = 1;
  /// Of the control point.
  float height = 2;

  FIELDS(BezierLineRenderer, (Component), vertexCount, hideVertex, height)
};

}  // namespace zantrix
