#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/routine.h"
#include "engine/tween/ease.h"

namespace engine {

class Timeline;
class ValueTimeline;

/// `Yoyo` plays every second loop backwards.
enum class Loop { Restart, Yoyo };

/// What completing a tween early calls: every callback still to come, or only the tween's own `OnComplete`.
enum class Callbacks { All, FinalOnly };

/// Anything that a tween can change. One number stands for all parts of a vector.
struct TweenValue {
  TweenValue(float value) : parts(value) {}
  TweenValue(Vec2 value) : parts(value, 0, 0) {}
  TweenValue(Vec3 value) : parts(value, 0) {}
  TweenValue(Color value) : parts(value.ToVec4()) {}

  Vec4 parts;
};

/// A cheap handle to an animation; tweens.h makes them.
///
///     co_await tween::Scale(icon, 1, 0.2f).From(0).SetEase(Ease::OutBack);
///
/// A tween starts by itself on the next update unless a sequence adopts it first, reads its start value when it
/// starts, and is killed when what it animates dies. Dropping the handle leaves it running. An empty handle, like one
/// whose tween has ended, may be appended, joined, awaited and killed. Callbacks may kill, complete or make tweens and
/// destroy nodes at any moment.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::shared_ptr<Timeline> timeline) : timeline(std::move(timeline)) {}

  // These three are for a single tween; a sequence has neither an ease nor a value.

  /// Takes an `Ease` too. The default is `OutQuad`.
  Tween SetEase(Curve curve) const;
  /// Starts from `value`, which is applied at once.
  Tween From(TweenValue value) const;
  /// Starts from `value`, which is applied only when the tween starts.
  Tween StartAt(TweenValue value) const;

  /// A pause before the first loop. A negative one is none.
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, Loop loop = Loop::Restart) const;
  /// What `tween::Kill` and `tween::Complete` find it by; to begin with, what it animates.
  Tween SetTarget(Owner target) const;
  /// Ignores the time scale. Within a sequence, the outermost one decides.
  Tween SetUnscaled() const;

  // Each of these adds a callback to those given before.

  Tween OnStart(Owner owner, std::function<void()> callback) const;
  Tween OnUpdate(Owner owner, std::function<void()> callback) const;
  /// With nothing to wait for, as on an empty handle, the callback runs on the next update.
  Tween OnComplete(Owner owner, std::function<void()> callback) const;
  /// For when it ends without completing.
  Tween OnKill(Owner owner, std::function<void()> callback) const;

  /// Neither completed nor killed.
  bool Active() const;
  /// Its delay is over and it has not ended.
  bool Playing() const;
  /// A sequence drives it.
  bool Adopted() const;
  /// With its delay and all its loops.
  float Duration() const;

  /// Stops it where it is.
  void Kill() const;
  /// Runs it to its end at once. An endless tween has none and plays on.
  void Complete(Callbacks callbacks = Callbacks::All) const;

  /// Waits until it completes or is killed.
  Wait operator co_await() const;

 private:
  friend class Sequence;

  ValueTimeline* AsValue() const;

  std::shared_ptr<Timeline> timeline;
};

/// Tweens, pauses and callbacks on one timeline, which runs in order however long a frame is.
///
///     Sequence(this).Append(rise).Join(fade).AppendInterval(0.5f).AppendCallback(this, [this] { Land(); });
///
/// Constructing one starts a new sequence, so keep a running one in a `Tween` field. An empty sequence completes on
/// the next update. A step whose object has died is skipped, and the rest still runs. An endless sequence dies with
/// its target or, without one, with the last object that it animates or calls.
class Sequence : public Tween {
 public:
  Sequence();
  explicit Sequence(Owner target);

  /// After everything so far.
  Sequence Append(const Tween& step) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Owner owner, std::function<void()> callback) const;
  /// Starts together with the item that was appended or inserted last, be it a tween, an interval or a callback.
  Sequence Join(const Tween& step) const;
  Sequence Insert(float time, const Tween& step) const;
  Sequence InsertCallback(float time, Owner owner, std::function<void()> callback) const;

 private:
  using Tween::From;
  using Tween::SetEase;
  using Tween::StartAt;
};

}  // namespace engine
