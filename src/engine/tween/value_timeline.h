#pragma once

#include <algorithm>
#include <functional>
#include <optional>

#include "engine/tween/timeline.h"

namespace engine {

/// Carries one property from its start value to another.
class ValueTimeline : public Timeline {
 public:
  struct Property {
    std::function<Vec4()> read;
    std::function<void(Vec4)> write;
  };
  /// The value for each eased progress.
  using Route = std::function<Vec4(float progress)>;
  /// Lays the route once the start value is known.
  using Planner = std::function<Route(Vec4 start)>;

  ValueTimeline(Owner subject, Property property, Planner planner, float seconds);

  void SetCurve(Curve value) { curve = std::move(value); }
  void SetStart(Vec4 value) { start = value; }
  void Write(Vec4 value) const;
  void Release() override;

 private:
  double LapLength() const override { return length; }
  void Play(double time, bool quiet) override;
  void Pose(double time) override;
  void RewindLap() override { Pose(0); }
  void Show(double progress) const;

  Property property;
  Planner planner;
  double length;
  Curve curve = Ease::OutQuad;
  std::optional<Vec4> start;
  /// Empty until it first plays; later laps keep it.
  Route route;
};

}  // namespace engine
