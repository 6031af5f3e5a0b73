#pragma once

#include <optional>

#include "engine/core/callback.h"
#include "engine/core/component.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

enum class ScrollAxis { Horizontal, Vertical };
ENUM_NAMES(ScrollAxis, Horizontal, Vertical)

/// Slides its child `content` along one axis within its own rectangle, with inertia and elastic ends.
///
/// Content that grows should have its pivot at the start: the top, or the left.
class ScrollView : public Component, public IDragHandler, public IScrollHandler {
 public:
  Node& Content() const { return *content; }
  ScrollAxis GetAxis() const { return axis; }
  float ViewLength() const;

  /// How far the view is from the content's start. It lies outside 0 to `Range()` only while an end is stretched.
  float Offset() const;
  float Range() const;
  /// Goes there at once and stops.
  void SetOffset(float offset);
  /// Eases there. `onArrived` is dropped when a drag or another move comes between.
  void GlideTo(float offset, float seconds, Callback onArrived = {});

  /// Counts from the left, or from the bottom: a vertical view is at its top at 1.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);

  bool Follows(Vec2 direction) const override;
  void OnGrab() override { velocity = 0; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(Vec2 notches) override;

 private:
  struct Drag {
    /// The offset that the pointer asks for, before the ends resist.
    float wanted = 0;
    float offsetLastFrame = 0;
  };
  struct Glide {
    float from = 0;
    float to = 0;
    float seconds = 0;
    float elapsed = 0;
    Callback onArrived;
  };

  void OnDisable() override;
  void OnUpdate() override;

  void TrackVelocity(float seconds);
  void AdvanceGlide(float seconds);
  void Coast(float seconds);
  void Place(float offset);
  float Clamped(float offset) const;

  Ref<Node> content;
  ScrollAxis axis = ScrollAxis::Vertical;
  /// Off for a view that snaps to pages when a drag ends.
  bool wheel = true;

  float velocity = 0;
  std::optional<Drag> drag;
  std::optional<Glide> glide;

  FIELDS(ScrollView, (Component), content, axis, wheel)
};

}  // namespace engine
