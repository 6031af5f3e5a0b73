#pragma once

#include <functional>
#include <vector>

#include "framework/prelude.h"

namespace zantrix {

/// Bends the `LineRenderer` beside it into an arc.
class BezierLineRenderer : public Component {
 public:
  /// Shows the arc, which stops a little short of `end`, and returns its points. An arc that would bow out past where
  /// `fits` allows is bowed less, as far as the straight way if need be.
  std::vector<Vec3> Draw(Vec3 start, Vec3 end, const std::function<bool(Vec3)>& fits = {});
  void Hide();

 private:
  std::vector<Vec3> Sample(Vec3 start, Vec3 control, Vec3 end) const;

  float vertexCount = 12;
  /// How many points are left off the end.
  int hideVertex = 1;
  /// Of the control point.
  float height = 2;

  FIELDS(BezierLineRenderer, (Component), vertexCount, hideVertex, height)
};

}  // namespace zantrix
