#pragma once

#include <deque>
#include <span>
#include <vector>

#include "engine/ui/graphic.h"

namespace engine {

/// A soft-edged band through points of the world (or of the screen, on a canvas) that faces the player.
class Ribbon : public Graphic {
 public:
  Color StartColor() const { return startColor; }
  void SetStartColor(Color value) { startColor = value; }
  Color EndColor() const { return endColor; }
  void SetEndColor(Color value) { endColor = value; }

 protected:
  void DrawThrough(DrawList& list, std::span<const Vec3> points) const;

 private:
  /// At the start and at the end, in world units whatever the node's scale.
  Vec2 width{0.1f};
  Color startColor;
  Color endColor;
  /// The share of the width over which the sides fade.
  float softness = 0.3f;

  FIELDS(Ribbon, (Graphic), width, startColor, endColor, softness)
};

class LineRenderer : public Ribbon {
 public:
  const std::vector<Vec3>& Points() const { return points; }
  void SetPoints(std::vector<Vec3> value) { points = std::move(value); }

 private:
  void Draw(DrawList& list, const Rect&) const override { DrawThrough(list, points); }

  std::vector<Vec3> points;

  FIELDS(LineRenderer, (Ribbon), points)
};

/// A ribbon that starts at its node and runs back along the way it came. Disabling it wipes it.
class TrailRenderer : public Ribbon {
 public:
  /// Call after moving the node in a jump.
  void Clear() { marks.clear(); }

 private:
  struct Mark {
    Vec3 position;
    double time = 0;
  };

  void OnDisable() override { Clear(); }
  void OnLateUpdate() override;
  void Draw(DrawList& list, const Rect& rect) const override;

  /// How many seconds back it reaches.
  float time = 0.25f;
  /// The latest first.
  std::deque<Mark> marks;

  FIELDS(TrailRenderer, (Ribbon), time)
};

}  // namespace engine
