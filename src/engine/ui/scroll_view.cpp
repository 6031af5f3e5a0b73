/*
 * Moves the content under a drag, a timed glide or leftover momentum. No offset is stored:
 * `Offset` reads it from where the content lies, and `Place` shifts the content by the difference.
 * `OnUpdate` runs one mode per frame, a drag before a glide before coasting. During a drag the
 * pointer events do the moving while the update measures the speed that `Coast` later spends.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/time.h"

namespace engine {
namespace {

// Rates are per second: what they act on falls to 1/e in the inverse of that time.
constexpr float kFriction = 2.5f;
constexpr float kFrictionPastEnd = 30;
constexpr float kSpringRate = 12;
constexpr float kVelocityTracking = 25;

constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.5f;
constexpr float kStretchResistance = 0.55f;
constexpr float kWheelStep = 200;
constexpr float kWheelSeconds = 0.2f;

/// How far the content follows a pull past its end: ever less, and never by a whole view.
float Stretch(float pull, float viewLength) {
  // In a view of 1000, a pull of 100 eases to 55 and moves the content about 52.
  const float eased = pull * kStretchResistance;
  return viewLength > 0 ? eased * viewLength / (std::abs(eased) + viewLength) : 0;
}

/// The part of a vector that lies along the axis, counted from the start: rightwards, or downwards.
float Along(ScrollAxis axis, Vec2 vector) { return axis == ScrollAxis::Horizontal ? vector.x : -vector.y; }

}  // namespace

float ScrollView::ViewLength() const { return std::abs(Along(axis, GetNode().Size())); }

float ScrollView::Range() const { return std::max(0.0f, std::abs(Along(axis, content->Size())) - ViewLength()); }

float ScrollView::Offset() const {
  // Comparing top left corners, the start on both axes, makes the result independent of the
  // pivots.
  const auto topLeft = [](const Rect& rect) { return Vec2(rect.min.x, rect.max.y); };
  return Along(axis, topLeft(GetNode().LocalRect()) - topLeft(content->LocalRect()) - Vec2(content->LocalPosition()));
}

void ScrollView::Place(float offset) {
  const float shift = offset - Offset();
  const Vec2 move = axis == ScrollAxis::Horizontal ? Vec2(-shift, 0) : Vec2(0, shift);
  content->SetAnchoredPosition(content->AnchoredPosition() + move);
}

float ScrollView::Clamped(float offset) const { return std::clamp(offset, 0.0f, Range()); }

void ScrollView::SetOffset(float offset) {
  velocity = 0;
  glide.reset();
  Place(Clamped(offset));
  // Rebasing a running drag keeps the next move from jumping back, and the jump from counting as
  // speed.
  if (drag) drag = Drag{Offset(), Offset()};
}

void ScrollView::GlideTo(float offset, float seconds, Callback onArrived) {
  velocity = 0;
  glide = Glide{.from = Offset(), .to = Clamped(offset), .seconds = seconds, .onArrived = std::move(onArrived)};
  // With no duration the glide arrives within this call, callback included.
  if (seconds <= 0) AdvanceGlide(0);
}

float ScrollView::NormalizedPosition() const {
  const float share = Range() > 0 ? Offset() / Range() : 0;
  return axis == ScrollAxis::Horizontal ? share : 1 - share;
}

void ScrollView::SetNormalizedPosition(float position) {
  SetOffset(Range() * (axis == ScrollAxis::Horizontal ? position : 1 - position));
}

bool ScrollView::Follows(Vec2 direction) const {
  // An exact diagonal counts as vertical.
  return (std::abs(direction.x) > std::abs(direction.y)) == (axis == ScrollAxis::Horizontal);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  glide.reset();
  drag = Drag{Offset(), Offset()};
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!drag) return;
  const Node& view = GetNode();
  // The content follows the pointer, so the offset runs against it: 30 local units upwards add 30
  // in a vertical view.
  drag->wanted -=
      Along(axis, view.ToLocal(Vec3(event.position, 0)) - view.ToLocal(Vec3(event.position - event.delta, 0)));
  const float within = Clamped(drag->wanted);
  Place(within + Stretch(drag->wanted - within, ViewLength()));
}

void ScrollView::OnEndDrag(const PointerEvent&) { drag.reset(); }

void ScrollView::OnScroll(Vec2 notches) {
  // Building on the glide's target lets quick notches add up: two of y = -1 from offset 0 aim at
  // 400, if the range allows.
  if (wheel && !drag) GlideTo((glide ? glide->to : Offset()) + Along(axis, notches) * kWheelStep, kWheelSeconds);
}

void ScrollView::OnDisable() {
  velocity = 0;
  drag.reset();
  glide.reset();
}

void ScrollView::OnUpdate() {
  const float seconds = Time::UnscaledDelta();
  if (seconds <= 0) return;
  if (drag) {
    TrackVelocity(seconds);
  } else if (glide) {
    AdvanceGlide(seconds);
  } else {
    Coast(seconds);
  }
}

void ScrollView::TrackVelocity(float seconds) {
  const float moved = Offset() - std::exchange(drag->offsetLastFrame, Offset());
  // At 60 frames per second about 66% of the old velocity stays, so holding the pointer still
  // before letting go leaves little momentum.
  velocity = std::lerp(moved / seconds, velocity, std::exp(-kVelocityTracking * seconds));
}

void ScrollView::AdvanceGlide(float seconds) {
  glide->elapsed += seconds;
  const float left = glide->elapsed < glide->seconds ? 1 - glide->elapsed / glide->seconds : 0;
  // Squaring eases out: at half the time a quarter of the way is left.
  Place(std::lerp(glide->to, glide->from, left * left));
  // The glide is cleared before the callback runs, so the callback may start another.
  if (left == 0) std::exchange(glide, std::nullopt)->onArrived();
}

void ScrollView::Coast(float seconds) {
  const float offset = Offset() + velocity * seconds;
  const float within = Clamped(offset);
  if (velocity == 0 && std::abs(offset - within) < kRestDistance) return;

  const float beyond = (offset - within) * std::exp(-kSpringRate * seconds);
  Place(std::abs(beyond) < kRestDistance ? within : within + beyond);
  // At 60 frames per second a frame keeps about 96% of the velocity within the range but 61% past
  // an end.
  velocity *= std::exp(-(offset == within ? kFriction : kFrictionPastEnd) * seconds);
  if (std::abs(velocity) < kRestSpeed) velocity = 0;
}

}  // namespace engine
