#pragma once

#include <limits>

#include "engine/core/event.h"
#include "engine/tween/tween.h"

namespace engine {

/// What a `Tween` is a handle to: a delay and then some laps of its content. By itself it has no content, and so marks
/// a moment for a callback.
///
/// Any callback may re-enter a timeline. That is safe because time only moves forward, the state changes before the
/// callback that announces it, and nothing is freed until the update is over.
class Timeline {
 public:
  static constexpr double kNever = std::numeric_limits<double>::infinity();
  /// Keeps a whole number of frames, or a sum of durations, from falling just short by rounding.
  static constexpr double kSlack = 1e-5;

  struct Options {
    double delay = 0;
    int laps = 1;
    Loop loop = Loop::Restart;
    bool unscaled = false;
    Owner target;
  };

  /// `subject` is what it animates or calls.
  explicit Timeline(Owner subject = {}) : subject(subject) {}
  virtual ~Timeline() = default;

  bool Playing() const { return state == State::Playing; }
  bool Ended() const { return state == State::Completed || state == State::Killed; }
  double Duration() const;

  /// Moves on, stopping wherever something starts or ends so that everything happens in order.
  void Advance(double seconds) { RunTo(position + seconds, false); }
  void Complete(Callbacks callbacks);
  void Kill();
  /// Lets go of the callbacks of an ended timeline, which may hold handles to it.
  virtual void Release();

  Options options;
  bool adopted = false;
  Event<> onStart;
  Event<> onUpdate;
  Event<> onComplete;
  Event<> onKill;

 protected:
  // The content, in times from the start of a lap. While `quiet`, it calls nothing.

  virtual double LapLength() const { return 0; }
  virtual void Play(double /*time*/, bool /*quiet*/) {}
  /// Shows what has been played as it was at `time`.
  virtual void Pose(double /*time*/) {}
  virtual double NextStopInLap() const { return kNever; }
  virtual void FinishLap(bool /*quiet*/) {}
  virtual void RewindLap() {}
  virtual void KillContent() {}

  virtual bool HasSubject() const { return subject.IsAlive(); }
  /// Whether it has lost its reason to go on.
  virtual bool Orphaned() const { return !HasSubject() || (Endless() && TargetDied()); }
  bool Endless() const { return Duration() == kNever; }
  bool HasTarget() const { return options.target != Owner(); }
  bool TargetDied() const { return HasTarget() && !options.target.IsAlive(); }

 private:
  friend class SequenceTimeline;

  enum class State { Waiting, Playing, Completed, Killed };

  void RunTo(double time, bool quiet);
  /// One move, across no stop.
  void Seek(double time, bool quiet);
  /// Returns whether the last lap is over.
  bool PlayLaps(bool quiet);
  double NextStop() const;
  void PoseAt(double time);
  void Rewind();
  double Laps() const;
  bool Backwards(int lapIndex) const { return options.loop == Loop::Yoyo && lapIndex % 2 == 1; }
  double LapStart() const { return options.delay + (lap == 0 ? 0 : lap * LapLength()); }

  Owner subject;
  State state = State::Waiting;
  double position = 0;
  int lap = 0;
};

}  // namespace engine
