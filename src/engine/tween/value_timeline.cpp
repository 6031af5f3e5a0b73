/*
 * Turns the time within a lap into a property value: Play lays the route once, from the start
 * value, and Show sends eased progress through it to Write.
 */
#include "engine/tween/value_timeline.h"

namespace engine {

ValueTimeline::ValueTimeline(Owner subject, Property property, Planner planner, float seconds)
    : Timeline(subject), property(std::move(property)), planner(std::move(planner)), length(seconds > 0 ? seconds : 0) {
  options.target = subject;
}

void ValueTimeline::Write(Vec4 value) const {
  if (HasSubject()) Guarded([&] { property.write(value); });
}

void ValueTimeline::Release() {
  Timeline::Release();
  property = {};
}

void ValueTimeline::Play(double time, bool /*quiet*/) {
  if (!route && HasSubject()) Guarded([this] { route = planner(start ? *start : property.read()); });
  // If the subject died before the first lap, there is no start value and so no route.
  if (!route) return Kill();
  // A lap without length shows its end here and its start in Pose, so neither divides by zero.
  Show(length > 0 ? time / length : 1);
}

void ValueTimeline::Pose(double time) {
  if (route) Show(length > 0 ? time / length : 0);
}

void ValueTimeline::Show(double progress) const { Write(route(curve.Evaluate(static_cast<float>(progress)))); }

}  // namespace engine
